/*
 * Checks the colours a cluster gives to single pixels against values worked out by hand, mostly at
 * the middle of the picture. Most tests list cases, each a variation of the plain ball with its
 * expected colour, and one helper renders every case twice, through the atmospheric and through
 * the image filter, so that both must agree with the same number. The shadow tests move the ball
 * aside and look at the wall behind it instead. The last test expects no particular colour: it
 * feeds extreme parameters straight to the atmospheric and asks only for finite results.
 */
#include <gtest/gtest.h>

#include "emberveil/cluster/cluster_params.h"
#include "host/sdk/light.h"
#include "tests/end_to_end/cluster_scene.h"
#include "tests/end_to_end/pictures.h"
#include "tests/end_to_end/real_host.h"

namespace test {
namespace {

using namespace host;

constexpr Color kGreen{0, 1, 0};

// The plain ball over the sky is Over(kBallColor, 0.5f) = (0.45, 0.3, 0.4).
constexpr Color Over(Color color, float opacity, Color behind = kSkyColor) {
  return color * opacity + behind * (1 - opacity);
}

Color ColorAt(const Bitmap& picture, int x = 32, int y = 24) {
  const BMM_Color_64 pixel = PixelAt(picture, x, y);
  return Color{1.f * pixel.r, 1.f * pixel.g, 1.f * pixel.b} / 65535;
}

// The tolerance is about 66 steps of a 16-bit channel, enough for rounding but not for a wrong
// factor.
void ExpectNear(Color actual, Color expected) {
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(actual[k], expected[k], 1e-3) << "channel " << k;
}

struct Case {
  const char* what;
  ClusterScene scene;
  Color middle;
};

// One host serves all cases, each Describe setting up the next scene. The trace names the case in
// a failure but not the driver: the atmospheric comes first, then the filter.
void ExpectFromBothDrivers(const std::vector<Case>& cases) {
  RealHost host;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& description : {c.scene.ForAtmospheric(), c.scene.ForFilter()}) {
      host.Describe(description);
      ExpectNear(ColorAt(host.Render()), c.middle);
    }
  }
}

// The plane is turned to face along y, across the camera's view, and y is its distance behind the
// ball's centre. The default material glows by itself, so it shows as pure kGreen whatever the
// lights do. The text starts with a comma to follow other nodes.
std::string Wall(int y,
                 const std::string& material = R"("diffuse": [0, 1, 0], "selfIllumination": 1)") {
  return R"(, {"name": "Wall", "class": "Plane", "size": [500, 400], "rotation": [90, 0, 0],
              "position": [0, )" +
         std::to_string(y) + R"(, 0], "material": {)" + material + "}}";
}

TEST(ClusterShading, CompositesABall) {
  // The ball reaches from y = -20 to 20, so a wall at 10 leaves 30 of its 40 units in view: 0.5 x
  // 30 / 40 = 0.375. With "Use Intersection" a centre behind the wall removes the ball altogether.
  // Darkening uses factor times opacity, exp(-2 x 0.5) = exp(-1). Stretching goes by speed times
  // factor: 0.5 x -2 = -1 takes away the whole length, while 0.5 x 2 = 1 lets a ball of radius 20
  // reach the middle from 35 units away.
  ExpectFromBothDrivers({
      {"plain", {}, Over(kBallColor, 0.5f)},
      {"luminous", {.params = R"(, "Particle Luminous": 1)"}, kBallColor * 0.5f + kSkyColor},
      {"half visible", {.helper = R"(, "visibility": 0.5)"}, Over(kBallColor, 0.25f)},
      {"hidden", {.helper = R"(, "hidden": true)"}, kSkyColor},
      {"off", {.params = R"(, "Use Emberveil": false)"}, kSkyColor},
      {"dead", {.particles = R"({"position": [0, 0, 0], "age": -1})"}, kSkyColor},
      {"cut by a wall", {.nodes = Wall(10)}, Over(kBallColor, 0.375f, kGreen)},
      {"centre before a wall",
       {.params = R"(, "Use Intersection": true)", .nodes = Wall(10)},
       Over(kBallColor, 0.375f, kGreen)},
      {"centre behind a wall",
       {.params = R"(, "Use Intersection": true)", .nodes = Wall(-10)},
       kGreen},
      {"darkened",
       {.params = R"(, "Use Darken Opacity": true, "Darken Factor": 2, "Darken Brightness": 0.25)"},
       Over(kBallColor, 0.5f) * (0.25f + 0.75f * std::exp(-1.f))},
      {"stretched to nothing",
       {.particles = R"({"position": [0, 0, 0], "velocity": [0, 0, 0.5]})",
        .params = R"(, "Use Particle Rotation": true, "Particle Stretch-Factor": -2)"},
       kSkyColor},
      {"stretched into view, against the x axis",
       {.particles = R"({"position": [35, 0, 0], "velocity": [-0.5, 0, 0]})",
        .params = R"(, "Use Particle Rotation": true, "Particle Stretch-Factor": 2)"},
       Over(kBallColor, 0.5f)},
      {"an endless peak of no density",
       {.params = R"(, "Use FractalTempest": true, "Peak Blend": -200, "Density": 0)"},
       kSkyColor},
      {"an endless darkening that leaves everything",
       {.params =
            R"(, "Use Darken Opacity": true, "Darken Factor": -1000, "Darken Brightness": 1)"},
       Over(kBallColor, 0.5f)},
      {"the fractal's own colour",
       {.params =
            R"(, "Use FractalTempest": true, "Fractal Type": 2, "Peak Blend": 0, "Color on": true,
                      "Intensity": 0.5, "Color": {"color": [[0, [0, 2, 0]], [1, [0, 0, 0]]]})"},
       Over(Over(kGreen, 0.5f, kBallColor), 0.5f)},
  });
}

// The ball is half way through its life, 50 from its emitter, 40 along the emitter's z and 30 off
// it.
TEST(ClusterShading, FadesAndTintsByAgeAndDistance) {
  // Opacity falls from 1 to 0 along this gradient while the mix in "rising" climbs from 0 to 1, so
  // one fraction f drives both the fading and the tint.
  const std::string toGreen = R"({"color": [[0, [0, 1, 0]]], "alpha": [[0, 1], [1, 0]]})";
  const std::string rising = R"({"alpha": [[0, 0], [1, 1]]})";
  const std::string age = R"(, "Use Age-Effects": true, "Life Gradient": )" + toGreen +
                          R"(, "Color Mix Gradient": )" + rising;
  // The range of 0 to 100 turns a distance into its fraction: 50 units give f = 0.5, and the 40
  // above the emitter's plane give 0.4.
  const std::string distance = ", " + kDistanceSwitch +
                               R"(: true, "Near Range Distance": 0, "Far Range Distance": 100,
                                  "Distance Gradient": )" +
                               toGreen + R"(, "Distance ColorMix": )" + rising;
  // The emitter is at (30, 0, -40), so the ball is 30 off its z axis but 40 off its x axis, hence
  // 0.3 and 0.4.
  const std::string radial = ", " + kRadialSwitch +
                             R"(: true, "Near Range Radial Distance": 0,
                                "Far Range Radial Distance": 100, "Radial Distance Gradient": )" +
                             toGreen + R"(, "Radial Distance ColorMix": )" + rising;
  // At f = 0.5 the ball is half green and its opacity drops from 0.5 to 0.25. Effects multiply
  // what each leaves over: all three keep 0.5 x 0.5 x 0.7 = 0.175, which is f = 0.825.
  const auto at = [](float f) { return Over(Over(kGreen, f, kBallColor), 0.5f * (1 - f)); };
  ExpectFromBothDrivers({
      {"age", {.params = age}, at(0.5f)},
      {"distance", {.params = distance}, at(0.5f)},
      {"plane", {.params = distance + R"(, "Use Emitter-Plane": true)"}, at(0.4f)},
      {"radial", {.params = radial}, at(0.3f)},
      {"radial about x",
       {.params = radial + R"(, "Radial Distance Emitter Direction": 0)"},
       at(0.4f)},
      {"all three", {.params = age + distance + radial}, at(1 - 0.5f * 0.5f * 0.7f)},
  });
}

TEST(ClusterShading, LightsAndShadowsItself) {
  const std::string lit = R"(, "Use Light-Illumination": true)";
  // The lamp stands behind the ball as the camera sees it, so its light crosses the whole ball to
  // reach the visible front, and a wall at y = 50 comes between them.
  const std::string lamp =
      R"(, {"name": "Lamp", "class": "Omni", "position": [0, 900, 0], "multiplier": 0.5, "shadows": true})";
  // The default lights stand opposite each other, so a ball's front is in its own shadow for one.
  const std::string deep = lit + R"(, "Illumination-Mode": 1, "Shadow Brightness": 0.2)";
  // The ball stops half of the light through it and "Shadow Brightness" gives back a fifth of
  // that: 0.5 + 0.5 x 0.2 = 0.6, so the lamp of 0.5 leaves 0.3. Of the two default lights only one
  // is dimmed, 1 + 0.6 = 1.6. Behind the wall only the self-illumination of 20 percent remains. In
  // the last case the light of 0.5 also halves the opacity, to 0.25.
  ExpectFromBothDrivers({
      {"lamp", {.params = lit, .nodes = lamp}, Over(kBallColor * 0.5f, 0.5f)},
      {"through itself", {.params = deep, .nodes = lamp}, Over(kBallColor * 0.3f, 0.5f)},
      {"default lights", {.params = lit}, Over(kBallColor * 2, 0.5f)},
      {"default lights through itself", {.params = deep}, Over(kBallColor * 1.6f, 0.5f)},
      {"behind a wall",
       {.params = lit + R"(, "Self-Illumanation": 20)", .nodes = lamp + Wall(50)},
       Over(kBallColor * 0.2f, 0.5f, kGreen)},
      {"through a wall",
       {.params = lit + R"(, "Receive Shadows": false)", .nodes = lamp + Wall(50)},
       Over(kBallColor * 0.5f, 0.5f, kGreen)},
      {"thinned by darkness",
       {.params = lit + R"(, "Illumination-Trans.": 100)", .nodes = lamp},
       Over(kBallColor * 0.5f, 0.25f)},
  });
}

// The ball is out of the way, between a light and the middle of a white wall.
ClusterScene ShadowScene(const std::string& light, const std::string& params = "",
                         const std::string& particles = R"({"position": [0, -30, 40]})") {
  // The ball at (0, -30, 40) is a tenth of the way from the origin to the lamp at (0, -300, 400),
  // so the ray to the middle pixel passes through its centre. The caller's text supplies the
  // lamp's class and any further keys.
  return {.particles = particles,
          .params = R"(, "Cast Shadows": true)" + params,
          .nodes = Wall(0, R"("diffuse": [1, 1, 1])") +
                   R"(, {"name": "Lamp", "position": [0, -300, 400], "shadows": true, )" + light +
                   "}"};
}

constexpr char kOmni[] = R"("class": "Omni")";
// The lamp is 300 in front of the wall and 500 away from its middle, so the cosine there is 300 /
// 500 = 0.6.
constexpr Color kLitWall = kWhite * 0.6f;

TEST(ClusterShading, CastsShadows) {
  // The ball stops half of the light, which a shadow brightness of 0.5 reduces to a quarter,
  // leaving 0.75.
  ExpectFromBothDrivers({
      {"omni", ShadowScene(kOmni), kLitWall * 0.5f},
      {"directional", ShadowScene(R"("class": "Directional", "target": [0, 0, 0])"),
       kLitWall * 0.5f},
      {"bright", ShadowScene(kOmni, R"(, "Shadow Brightness": 0.5)"), kLitWall * 0.75f},
      {"tinted", ShadowScene(kOmni, R"(, "Shadow Color Filter": true)"),
       kLitWall * kBallColor * 0.5f},
      // The ball stops a quarter of the light and holds a quarter of its colour, k = (0.2, 0.1,
      // 0.05): k + (1 - min k)(1 - 2 x 0.25).
      {"tinted and thin",
       ShadowScene(kOmni, R"(, "Shadow Color Filter": true, "Shadow Brightness": 0.5)"),
       kLitWall * Color{0.675f, 0.575f, 0.525f}},
      // Two balls on the ray, each stopping 0.3: 0.6 in all and k = 0.51 x kBallColor, so
      // k - 2 (0.6 - 0.5) max k.
      {"tinted by two",
       ShadowScene(kOmni, R"(, "Shadow Color Filter": true, "Shadow Brightness": 0.4)",
                   R"({"position": [0, -30, 40]}, {"position": [0, -18, 24]})"),
       kLitWall * Color{0.3264f, 0.1224f, 0.0204f}},
  });
}

// The lists name "Puffs", the particles' node, and not the cluster's helper. Left out of shadow
// casting, the ball leaves the wall at its full 0.6; left out of illumination, it still halves it
// to 0.3. The last list includes the wall alone, so the ball neither casts a shadow nor is lit.
TEST(ClusterShading, HonoursALightsExclusionList) {
  const struct {
    NameTab list;
    float wall;
    bool ballIsLit;
  } kCases[] = {
      {{{"Puffs"}, NameTab::kAffectShadowCasting}, 0.6f, true},
      {{{"Puffs"}, NameTab::kAffectIllumination}, 0.3f, false},
      {{{"Wall"}, NameTab::kInclude | NameTab::kAffectShadowCasting | NameTab::kAffectIllumination},
       0.6f,
       false},
  };
  RealHost host;
  for (const auto& c : kCases) {
    // The list is written into the scene's own light, so every case starts from a fresh scene and
    // sets it before rendering.
    host.Describe(ShadowScene(kOmni, R"(, "Use Light-Illumination": true)").ForAtmospheric());
    *static_cast<LightObject*>(host.NodeNamed("Lamp").GetObjectRef())->GetExclusionList() = c.list;
    const Bitmap picture = host.Render();
    ExpectNear(ColorAt(picture), kWhite * c.wall);
    // The ball is 170 units from the camera and 40 above its axis, which puts its centre near row
    // 6.
    const Color ball = ColorAt(picture, 32, 6);
    // The white wall behind has equal red and blue, so only a lit ball can raise red above blue.
    EXPECT_EQ(ball.r > ball.b + 0.1f, c.ballIsLit);
  }
}

// Asks the atmospheric itself, since a picture would hide a NaN as black.
TEST(ClusterShading, StaysFiniteWithAnyValues) {
  RealHost host;
  // Every optional effect is on at once, and two of the particles have a speed or a position of
  // 1e9, so that the parameters below meet extreme geometry as well.
  host.Describe(ClusterScene{
      .particles = R"({"position": [0, 0, 0], "velocity": [0, 0.1, 0], "age": 900},
                      {"position": [5, 9, 3], "velocity": [1e9, 0, 0]}, {"position": [0, 0, 1e9]})",
      .params = R"(, "Use FractalTempest": true, "Use Age-Effects": true, )" + kDistanceSwitch +
                ": true, " + kRadialSwitch + R"(: true, "Use Particle Rotation": true,
                   "Use Light-Illumination": true, "Illumination-Mode": 1,
                   "Use Darken Opacity": true)"}
                    .ForAtmospheric());
  auto& block = *static_cast<IParamBlock*>(host.NodeNamed("Cluster").GetObjectRef()->SubAnim(0));
  Atmospheric& atmospheric = *host.core.GetAtmospheric(0);

  const auto expectFinite = [&] {
    Interval valid;
    atmospheric.RenderBegin(0);
    atmospheric.Update(0, valid);
    // One ray runs through the ball and far beyond it, the other ends inside the plain ball, about
    // 9 units from its centre.
    for (const Point3 to : {Point3{0, 1e6, 0}, Point3{4, 5, 6}}) {
      ShadeContext sc;
      Color color = kSkyColor, trans = kWhite;
      atmospheric.Shade(sc, {0, -200, 0}, to, color, trans, true);
      ASSERT_TRUE(IsFinite(ToPoint3(color)) && trans.r >= 0 && trans.r <= 1);
    }
    atmospheric.RenderEnd(0);
  };
  // Values pile up, so that the extremes meet each other.
  std::uint32_t dice = 1;
  // The dice start from a fixed seed and unsigned overflow wraps, so each run repeats the same
  // sequence and a failure can be reproduced.
  for (int round = 0; round < 40; ++round) {
    for (const norvik::ParameterDesc& group : emberveil::kClusterRows) {
      for (const norvik::ParameterDesc& row : group.desc) {
        dice = dice * 1664525 + 1013904223;
        // The top three bits of the dice pick one of the eight entries. The first throw is
        // 1015568748, whose top bits give 1 and so the value -1. The initial value is listed
        // twice, so that settings also find their way back to normal.
        const float values[] = {0, -1, 1e30f, -1e30f, 1e-30f, 32767, row.initial.x, row.initial.x};
        // Rows whose type sorts after Int are left alone, though they still use up a throw.
        if (row.type <= norvik::ParameterType::Int) block.SetValue(row.pid, 0, values[dice >> 29]);
      }
    }
    // Set after the dice so that the fractal's own colour is off in even rounds and on in odd
    // ones, whatever was thrown.
    block.SetValue(norvik::Pid(emberveil::ClusterParam::ColorOn), 0, round % 2);
    expectFinite();
    // Rounds 0, 10, 20 and 30 also render a whole picture, which takes the same values through
    // many more rays than the two above.
    if (round % 10 == 0) host.Render();
  }
}

}  // namespace
}  // namespace test
