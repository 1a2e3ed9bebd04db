// Cubic Hermite interpolation between two keys.
#pragma once

#include "host/sdk/math.h"
#include "norvik/api.h"

namespace norvik {

// The tangents are slopes over the whole interval, not per unit of x. Keys at the same x answer
// the first.
NORVIK_API float spline(Point2 p0, float tangent0, Point2 p1, float tangent1, float x);
// Level at both keys.
NORVIK_API float spline(Point2 p0, Point2 p1, float x);

}  // namespace norvik
