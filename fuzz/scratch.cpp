#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "desktop/message_box.h"
#include "fuzz/harness.h"

namespace fuzz {
namespace {

struct Scratch {
  Scratch() : path((std::filesystem::temp_directory_path() / "backlot-fuzz-XXXXXX").string()) {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    // The registry and anything else that the plug-ins keep go here, not to the user's own.
    setenv("XDG_CONFIG_HOME", path.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  std::string path;
};

// Set once the folder exists. The process ends without running the destructors of its statics
// (see EndProcess), so the folder is taken away there.
const Scratch* made = nullptr;

}  // namespace

const std::string& ScratchFolder() {
  static const Scratch scratch;
  made = &scratch;
  return scratch.path;
}

void EndProcess(int status) {
  std::fflush(nullptr);
  if (made) {
    std::error_code ignored;
    std::filesystem::remove_all(made->path, ignored);
  }
  std::_Exit(status);
}

void QuietMessageBoxes() {
  desktop::SetMessageBoxHandler(
      [](const desktop::BoxRequest& box) { return desktop::SafeAnswer(box.buttons); });
}

}  // namespace fuzz
