/*
 * Weighs two values and tangents by cubic polynomials: halfway, 0.5 for each value, 0.125 and
 * -0.125 for the tangents. Outside the keys it extrapolates.
 */
#include "norvik/base/spline.h"

namespace norvik {

float spline(Point2 p0, float tangent0, Point2 p1, float tangent1, float x) {
  if (p1.x == p0.x) return p0.y;
  const float e = (x - p0.x) / (p1.x - p0.x);
  const float e2 = e * e, e3 = e2 * e;
  return p0.y * (2 * e3 - 3 * e2 + 1) + p1.y * (-2 * e3 + 3 * e2) + tangent0 * (e3 - 2 * e2 + e) +
         tangent1 * (e3 - e2);
}

float spline(Point2 p0, Point2 p1, float x) { return spline(p0, 0, p1, 0, x); }

}  // namespace norvik
