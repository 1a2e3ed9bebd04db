// A failure that the user is told of in one line. Only the host and the program throw it; it never
// passes through a plug-in.
#pragma once

#include <stdexcept>

namespace host {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace host
