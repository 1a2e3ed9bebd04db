/*
 * Reads whole files into memory, and replaces a file in such a way that its name leads to the old
 * bytes or to all of the new ones. ReplaceFile writes a temporary file in the target's own folder,
 * flushes and closes it, and only then renames it over the target, which is untouched until that
 * step. Both directions turn backslashes into slashes first and refuse what is not a regular file.
 * A failure comes back as the system's text for errno, success as an empty FileStatus.
 */
#include "desktop/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <new>
#include <system_error>
#include <utility>

namespace desktop {
namespace {

constexpr const char* kNotRegular = "Not a regular file";

// The default argument reads errno at the point of the call, so nothing that may change errno can
// stand between the failing call and this one.
FileStatus Failure(int code = errno) { return {std::generic_category().message(code)}; }

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }

  int Get() const { return fd_; }
  // Gives up the number before closing, so that the destructor does not close it a second time,
  // even after a failure: by then it may belong to another file. Holding no file counts as
  // success.
  bool Close() { return fd_ < 0 || close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

// A file that has shrunk meanwhile gives fewer bytes.
FileStatus ReadAll(int fd, std::vector<std::uint8_t>& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t count = read(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno != EINTR) return Failure();
    // This also ends the loop: if 100 bytes were expected and the file ends at 60, both done and
    // the size are 60.
    if (count == 0) bytes.resize(done);
    if (count > 0) done += static_cast<std::size_t>(count);
  }
  return {};
}

bool WriteAll(int fd, std::span<const std::byte> bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes = bytes.subspan(static_cast<std::size_t>(count));
  }
  return true;
}

// Opens a file of a new name in the target's folder.
int CreateBeside(const std::string& target, std::string& name) {
  static std::atomic<unsigned> serial = 0;
  while (true) {
    name =
        FolderOf(target) + ".saving-" + std::to_string(getpid()) + '-' + std::to_string(++serial);
    // O_EXCL refuses a name that exists already, and the loop then tries the next serial number.
    // Any other failure answers -1 with errno still set.
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
}

// Renaming onto a link would replace the link and not the file behind it. A path that cannot be
// resolved, such as that of a new file, is used as it stands.
std::string FollowLinks(const std::string& path) {
  std::error_code missing;
  const std::filesystem::path real = std::filesystem::canonical(path, missing);
  return missing ? path : real.string();
}

}  // namespace

FileContents ReadFile(std::string_view path) {
  // Opening a pipe would otherwise wait for a writer.
  const Descriptor file(open(NativePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (file.Get() < 0 || fstat(file.Get(), &info) != 0) return {Failure()};
  if (!S_ISREG(info.st_mode)) return {{kNotRegular}};
  try {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    if (FileStatus status = ReadAll(file.Get(), bytes); !status) return {std::move(status)};
    return {{}, std::move(bytes)};
  } catch (const std::bad_alloc&) {
    return {Failure(ENOMEM)};
  }
}

FileStatus ReplaceFile(std::string_view path, std::span<const std::byte> bytes) {
  const std::string target = FollowLinks(NativePath(path));
  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return {kNotRegular};
  // A rename would replace even a file that its owner has made read-only.
  if (exists && access(target.c_str(), W_OK) != 0) return Failure();

  std::string temporary;
  Descriptor file(CreateBeside(target, temporary));
  if (file.Get() < 0) return Failure();
  // The replacement takes over the old file's permissions, which the rename would otherwise lose.
  if (exists) fchmod(file.Get(), old.st_mode & 0777);
  if (WriteAll(file.Get(), bytes) && fsync(file.Get()) == 0 && file.Close() &&
      rename(temporary.c_str(), target.c_str()) == 0) {
    return {};
  }
  // Taken before unlink, which may set errno itself.
  const FileStatus failure = Failure();
  unlink(temporary.c_str());
  return failure;
}

std::string NativePath(std::string_view path) {
  std::string native(path);
  std::ranges::replace(native, '\\', '/');
  return native;
}

std::string FolderOf(std::string_view path) {
  // Keeps the separator, so that a name can be appended directly: "a\b/c.grd" gives "a\b/", and
  // "c.grd" gives an empty string.
  const std::size_t separator = path.find_last_of("/\\");
  return std::string(path.substr(0, separator == std::string_view::npos ? 0 : separator + 1));
}

}  // namespace desktop
