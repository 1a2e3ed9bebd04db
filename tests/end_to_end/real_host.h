// The host with the real modules loaded, inside the test's own process.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/core/core.h"
#include "host/sdk/bitmap.h"

namespace test {

// One exists at a time. Whatever the program would report is thrown as a host::Error.
class RealHost {
 public:
  explicit RealHost(host::CoreOptions options = {});

  void Describe(std::string_view json);
  void Open(const std::string& path);
  // Saves the scene to memory and loads it again.
  void Reload();

  // With the G-buffer channels that its filters asked for.
  host::Bitmap Render(int frame = 0);
  // One render of the whole sequence.
  std::vector<host::Bitmap> RenderSequence(int first, int last);

  host::Node& NodeNamed(const std::string& name) const;

  host::Core core;
  // The titles of the steps that the last render finished.
  std::vector<std::string> steps;
};

// Each in a host of its own.
host::Bitmap RenderDescription(std::string_view json, int frame = 0);
host::Bitmap RenderFile(const std::string& path, int frame = 0);

}  // namespace test
