// Whole files, read and written safely. In every path a backslash is a separator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// True on success; otherwise `error` is a short reason such as "Permission denied".
struct FileStatus {
  std::string error;

  explicit operator bool() const { return error.empty(); }
};

struct FileContents : FileStatus {
  std::vector<std::uint8_t> bytes;
};

// Refuses what is not a regular file, so that a pipe or a device cannot hang the caller.
[[nodiscard]] FileContents ReadFile(std::string_view path);

// Writes beside the target and then renames over it: after a failure the old file is as it was. An
// existing file keeps its permissions, and a symbolic link is followed.
[[nodiscard]] FileStatus ReplaceFile(std::string_view path, std::span<const std::byte> bytes);
[[nodiscard]] inline FileStatus ReplaceFile(std::string_view path,
                                            std::span<const std::uint8_t> bytes) {
  return ReplaceFile(path, std::as_bytes(bytes));
}

// The path with its backslashes turned into slashes.
std::string NativePath(std::string_view path);

// The path cut before its file name, so with its last separator; empty for a bare name.
std::string FolderOf(std::string_view path);

}  // namespace desktop
