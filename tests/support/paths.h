// Where tests find their inputs and leave their outputs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test {

// A path below the repository's root, and one below the build folder.
std::string SourcePath(const std::string& relative);
std::string BuildPath(const std::string& relative);

// A new, empty folder that goes away with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::vector<std::uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
void WriteText(const std::string& path, const std::string& text);

}  // namespace test
