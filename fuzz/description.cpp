// A scene description, as `render` opens it, then saved as --save does and read back.
#include <string_view>

#include "backlot/open_scene.h"
#include "fuzz/harness.h"
#include "fuzz/scene.h"
#include "host/core/error.h"
#include "host/core/scene_file.h"

namespace fuzz {

void ReadOne(std::span<const std::uint8_t> input) {
  host::Core& core = FreshHost();
  // Taken on the first input, straight after FreshHost has reset the scene and before a
  // description is opened, so it holds the bytes of an empty scene for every later input.
  static const host::Bytes empty = host::SaveScene(core);
  host::Bytes saved;
  try {
    backlot::OpenDescription(core, {reinterpret_cast<const char*>(input.data()), input.size()},
                             &saved);
  } catch (const host::Error&) {
    Expect(host::SaveScene(core) == empty, "a refused description left the open scene");
    return;
  }
  // This leaves the scene as loaded from saved bytes, so the render below draws that one.
  ExpectSaveReadsBack(core, saved);
  RenderSmall(core);
}

std::vector<Seed> Seeds() {
  std::vector<Seed> seeds;
  for (const auto& [name, text] : SeedDescriptions()) {
    seeds.push_back({name, {text.begin(), text.end()}});
  }
  return seeds;
}

}  // namespace fuzz
