#include <gtest/gtest.h>

#include <cmath>

#include "tests/end_to_end/pictures.h"
#include "tests/end_to_end/real_host.h"

namespace test {
namespace {

using namespace host;

constexpr Color kSparkColor{0.5f, 0.25f, 0.125f};
constexpr int kAxisX = 53, kAxisY = 36;

// The wall of the object light's scene, lit by sparks instead: the first lies 70 units before the
// wall, on the axis of column kAxisX, and shines in kSparkColor.
struct SparkScene {
  std::string particles = R"({"position": [10, -20, 0], "age": 0, "life": 100000})";
  std::string params;  // Of the light, after its colour; each starts with its comma.
  std::string light;   // Further keys of its node.
  std::string settings;

  std::string Describe() const {
    return R"({"size": [96, 72], "antialias": false, "background": [0, 0, 0], "ambient": [0, 0, 0],
      "filters": [])" +
           settings + R"(, "nodes": [
      {"name": "Camera", "class": "Camera", "position": [0, -200, 0], "target": [0, 0, 0]},
      {"name": "Wall", "class": "Plane", "size": [400, 400], "rotation": [90, 0, 0],
       "position": [0, 50, 0], "material": {"diffuse": [1, 1, 1]}},
      {"name": "Sparks", "class": "Points", "particles": [)" +
           particles + R"(]},
      {"name": "Shine", "class": "ParticleLight", "parent": "Sparks")" +
           light + R"(, "params": {"Use Color": true, "Color": [0.5, 0.25, 0.125])" + params +
           "}}]}";
  }
};

Color ColorAt(const Bitmap& picture, int x = kAxisX, int y = kAxisY) {
  const BMM_Color_64 pixel = PixelAt(picture, x, y);
  return Color{1.f * pixel.r, 1.f * pixel.g, 1.f * pixel.b} / 65535;
}

void ExpectNear(Color actual, Color expected) {
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(actual[k], expected[k], 3e-3f) << "channel " << k;
}

std::string SparkAged(int age) {
  return R"({"position": [10, -20, 0], "age": )" + std::to_string(age) + R"(, "life": 100000})";
}

// A spark straight before the wall lights it with its full colour: no weight is added below.
TEST(ParticleLight, LightsAWallStraightBehindASpark) {
  const struct {
    const char* what;
    SparkScene scene;
    Color axis;
  } cases[] = {
      {"plain", {}, kSparkColor},
      {"a multiplier", {.params = R"(, "Multiplier": 0.5)"}, kSparkColor / 2},
      // Halfway between the ranges the smooth step is 1/2, and it is not squared.
      {"attenuated",
       {.params = R"(, "Use Attenuation": true, "Start Range": 35, "End Range": 105)"},
       kSparkColor / 2},
      {"beyond the attenuation",
       {.params = R"(, "Use Attenuation": true, "Start Range": 20, "End Range": 60)"},
       kBlack},
      {"an attenuation of no span",
       {.params = R"(, "Use Attenuation": true, "Start Range": 80, "End Range": 80)"},
       kSparkColor},
      {"a range that starts after its end",
       {.params = R"(, "Use Attenuation": true, "Start Range": 90, "End Range": 80)"},
       kSparkColor},
      // A life of 30 frames is 4800 ticks: the fade begins at three quarters of it, and is halfway
      // at seven eighths.
      {"in the last quarter of its life", {.particles = SparkAged(3600)}, kSparkColor},
      {"halfway through its fade", {.particles = SparkAged(4200)}, kSparkColor / 2},
      {"at the end of its life", {.particles = SparkAged(4800)}, kBlack},
      {"without a fade",
       {.particles = SparkAged(4800), .params = R"(, "Particle Life": 0)"},
       kSparkColor},
      {"dead", {.particles = SparkAged(-1)}, kBlack},
      {"off", {.params = R"(, "Use Light": false)"}, kBlack},
      {"a cone of no width", {.params = R"(, "Angle": 0)"}, kBlack},
      {"a cone wider than a half turn", {.params = R"(, "Angle": 300)"}, kSparkColor},
      // A second spark, off to the side behind the wall, has the wall within such a cone, but the
      // wall faces away from it.
      {"a wide cone behind the wall",
       {.particles = R"({"position": [10, -20, 0]}, {"position": [110, 60, 0]})",
        .params = R"(, "Angle": 300)"},
       kSparkColor},
      {"the wall excluded", {.light = R"(, "exclude": ["Wall"])"}, kBlack},
  };
  RealHost host;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host.Describe(c.scene.Describe());
    ExpectNear(ColorAt(host.Render()), c.axis);
  }
}

// The cone is measured at the wall: 45 degrees in all reach as far as 70 units of the wall away.
TEST(ParticleLight, MeasuresItsConeAtTheReceivingSurface) {
  RealHost host;
  host.Describe(SparkScene{}.Describe());
  const Bitmap picture = host.Render();
  const float unitsPerColumn = 250 * std::tan(22.5f * 3.14159265f / 180) / 48;
  for (const int x : {kAxisX + 6, kAxisX + 11, kAxisX + 14, kAxisX - 16}) {
    const float beside = (static_cast<float>(x) - 48) * unitsPerColumn - 10;
    const float c = 70 / std::hypot(beside, 70.f), limit = std::cos(22.5f * 3.14159265f / 180);
    const float k = c < limit ? 0 : (c - limit) / (1 - limit);
    ExpectNear(ColorAt(picture, x), kSparkColor * k * k);
  }
}

// Sparks spread over the wall, each of its own colour and angle drawn from the seed.
TEST(ParticleLight, DrawsColoursAndAnglesFromItsSeed) {
  std::string row;
  for (int i = 0; i < 5; ++i) {
    row += (i ? ", " : "") + std::string(R"({"position": [)") + std::to_string(-80 + 40 * i) +
           R"(, -20, 0], "life": 100000})";
  }
  RealHost host;
  const auto render = [&](const std::string& params) {
    host.Describe(SparkScene{.particles = row, .params = params}.Describe());
    return host.Render();
  };
  const Bitmap plain = render("");
  const std::string colours = R"(, "Color Random on": true, "Hue  Variation": 2)";
  const Bitmap coloured = render(colours);
  EXPECT_GT(DifferingShare(coloured, plain, 256), 0.05);
  EXPECT_EQ(DifferingShare(render(colours), coloured), 0);
  EXPECT_GT(DifferingShare(render(colours + R"(, "Random Seed": 0.25)"), coloured, 256), 0.05);

  // Three numbers are drawn for the colour of each spark whether it is varied or not, so the
  // angles do not change when a colour of no variation is switched on.
  const std::string angles = R"(, "Angle Rand. on": true, "Angle Variation": 80)";
  const Bitmap angled = render(angles);
  EXPECT_GT(DifferingShare(angled, plain, 256), 0.05);
  EXPECT_EQ(DifferingShare(render(angles + R"(, "Color Random on": true, "Hue  Variation": 0,
      "Sat. Variation": 0, "Val. Variation": 0)"),
                           angled, 1),
            0);
}

}  // namespace
}  // namespace test
