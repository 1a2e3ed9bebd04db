// One segment of a cubic curve, given by its ends.
#pragma once

namespace glintfx {

// The slope is per whole segment, not per unit of x.
struct HermiteKnot {
  float x, y, slope;
};

// Beyond the ends the cubic simply goes on.
constexpr float HermiteInterpolate(HermiteKnot from, HermiteKnot to, float x) {
  const float u = (x - from.x) / (to.x - from.x);
  const float u2 = u * u, u3 = u2 * u;
  return from.y * (2 * u3 - 3 * u2 + 1) + to.y * (3 * u2 - 2 * u3) +
         from.slope * (u3 - 2 * u2 + u) + to.slope * (u3 - u2);
}

}  // namespace glintfx
