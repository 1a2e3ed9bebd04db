/*
 * Renders small scenes around one Z-Adav and judges them by how much two pictures differ. Burst
 * puts each scene together as text, with an optional effect node parented to the Z-Adav, and each
 * scene is rendered in a fresh host.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/end_to_end/pictures.h"
#include "tests/end_to_end/real_host.h"

namespace test {
namespace {

// Particles of short and uneven lives, so that slots are soon used again.
std::string Burst(const std::string& size, const std::string& child, const std::string& top = "") {
  // The pieces are pasted in as they stand: top must be empty or end with its own comma, and child
  // must close the brace of the node that is opened for it here.
  return R"({"size": [64, 48], "antialias": false, )" + top + R"(
    "filters": [{"class": "NVKLensIMF"}],
    "nodes": [
      {"name": "Camera", "class": "Camera", "position": [0, -200, 40], "target": [0, 0, 40]},
      {"name": "Blast", "class": "Z-Adav", "scale": [1, 1, -1], "objectId": 1,
       "material": {"diffuse": [1, 1, 1], "selfIllumination": 1},
       "params": {"Fire": true, "Life Time": 0.4, "Life Variation": 50, "Speed": 20,
                  "Render Count": 12, "ViewPort Count": 3, "Emitter Width": 90,
                  "Size": )" +
         size + "}}" + (child.empty() ? "" : R"(, {"name": "Effect", "parent": "Blast", )") +
         child + "]}";
}

const std::string kEffects[] = {
    R"("class": "Emberveil", "params": {"Life-End Radius": 15}})",
    R"("class": "Lensflare", "params": {"Globals/Master Intensity": 0.3,
        "Globals/Part. Color Random on": true, "Globals/Motion Blur": true}})",
    R"("class": "MotionBlur", "channels": {"object": 1}})",
};

TEST(ZAdavRender, ItsMeshIsRenderedAndItsParticlesDriveEveryEffect) {
  const host::Bitmap bare = RenderDescription(Burst("5", ""), 20);
  // Size 0 against size 5, with nothing else changed, so the difference can only come from the
  // particles' own mesh.
  EXPECT_GT(DifferingShare(bare, RenderDescription(Burst("0", ""), 20)), 0.01);
  for (const std::string& effect : kEffects) {
    EXPECT_GT(DifferingShare(bare, RenderDescription(Burst("5", effect), 20)), 0.01) << effect;
  }
}

TEST(ZAdavRender, AFrameOfASequenceIsTheFrameAlone) {
  for (const std::string& effect : kEffects) {
    for (const std::string fields : {"", R"("fields": "odd",)"}) {
      const std::string scene = Burst("5", effect, fields);
      const host::Bitmap alone = RenderDescription(scene, 20);
      RealHost host;
      host.Describe(scene);
      // The last of frames 14 to 20 is frame 20. No difference at all is allowed, so state carried
      // over from the six frames before it would show.
      EXPECT_EQ(DifferingShare(host.RenderSequence(14, 20).back(), alone), 0) << fields << effect;
    }
  }
}

}  // namespace
}  // namespace test
