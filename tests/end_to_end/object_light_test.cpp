#include <gtest/gtest.h>

#include <cmath>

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
      // A file may hold a range that starts after its end: it stops sharply at the end.
      {"a range that starts after its end",
       {.params = R"(, "Use Attenuation": true, "Start Range": 90, "End Range": 80)"},
       kLampColor / 2},
      {"beyond the end of such a range",
       {.params = R"(, "Use Attenuation": true, "Start Range": 90, "End Range": 60)"},
       kBlack},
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
      // Made coarser, the grid still holds so many samples that the weights' sum dwarfs the 1 that
      // offsets it; the range keeps the sum to the few pixels near the axis.
      {"a grid beyond the bound",
       {.params = R"(, "U Lights": 32767, "V Lights": 32767, "Use Attenuation": true,
                     "Start Range": 70.5, "End Range": 71.5)"},
       kLampColor},
      {"iterations beyond the bound", {.params = R"(, "Iteration": 32767)"}, kLampColor / 2},
      {"faces of no area", {.lamp = R"("size": [0, 0.01], "position": [10, -20, 0])"}, kBlack},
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

// The weight of the sample at a point of the wall so far beside its axis, worked out as the light
// does: the facing term w at the wall, the cone term c at the sample, shaped by "Diffuse" and by
// the smoothing near the surface.
struct Beam {
  float angle = 90, diffuse = 0, room = 0, smoothDistance = 0, smoothAttack = 0;

  float Weight(float beside) const {
    const float r = std::hypot(beside, 70.f), cosine = 70 / r;
    const float spread = diffuse * diffuse;
    float limit = std::cos(angle * 0.5f * 3.14159265f / 180);
    limit -= (1 + limit) * spread;
    const float roomFactor = 2 * room * room;
    const float w = roomFactor == 0 ? cosine : std::min(cosine + roomFactor, 1.f);
    float c = cosine + (1 - cosine) * spread;
    if (r < smoothDistance) {
      const float t = r / smoothDistance;
      c = 1 + (c - 1) * t * std::exp(-(1 - t) * smoothAttack);
    }
    if (c < limit) return 0;
    const float k = (c - limit) / (1 - limit);
    return w * w * k * k;
  }
};

// The wall lies 250 units before the camera, whose 96 columns see 45 degrees.
float BesideAxis(int x) {
  const float unitsPerColumn = 250 * std::tan(22.5f * 3.14159265f / 180) / 48;
  return (static_cast<float>(x) - 48) * unitsPerColumn - 10;
}

TEST(ObjectLight, ShapesItsBeamByAngleDiffusionRoomAndSmoothing) {
  const struct {
    const char* what;
    std::string params;
    Beam beam;
  } cases[] = {
      {"plain", "", {}},
      {"narrow", R"(, "Shine Angle": 40)", {.angle = 40}},
      {"diffuse", R"(, "Shine Angle": 40, "Diffuse": 0.5)", {.angle = 40, .diffuse = 0.5f}},
      {"room reflection", R"(, "Room Reflection": 0.3)", {.room = 0.3f}},
      {"smoothed",
       R"(, "Smooth Distance": 150, "Smooth Attack": 2)",
       {.smoothDistance = 150, .smoothAttack = 2}},
  };
  RealHost host;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host.Describe(LightScene{.params = c.params}.Describe());
    const Bitmap picture = host.Render();
    for (const int x : {kAxisX + 4, kAxisX + 12, kAxisX + 20, kAxisX + 28, kAxisX - 30}) {
      const float weight = c.beam.Weight(BesideAxis(x));
      ExpectNear(ColorAt(picture, x), kLampColor * weight / (1 + weight), 4e-3f);
    }
  }
}

// A lamp of four squares, red and blue, sampled at two points of its texture: each side of the
// wall takes the colour of the lamp's half before it. Iteration samples over the whole lamp mix the
// two, on either side.
TEST(ObjectLight, ShadesItsSamplesWithTheLampsMaterial) {
  const std::string lamp = R"("size": [40, 40], "position": [0, -20, 0])";
  const std::string checker =
      R"("diffuseMap": {"class": "Checker", "color1": [1, 0, 0], "color2": [0, 0, 1]})";
  const std::string uv = R"("Self Light ON": true, "Use UV Coords": true)";
  RealHost host;
  // Left and right of the lamp, which hides the middle of the wall.
  const auto sides = [&](const std::string& params) {
    host.Describe(
        LightScene{.base = uv, .params = params, .lamp = lamp, .lampMaterial = checker}.Describe());
    const Bitmap picture = host.Render();
    return std::pair(ColorAt(picture, 30), ColorAt(picture, 66));
  };

  const auto [blue, red] = sides(R"(, "U Lights": 2, "Shine Angle": 60)");
  EXPECT_GT(red.r, 0.05f);
  EXPECT_LT(red.b, red.r / 4);
  EXPECT_GT(blue.b, 0.05f);
  EXPECT_LT(blue.r, blue.b / 4);

  const auto [left, right] = sides(R"(, "Iteration": 3, "Shine Angle": 120)");
  for (const Color mixed : {left, right}) {
    EXPECT_GT(mixed.r, 0.02f);
    EXPECT_NEAR(mixed.b / mixed.r, 1, 0.5f);
  }
}

// A key or a file can hold counts that the spinners do not offer: they count as 1.
TEST(ObjectLight, CountsSamplesBelowOneAsOne) {
  RealHost host;
  const auto render = [&](const std::string& params) {
    host.Describe(LightScene{.base = R"("Self Light ON": true)",
                             .params = params,
                             .lamp = R"("size": [40, 40], "position": [0, -20, 0])"}
                      .Describe());
    return host.Render();
  };
  const Bitmap ones = render(R"(, "Light per Face": 1, "U Lights": 1, "V Lights": 1)");
  EXPECT_GT(ColorAt(ones, 30).r, 0.05f);
  for (const char* params : {R"(, "Light per Face": 0)", R"(, "Light per Face": -5)",
                             R"(, "U Lights": 0, "V Lights": -3)"}) {
    EXPECT_EQ(DifferingShare(render(params), ones), 0) << params;
  }
  const Bitmap uvOnes = render(R"(, "Use UV Coords": true, "U Lights": 1, "V Lights": 1)");
  EXPECT_GT(ColorAt(uvOnes, 30).r, 0.05f);
  EXPECT_EQ(
      DifferingShare(render(R"(, "Use UV Coords": true, "U Lights": -1, "V Lights": 0)"), uvOnes),
      0);
}

// A white lamp 30 units before the first faces it and gives its sample half of its light, which
// the sample's colour reflects: with "Use Reflection" the wall gets C (1 + 1/2) / 2.
TEST(ObjectLight, ExchangesLightWithAnotherObjectLight) {
  const std::string facing = R"(, {"name": "Mirror", "class": "Plane", "size": [0.01, 0.01],
      "rotation": [90, 0, 0], "position": [10, 10, 0], "material": {"diffuse": [1, 1, 1]}},
      {"name": "Mirror Light", "class": "ObjLight", "parent": "Mirror",
       "params": {"Self Light ON": true, "Light per Face": 2}})";
  const struct {
    const char* what;
    LightScene scene;
    Color axis;
  } cases[] = {
      {"alone", {.params = R"(, "Use Reflection": true)"}, kLampColor / 2},
      {"without reflection", {.nodes = facing}, kLampColor / 2},
      {"reflecting",
       {.params = R"(, "Use Reflection": true)", .nodes = facing},
       kLampColor * 0.75f},
  };
  RealHost host;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host.Describe(c.scene.Describe());
    ExpectNear(ColorAt(host.Render()), c.axis);
  }
}

// Without a light of its own, the lamp glows with what the scene's lights give its material: here a
// spark straight before it, of light (0.5, 0.25, 0.125). That on the lamp's colour reaches the wall
// halved, beside the spark's own light.
TEST(ObjectLight, GlowsWithTheLightThatItsMaterialReceives) {
  const std::string spark = R"(, {"name": "Sparks", "class": "Points",
      "particles": [{"position": [10, -10, 0], "life": 100000}]},
      {"name": "Shine", "class": "ParticleLight", "parent": "Sparks",
       "params": {"Use Color": true, "Color": [0.5, 0.25, 0.125]}})";
  RealHost host;
  const auto axis = [&](const std::string& params) {
    host.Describe(
        LightScene{.base = R"("Light per Face": 2)", .params = params, .nodes = spark}.Describe());
    return ColorAt(host.Render());
  };
  const Color direct = axis(R"(, "Use Light": false)");
  ExpectNear(direct, Color{0.5f, 0.25f, 0.125f});
  ExpectNear(axis("") - direct, Color{0.8f * 0.5f, 0.4f * 0.25f, 0.2f * 0.125f} / 2);
}

// The lamp glows with the lights that shine on it, whichever point asks for light first: a spark
// that leaves out the lamp gives it nothing, and one that leaves out the wall, which is asked for
// first, still lights the lamp.
TEST(ObjectLight, GlowsWithTheLightsThatShineOnTheLampAlone) {
  const auto spark = [](const char* excluded) {
    return std::string(R"(, {"name": "Sparks", "class": "Points",
        "particles": [{"position": [10, -10, 0], "life": 100000}]},
        {"name": "Shine", "class": "ParticleLight", "parent": "Sparks", "exclude": [")") +
           excluded + R"("], "params": {"Use Color": true, "Color": [0.5, 0.25, 0.125]}})";
  };
  RealHost host;
  const auto axis = [&](const char* excluded, const std::string& params = "") {
    host.Describe(
        LightScene{.base = R"("Light per Face": 2)", .params = params, .nodes = spark(excluded)}
            .Describe());
    return ColorAt(host.Render());
  };
  ExpectNear(axis("Lamp"), axis("Lamp", R"(, "Use Light": false)"));
  ExpectNear(axis("Wall"), Color{0.8f * 0.5f, 0.4f * 0.25f, 0.2f * 0.125f} / 2);
}

}  // namespace
}  // namespace test
