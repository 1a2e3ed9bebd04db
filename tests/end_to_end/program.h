// The real program, in a process of its own.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/support/paths.h"

namespace test {

struct ProgramResult {
  int status = 0;  // The exit status, or minus the signal that ended it.
  std::string output;
  std::string errors;
};

// Starts `backlot` with these arguments. Several may run side by side.
class Program {
 public:
  explicit Program(std::vector<std::string> arguments);
  // Kills one that nobody waited for.
  ~Program();

  // What it has written to standard error so far.
  std::string Errors() const;
  void Signal(int signal) const;
  ProgramResult Wait();

 private:
  TempDir streams_;
  pid_t process_ = 0;
};

inline ProgramResult RunBacklot(std::vector<std::string> arguments) {
  return Program(std::move(arguments)).Wait();
}

}  // namespace test
