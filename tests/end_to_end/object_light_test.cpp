#include <gtest/gtest.h>

#include "tests/end_to_end/light_scene.h"
#include "tests/end_to_end/pictures.h"
#include "tests/end_to_end/real_host.h"

namespace test {
namespace {

using namespace host;

Color ColorAt(const Bitmap& picture, int x = kAxisX, int y = kAxisY) {
  const BMM_Color_64 pixel = PixelAt(picture, x, y);
  return Color{1.f * pixel.r, 1.f * pixel.g, 1.f * pixel.b} / 65535;
}

void ExpectNear(Color actual, Color expected, float tolerance = 2e-3f) {
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(actual[k], expected[k], tolerance) << "channel " << k;
}

// A sample of colour C that faces the wall on its axis, well within its cone, has weight 1, and the
// weights' sum is offset by 1: the wall shows C / 2.
TEST(ObjectLight, LightsAWallOnTheAxisOfOneSample) {
  const struct {
    const char* what;
    LightScene scene;
    Color axis;
  } cases[] = {
      {"plain", {}, kLampColor / 2},
      {"a multiplier", {.params = R"(, "Multiplier": 0.5)"}, kLampColor / 4},
      // The brightest channel of what the material gives, in the light's colour.
      {"in colour",
       {.params = R"(, "Use Color": true, "Color": [0.5, 1, 0.25])"},
       Color{0.5f, 1, 0.25f} * 0.8f / 2},
      // 70 units lie halfway between the ranges; the smooth step of 1/2 is 1/2, and it is squared.
      {"attenuated",
       {.params = R"(, "Use Attenuation": true, "Start Range": 35, "End Range": 105)"},
       kLampColor * 0.25f / 1.25f},
      {"beyond the attenuation",
       {.params = R"(, "Use Attenuation": true, "Start Range": 20, "End Range": 60)"},
       kBlack},
      {"an attenuation of no span",
       {.params = R"(, "Use Attenuation": true, "Start Range": 80, "End Range": 80)"},
       kLampColor / 2},
      {"above the threshold", {.params = R"(, "Threshold": 0.75)"}, kLampColor / 2},
      {"below the threshold", {.params = R"(, "Threshold": 0.85)"}, kBlack},
      {"off", {.params = R"(, "Use Light": false)"}, kBlack},
      {"a cone of no width", {.params = R"(, "Shine Angle": 0)"}, kBlack},
      {"the wall excluded", {.light = R"(, "exclude": ["Wall"])"}, kBlack},
      {"the wall included", {.light = R"(, "include": ["Wall"])"}, kLampColor / 2},
      {"the face's material id",
       {.params = R"(, "Use Material ID": true, "Material ID": 1)"},
       kLampColor / 2},
      {"another material id", {.params = R"(, "Use Material ID": true, "Material ID": 2)"}, kBlack},
      {"a smoothing group beyond the 32",
       {.params = R"(, "Use Smoothing Group": true, "Smoothing Group": 33)"},
       kBlack},
      // Samples of one cell of the same colour average to it.
      {"iteration samples", {.params = R"(, "Iteration": 3)"}, kLampColor / 2},
      {"a hidden lamp",
       {.lamp = R"("size": [0.01, 0.01], "position": [10, -20, 0], "hidden": true)"},
       kBlack},
  };
  RealHost host;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host.Describe(c.scene.Describe());
    ExpectNear(ColorAt(host.Render()), c.axis);
  }
}

}  // namespace
}  // namespace test
