#include "fuzz/scene.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "backlot/modules.h"
#include "fuzz/harness.h"
#include "host/core/error.h"
#include "host/core/scene.h"
#include "host/core/scene_file.h"
#include "host/render/render_job.h"

namespace fuzz {
namespace {

constexpr int kMaxWidth = 16, kMaxHeight = 12;
// A seed is kept small, so that the fuzzer's changes meet its parts often.
constexpr std::uintmax_t kLargestSeedDescription = 8 * 1024;

struct Pictures : host::RenderObserver {
  void FrameFinished(int, const host::Bitmap& picture) override { frames.push_back(picture); }

  std::vector<host::Bitmap> frames;
};

}  // namespace

host::Core& FreshHost() {
  // It lives until the process ends; see EndProcess.
  static host::Core* const core = [] {
    ScratchFolder();
    QuietMessageBoxes();
    auto* made = new host::Core;
    backlot::LoadModules(*made, PLUGIN_DIR);
    return made;
  }();
  core->ResetScene();
  return *core;
}

void RenderSmall(host::Core& core) {
  host::RenderSettings& settings = core.GetScene().settings;
  settings.width = std::min(settings.width, kMaxWidth);
  settings.height = std::min(settings.height, kMaxHeight);
  Pictures pictures;
  try {
    host::RenderFrames(core, {0, 0}, pictures);
  } catch (const host::Error&) {
    return;
  }
  Expect(pictures.frames.size() == 1, "a render gives its frame");
}

void ExpectSaveReadsBack(host::Core& core, const host::Bytes& saved) {
  try {
    host::LoadScene(core, saved);
    // A container of a version other than the host's own is stored with the host's once it has
    // been read, so the bytes settle after the first reading.
    const host::Bytes settled = host::SaveScene(core);
    host::LoadScene(core, settled);
    Expect(host::SaveScene(core) == settled, "a saved scene reads back the same");
  } catch (const host::Error& error) {
    Expect(false, "a saved scene reads back");
  }
}

std::vector<std::pair<std::string, std::string>> SeedDescriptions() {
  namespace fs = std::filesystem;
  std::vector<fs::path> paths;
  for (const char* folder : {"examples", "tests/reference"}) {
    for (const fs::path& path : fs::directory_iterator(fs::path(SOURCE_DIR) / folder)) {
      if (path.extension() == ".json" && fs::file_size(path) <= kLargestSeedDescription) {
        paths.push_back(path);
      }
    }
  }
  std::ranges::sort(paths);
  std::vector<std::pair<std::string, std::string>> descriptions;
  for (const fs::path& path : paths) {
    std::ifstream file(path, std::ios::binary);
    descriptions.emplace_back(
        path.parent_path().filename().string() + "-" + path.filename().string(),
        std::string{std::istreambuf_iterator<char>(file), {}});
  }
  return descriptions;
}

}  // namespace fuzz
