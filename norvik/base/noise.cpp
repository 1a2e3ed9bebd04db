#include "norvik/base/noise.h"

#include <algorithm>
#include <cmath>

#include "host/sdk/noise.h"

namespace norvik {
namespace {

using std::abs, std::cos, std::sin;

constexpr float kQuarterTurn = 1.5707964f;

// The pattern also slides sideways, ten times more slowly than it churns.
float Drift(float phase) { return 0.1f * phase; }

// An argument that overflowed has no sine; such an octave adds nothing.
float Magnitude(float term) { return std::isnan(term) ? 0 : abs(term); }

// The 3D form bends each of the two waves by a factor that depends on z.
float ElectricTerm(float x, float y, float w, float g, float bendU, float bendV) {
  const float u = x + g, v = y - g;
  return Magnitude(sin(g + kPi * bendU * sin(w) * cos(u) + sin(u) + y) +
                   cos(x + kPi * bendV * sin(v) * cos(w) + cos(v) - g));
}

float GasousTerm(float x, float y, float g, float a, float b) {
  return Magnitude(cos(x - g + kQuarterTurn * b) * b + sin(y + kQuarterTurn * a + g) * a);
}

}  // namespace

float FireNoise3D(Point3 p, float phase, float levels, bool invert) {
  const float sum = SumOctaves(levels, [&](float h) { return noise4(p * h, phase); });
  return invert ? -std::min(sum, 0.5f) : sum;
}

float FlareFireNoise3D(Point3 p, float phase, float levels, bool invert) {
  const auto term = [&](float h) { return noise4(p * h, phase); };
  const float sum = SumOctaves(levels, term, [&](float h) { return abs(term(h)); });
  return invert ? std::max(0.5f - sum, 0.f) : sum;
}

float ElectricNoise(Point3 p, float phase, float levels, float radius) {
  const auto term = [&](float h, float w) {
    return ElectricTerm(h * p.x, h * p.y, w, Drift(phase), 1, 1);
  };
  return SumOctaves(
      levels, [&](float h) { return term(h, h * radius - phase); },
      [&](float h) { return term(h, radius - phase); });
}

float ElectricNoise3D(Point3 p, float phase, float levels) {
  const float radius = Length(p), g = Drift(phase);
  const auto term = [&](float h, float w) {
    return ElectricTerm(h * p.x, h * p.y, w, g, cos(h * p.z + g), sin(h * p.z - g));
  };
  return SumOctaves(
      levels, [&](float h) { return term(h, h * radius - phase); },
      [&](float h) { return term(h, radius - phase); });
}

float GasousNoise(Point3 p, float phase, float levels, float radius) {
  const float o = radius + phase, g = Drift(phase);
  return SumOctaves(levels, [&](float h) {
    const float x = h * p.x, y = h * p.y;
    return GasousTerm(x, y, g, cos(o + kQuarterTurn * cos(x + g)),
                      sin(o + kQuarterTurn * sin(y + g)));
  });
}

float FlareGasousNoise(Point3 p, float phase, float levels, float radius) {
  return GasousNoise(p, phase, FlareGasousLevels(levels), radius);
}

float GasousNoise3D(Point3 p, float phase, float levels) {
  const float o = Length(p) + phase, g = Drift(phase);
  return SumOctaves(levels, [&](float h) {
    const float x = h * p.x, y = h * p.y, z = h * p.z;
    return GasousTerm(x, y, g, cos(o + kQuarterTurn * (cos(x + g) + cos(z + g))),
                      sin(o + kQuarterTurn * (sin(y + g) + sin(z + g))));
  });
}

}  // namespace norvik
