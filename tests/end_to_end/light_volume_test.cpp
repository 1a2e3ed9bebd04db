// The haze of the volume light, lit by an object light and by a particle light, against the march
// worked out step by step along each pixel's ray.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "tests/end_to_end/light_scene.h"
#include "tests/end_to_end/pictures.h"
#include "tests/end_to_end/real_host.h"

namespace test {
namespace {

using Vector = std::array<double, 3>;

Vector operator+(Vector a, Vector b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vector operator-(Vector a, Vector b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vector operator*(Vector a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
double Dot(Vector a, Vector b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Length(Vector a) { return std::sqrt(Dot(a, a)); }
double Max(Vector a) { return std::max({a[0], a[1], a[2]}); }

// Both scenes are seen from 200 units before the origin, along +Y, by 96 x 72 pixels over 45
// degrees; the volume light takes its default 50 steps.
constexpr int kSteps = 50;
const Vector kEye{0, -200, 0};

std::string Haze(double density, int steps = kSteps) {
  return R"(, "atmospherics": [{"class": "VolumeLight", "samples": )" + std::to_string(steps) +
         R"(, "density": )" + std::to_string(density) + "}]";
}

// The unit direction of the ray through a pixel's centre, in world space.
Vector RayThrough(int x, int y) {
  const double kx = 48 / std::tan(22.5 * 3.14159265358979 / 180);
  const Vector way{(x - 48) / kx, 1, -(y - 36) / kx};
  return way * (1 / Length(way));
}

struct Span {
  double entry, exit;
};

// Where the ray from the eye is inside the box, cut to the part before tStop.
std::optional<Span> InBox(Vector dir, Vector low, Vector high, double tStop) {
  double entry = -1e30, exit = 1e30;
  for (int k = 0; k < 3; ++k) {
    const double t1 = (low[k] - kEye[k]) / dir[k], t2 = (high[k] - kEye[k]) / dir[k];
    entry = std::max(entry, std::min(t1, t2));
    exit = std::min(exit, std::max(t1, t2));
  }
  if (!(entry <= exit && exit >= 0 && entry <= tStop)) return {};
  return Span{std::max(entry, 0.), std::min(exit, tStop)};
}

// The object light's one sample lies on the lamp, 70 units before the wall, and faces it. At each
// step the light of the sample, weighed as on a surface, joins what the ray carries, and both are
// held down by how bright they already are.
struct ObjectHaze {
  static constexpr double kDensity = 0.005;
  const Vector sample{10, -20, 0.0025}, normal{0, 1, 0}, color{0.8, 0.4, 0.2};
  double reach = 100;       // The end of its range, where its volume ends too.
  bool attenuated = false;  // With a range that starts at its end, it stops sharply there.
  double limit = std::cos(45 * 3.14159265358979 / 180);  // The cone of 90 degrees.

  Vector LightAt(Vector point) const {
    const Vector way = point - sample;
    const double r = Length(way);
    if (attenuated && r > reach) return {};
    const double k = std::clamp((Dot(way, normal) / r - limit) / (1 - limit), 0., 1.);
    return color * (k * k / (k * k + 1));
  }

  Vector At(int x, int y) const {
    const Vector dir = RayThrough(x, y);
    const double wall = 250 / dir[1];
    const Vector grown{reach, reach, reach};
    const std::optional<Span> span = InBox(dir, sample - grown, sample + grown, wall);
    if (!span) return {};
    const double step = (span->exit - span->entry) / kSteps;
    Vector carried{}, sum{};
    for (int i = 0; i < kSteps; ++i) {
      const Vector light = LightAt(kEye + dir * (span->entry + i * step));
      const Vector added = light * (50 / ((Max(light) + 1) * kSteps));
      carried = (carried + added) * (1 / (Max(carried) + 1));
      sum = sum + carried * step;
    }
    return sum * kDensity;
  }
};

void ExpectHaze(const host::Bitmap& hazy, const host::Bitmap& clear, int x, int y,
                Vector expected) {
  SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
  const host::BMM_Color_64 was = PixelAt(clear, x, y), is = PixelAt(hazy, x, y);
  const int channels[2][3] = {{was.r, was.g, was.b}, {is.r, is.g, is.b}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR((channels[1][k] - channels[0][k]) / 65535., expected[k], 5e-4) << "channel " << k;
  }
}

constexpr int kPixels[][2] = {{53, 36}, {48, 36}, {60, 30}, {40, 44}, {3, 3}};

TEST(VolumeLight, MarchesThroughTheObjectLightsVolumeStepByStep) {
  const struct {
    const char* what;
    std::string params;
    ObjectHaze haze;
  } cases[] = {
      {"unattenuated", "", {}},
      {"within a range",
       R"(, "Use Attenuation": true, "Start Range": 30, "End Range": 30)",
       {.reach = 30, .attenuated = true}},
  };
  RealHost host;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto scene = [&](const std::string& settings) {
      return LightScene{.params = c.params, .settings = settings}.Describe();
    };
    host.Describe(scene(""));
    const host::Bitmap clear = host.Render();
    host.Describe(scene(Haze(ObjectHaze::kDensity)));
    const host::Bitmap hazy = host.Render();
    for (const auto& [x, y] : kPixels) ExpectHaze(hazy, clear, x, y, c.haze.At(x, y));
    // The haze is bright enough to tell a lost step.
    EXPECT_GT(Max(c.haze.At(53, 36)), 0.01);
  }
}

// The particle light's spark shines all round, as far as its range: each step along the chord of
// the ray through that ball gives the spark's colour, faded with the distance from the spark, over
// the step's length. The haze is the same for any number of steps.
struct ParticleHaze {
  static constexpr double kDensity = 0.001;
  const Vector spark{10, -20, 0}, color{1, 0.5, 0.25};
  double start = 0, end = 100;
  bool attenuated = false;

  double Fade(double distance) const {
    if (!attenuated || distance <= start) return 1;
    const double a = std::clamp((end - distance) / (end - start), 0., 1.);
    return a * a * (3 - 2 * a);
  }

  Vector At(int x, int y, int steps) const {
    const Vector dir = RayThrough(x, y), offset = kEye - spark;
    const double half = Dot(offset, dir), c = Dot(offset, offset) - end * end;
    if (half * half - c < 0) return {};
    const double root = std::sqrt(half * half - c), entry = std::max(-half - root, 0.),
                 exit = -half + root;
    const double step = (exit - entry) / steps;
    double sum = 0;
    for (int i = 0; i < steps; ++i) {
      sum += Fade(Length(kEye + dir * (entry + i * step) - spark)) * step;
    }
    return color * (sum * kDensity);
  }
};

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

TEST(VolumeLight, MarchesThroughTheParticleLightsVolumeStepByStep) {
  const struct {
    const char* what;
    std::string params;
    ParticleHaze haze;
  } cases[] = {
      {"unattenuated", "", {}},
      {"within a range",
       R"(, "Use Attenuation": true, "Start Range": 20, "End Range": 30)",
       {.start = 20, .end = 30, .attenuated = true}},
  };
  RealHost host;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host.Describe(Sparks(c.params, ""));
    const host::Bitmap clear = host.Render();
    for (const int steps : {50, 200}) {
      SCOPED_TRACE(steps);
      host.Describe(Sparks(c.params, Haze(ParticleHaze::kDensity, steps)));
      const host::Bitmap hazy = host.Render();
      for (const auto& [x, y] : kPixels) ExpectHaze(hazy, clear, x, y, c.haze.At(x, y, steps));
    }
    EXPECT_GT(Max(c.haze.At(53, 36, kSteps)), 0.01);
  }
}

}  // namespace
}  // namespace test
