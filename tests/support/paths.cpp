/*
 * Resolves test paths against folders fixed at compile time, and handles temporary folders and
 * whole-file reads and writes.
 */
#include "tests/support/paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace test {

std::string SourcePath(const std::string& relative) { return SOURCE_DIR "/" + relative; }
std::string BuildPath(const std::string& relative) { return BINARY_DIR "/" + relative; }

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "backlot-test-XXXXXX") {
  // mkdtemp replaces the X's in place, so path_ then holds the real name.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempDir::~TempDir() {
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector.
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  WriteText(path, {bytes.begin(), bytes.end()});
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace test
