// The haze of the volume light, lit by an object light and by a particle light.
#include <gtest/gtest.h>

#include <functional>

#include "tests/end_to_end/light_scene.h"
#include "tests/end_to_end/pictures.h"
#include "tests/end_to_end/real_host.h"

namespace test {
namespace {

// Counts the pixels made brighter, and fails on any made darker: a NaN would show as black.
int BrighterPixels(const host::Bitmap& hazy, const host::Bitmap& clear) {
  int brighter = 0;
  for (std::size_t i = 0; i < clear.Pixels().size(); ++i) {
    const host::BMM_Color_64 was = clear.Pixels()[i], is = hazy.Pixels()[i];
    EXPECT_GE(is.r + 1, was.r) << i;
    EXPECT_GE(is.b + 1, was.b) << i;
    brighter += is.r > was.r + 256;
  }
  return brighter;
}

std::string Sparks(const std::string& params, const std::string& settings) {
  return R"({"size": [96, 72], "antialias": false, "background": [0, 0, 0], "ambient": [0, 0, 0],
    "filters": [])" +
         settings + R"(, "nodes": [
      {"name": "Camera", "class": "Camera", "position": [0, -200, 0], "target": [0, 0, 0]},
      {"name": "Sparks", "class": "Points", "particles": [{"position": [10, -20, 0]}]},
      {"name": "Shine", "class": "ParticleLight", "parent": "Sparks", "params": {"Use Color": true,
       "Color": [1, 0.5, 0.25])" +
         params + "}}]}";
}

TEST(VolumeLight, ShowsTheLightOfBothKindsWithinTheirRange) {
  const std::string haze = R"(, "atmospherics": [{"class": "VolumeLight", "density": 0.05}])";
  const auto objectLight = [](const std::string& params, const std::string& settings) {
    return LightScene{.params = R"(, "Shine Angle": 160, "Multiplier": 3)" + params,
                      .lamp = R"("size": [20, 20], "position": [10, -20, 0])",
                      .settings = settings}
        .Describe();
  };
  const struct {
    const char* what;
    std::function<std::string(const std::string&, const std::string&)> scene;
  } lights[] = {{"object light", objectLight}, {"particle light", Sparks}};
  RealHost host;
  for (const auto& light : lights) {
    SCOPED_TRACE(light.what);
    for (const char* params : {"", R"(, "Use Attenuation": true, "Start Range": 30,
                                     "End Range": 30)"}) {
      SCOPED_TRACE(params);
      host.Describe(light.scene(params, ""));
      const host::Bitmap clear = host.Render();
      host.Describe(light.scene(params, haze));
      const host::Bitmap hazy = host.Render();
      EXPECT_GT(BrighterPixels(hazy, clear), 100);
      // Far from the light the haze stays dark where it has a range.
      if (*params) {
        EXPECT_EQ(PixelAt(hazy, 3, 3), PixelAt(clear, 3, 3));
      }
    }
  }
}

}  // namespace
}  // namespace test
