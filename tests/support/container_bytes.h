// The stored forms of a ParamBlock, laid out byte by byte without the code that writes them.
#pragma once

#include <string>
#include <vector>

#include "host/sdk/chunks.h"

namespace test {

struct ContainerBytes {
  int chunk = 1002;
  int version = 3;
  int kind = 0;
  int hostIndex = -1;
  std::vector<std::string> children;
  std::vector<std::string> params;
  std::vector<int> dims;  // Zeros where it is shorter than params.

  host::Bytes Chunk() const;
};

}  // namespace test
