// Fractal noises for fire, gas and lightning. Each sums octaves of doubling frequency and halving
// weight; levels counts them, and its fraction weights one more.
#pragma once

#include <span>

#include "host/sdk/math.h"
#include "norvik/api.h"

namespace norvik {

// From here on a term is below the last bit of a float sum.
inline constexpr int kMaxOctaves = 28;

// The octaves that a level count asks for, so that a caller can sum them over many points at once.
struct Octaves {
  explicit constexpr Octaves(float levels) {
    if (!(levels > 0)) return;
    full = levels < kMaxOctaves ? static_cast<int>(levels) : kMaxOctaves;
    if (full < kMaxOctaves) fraction = levels - static_cast<float>(full);
  }

  int full = 0;
  // The weight of the octave after the full ones; 0 when there is none.
  float fraction = 0;
};

// Sums term(h) / h over the frequencies h = 1, 2, 4...; the fractional octave uses lastTerm.
template <class Term, class LastTerm>
float SumOctaves(float levels, Term term, LastTerm lastTerm) {
  const Octaves octaves(levels);
  float sum = 0, h = 1;
  for (int i = 0; i < octaves.full; ++i, h *= 2) sum += term(h) / h;
  if (octaves.fraction > 0) sum += lastTerm(h) * octaves.fraction / h;
  return sum;
}
template <class Term>
float SumOctaves(float levels, Term term) {
  return SumOctaves(levels, term, term);
}

// Signed. With invert it answers -min(sum, 0.5).
NORVIK_API float FireNoise3D(Point3 p, float phase, float levels, bool invert = false);
// From 0 to 4. The flat ones ignore p.z and take a radius in place of |p|.
NORVIK_API float ElectricNoise(Point3 p, float phase, float levels, float radius);
NORVIK_API float GasousNoise(Point3 p, float phase, float levels, float radius);
NORVIK_API float ElectricNoise3D(Point3 p, float phase, float levels);
NORVIK_API float GasousNoise3D(Point3 p, float phase, float levels);

// The same two for many points at once: several times faster, and within 1e-4 of them. A point's
// value does not depend on which others come with it.
NORVIK_API void ElectricNoise3D(std::span<const Point3> points, float phase, float levels,
                                std::span<float> values);
NORVIK_API void GasousNoise3D(std::span<const Point3> points, float phase, float levels,
                              std::span<float> values);

// The forms that the flares and glows of glintfx are drawn with; its electric noise is the one
// above. Fire: the fractional octave is unsigned, and invert answers max(0.5 - sum, 0).
NORVIK_API float FlareFireNoise3D(Point3 p, float phase, float levels, bool invert = false);
// Gas: floor(levels) + 1 full octaves and no fractional one.
NORVIK_API float FlareGasousNoise(Point3 p, float phase, float levels, float radius);
// Many points at once, as above, each with its radius.
NORVIK_API void FlareGasousNoise(std::span<const Point3> points, float phase, float levels,
                                 std::span<const float> radii, std::span<float> values);
NORVIK_API void ElectricNoise(std::span<const Point3> points, float phase, float levels,
                              std::span<const float> radii, std::span<float> values);
constexpr float FlareGasousLevels(float levels) {
  return levels >= 0 ? static_cast<float>(Octaves(levels).full + 1) : 0;
}

}  // namespace norvik
