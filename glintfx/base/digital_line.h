// The digital straight line along which both motion blurs, of objects and of flares, average a
// picture: corner to corner across a window, one sample for each step along its longer side.
#pragma once

#include <vector>

#include "glintfx/namespace.h"
#include "host/sdk/math.h"

namespace glintfx {

// The points are window columns (x) and rows (y), walked from the end with the smaller coordinate
// along the longer extent. The line joins column 0 and the last column; it runs from row 0 to the
// last row when it falls, else from the last row to row 0. Both extents are at least 1.
std::vector<IPoint2> DigitalLine(int columns, int rows, bool falls);

}  // namespace glintfx
