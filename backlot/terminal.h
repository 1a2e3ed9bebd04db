// What a render shows on standard error, and how the user stops it.
#pragma once

#include <signal.h>

#include <string>

namespace backlot {

// One line that is drawn over and over. It stays silent unless standard error is a terminal.
class ProgressBar {
 public:
  ProgressBar();
  ~ProgressBar() { Erase(); }

  void Begin(const std::string& title);
  void Show(int done, int total);
  void Erase();

 private:
  static constexpr int kNotShown = -1;

  bool onTerminal_;
  std::string title_;
  int percent_ = kNotShown;
};

// While it lives, Ctrl-C is noted and does not end the process.
class InterruptWatch {
 public:
  InterruptWatch();
  ~InterruptWatch();
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;

  bool Interrupted() const;

 private:
  struct sigaction previous_;
};

}  // namespace backlot
