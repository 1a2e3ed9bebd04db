// The host's own scene file, as `render` and the editor open it. The checksum is made good again
// after each change, since a hostile file can carry a right one.
#include "host/core/scene_file.h"
#include "backlot/open_scene.h"
#include "fuzz/harness.h"
#include "fuzz/scene.h"
#include "host/core/error.h"

namespace fuzz {

void ReadOne(std::span<const std::uint8_t> input) {
  host::Core& core = FreshHost();
  static const host::Bytes empty = host::SaveScene(core);
  host::Bytes file(input.begin(), input.end());
  host::SealSceneFile(file);
  try {
    host::LoadScene(core, file);
  } catch (const host::Error&) {
    Expect(host::SaveScene(core) == empty, "a refused file left the open scene");
    return;
  }
  ExpectSaveReadsBack(core, host::SaveScene(core));
  RenderSmall(core);
}

std::vector<Seed> Seeds() {
  // A flare alone stores some 60 KB, more than any other object: one small scene has one.
  constexpr std::string_view kFlare = R"({"size": [16, 12], "nodes": [
    {"name": "Camera", "class": "Camera", "position": [0, -200, 0], "target": [0, 0, 0]},
    {"name": "Sun", "class": "Omni", "position": [0, 0, 20]},
    {"name": "Flare", "class": "Lensflare", "parent": "Sun"}],
    "filters": [{"class": "NVKLensIMF"}]})";
  constexpr std::size_t kLargestSeed = 16 * 1024;
  std::vector<Seed> seeds;
  const auto save = [&](const std::string& name, std::string_view text, std::size_t largest) {
    host::Bytes saved;
    backlot::OpenDescription(FreshHost(), text, &saved);
    if (saved.size() <= largest) seeds.push_back({name + ".scene", std::move(saved)});
  };
  for (const auto& [name, text] : SeedDescriptions()) {
    save(name.substr(0, name.size() - std::string_view(".json").size()), text, kLargestSeed);
  }
  save("flare", kFlare, SIZE_MAX);
  return seeds;
}

}  // namespace fuzz
