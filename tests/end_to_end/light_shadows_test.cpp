// Shadows of an object light, cast along each of the six directions of its cube of views.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/end_to_end/pictures.h"
#include "tests/end_to_end/real_host.h"

namespace test {
namespace {

// A tiny lamp at the left lights a wall before the camera, and a block between them throws its
// shadow onto the middle of the wall. All of it hangs from a rig, so that turning the rig turns the
// way from the lamp to the wall onto each axis while the picture stays the same.
std::string ShadowScene(const std::string& rigRotation, bool block, int shadowType,
                        float roomReflection = 0) {
  return R"({"size": [96, 72], "antialias": false, "background": [0, 0, 0], "ambient": [0, 0, 0],
    "filters": [], "nodes": [
      {"name": "Rig", "class": "Points", "particles": [], "rotation": )" +
         rigRotation + R"(},
      {"name": "Camera", "class": "Camera", "parent": "Rig", "position": [0, -200, 0],
       "rotation": [90, 0, 0]},
      {"name": "Wall", "class": "Plane", "parent": "Rig", "size": [400, 400],
       "rotation": [90, 0, 0], "position": [0, 50, 0], "material": {"diffuse": [1, 1, 1]}},
      {"name": "Lamp", "class": "Plane", "parent": "Rig", "size": [0.01, 0.01],
       "rotation": [-90, 0, 0], "position": [-40, -20, 0], "material": {"diffuse": [1, 1, 1]}},
      {"name": "Glow", "class": "ObjLight", "parent": "Lamp", "params": {"Self Light ON": true,
       "Light per Face": 2, "Shine Angle": 160, "Multiplier": 2, "Cast Shadows": true,
       "Room Reflection": )" +
         std::to_string(roomReflection) + R"(, "Shadow Type": )" + std::to_string(shadowType) +
         "}}" +
         (block ? R"(, {"name": "Block", "class": "Box", "parent": "Rig", "size": [10, 10, 10],
       "position": [-20, 15, 0], "material": {"diffuse": [0, 1, 0]}})"
                : "") +
         "]}";
}

TEST(ObjectLightShadows, FallBehindTheBlockAlongEveryAxis) {
  // The way from the lamp to the middle of the wall along +y, -y, +x, -x, +z and -z.
  const char* rotations[] = {"[0, 0, 0]",  "[0, 0, 180]", "[0, 0, -90]",
                             "[0, 0, 90]", "[90, 0, 0]",  "[-90, 0, 0]"};
  RealHost host;
  for (const int shadowType : {0, 1}) {
    SCOPED_TRACE(shadowType ? "ray traced" : "maps");
    host.Describe(ShadowScene(rotations[0], false, shadowType));
    const host::Bitmap open = host.Render();
    host.Describe(ShadowScene(rotations[0], true, shadowType));
    const host::Bitmap first = host.Render();
    // In the shadow, and well beside it.
    EXPECT_GT(PixelAt(open, 48, 36).r, 8000);
    EXPECT_LT(PixelAt(first, 48, 36).r, PixelAt(open, 48, 36).r / 4);
    EXPECT_EQ(PixelAt(first, 70, 36).r, PixelAt(open, 70, 36).r);
    for (const char* rotation : rotations) {
      SCOPED_TRACE(rotation);
      host.Describe(ShadowScene(rotation, true, shadowType));
      const host::Bitmap turned = host.Render();
      EXPECT_LE(DifferingShare(turned, first, 256), 0.001);
      EXPECT_LT(PixelAt(turned, 48, 36).r, PixelAt(open, 48, 36).r / 4);
      EXPECT_NEAR(PixelAt(turned, 70, 36).r, PixelAt(open, 70, 36).r, 256);
    }
  }
}

// Room reflection lets a share of the light into the shadow: its square root.
TEST(ObjectLightShadows, LetRoomReflectionIntoTheShadow) {
  RealHost host;
  for (const int shadowType : {0, 1}) {
    SCOPED_TRACE(shadowType ? "ray traced" : "maps");
    host.Describe(ShadowScene("[0, 0, 0]", false, shadowType, 0.5f));
    const float open = PixelAt(host.Render(), 48, 36).r;
    host.Describe(ShadowScene("[0, 0, 0]", true, shadowType, 0.5f));
    EXPECT_NEAR(PixelAt(host.Render(), 48, 36).r, open * std::sqrt(0.5f), open * 0.02f);
  }
}

}  // namespace
}  // namespace test
