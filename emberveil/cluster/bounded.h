// Settings run up to 1e30 and are multiplied by exponentials. A product of four bounded numbers is
// finite, so a factor of zero among or after them gives zero and not NaN.
#pragma once

#include <cmath>

#include "emberveil/namespace.h"
#include "host/sdk/color.h"

namespace emberveil {

inline constexpr float kBound = 1e9f;

// NaN gives the bound.
inline float Bounded(float x) { return std::abs(x) <= kBound ? x : std::copysign(kBound, x); }
inline Color Bounded(Color c) {
  if (std::abs(c.r) + std::abs(c.g) + std::abs(c.b) <= kBound) return c;
  return {Bounded(c.r), Bounded(c.g), Bounded(c.b)};
}

}  // namespace emberveil
