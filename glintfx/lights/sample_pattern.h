// Where on a face the object light's samples lie. There are two grids: a coarse one of lights, and
// a finer one of iteration samples, from which the light of each coarse cell takes its colour.
#pragma once

#include <array>
#include <vector>

#include "glintfx/namespace.h"
#include "host/sdk/math.h"

namespace glintfx {

struct Barycentric {
  float w0, w1, w2;

  bool IsInside() const { return w0 >= 0 && w0 <= 1 && w1 >= 0 && w1 <= 1 && w2 >= 0 && w2 <= 1; }
  Point3 Mix(Point3 a, Point3 b, Point3 c) const { return w1 * b + w2 * c + w0 * a; }
};

using Triangle2 = std::array<Point2, 3>;

// No point is inside a triangle of no area.
Barycentric BarycentricWeights(const Triangle2& triangle, Point2 p);

struct SamplePatternEntry {
  Barycentric weights;
  int cell;  // Of the coarse grid, row by row.
};

struct SamplePattern {
  std::vector<SamplePatternEntry> lights, iterations;
};

struct SampleGrid {
  int columns = 1, rows = 1;
  int extra = 0;  // The fine grid has this many more of each.

  double FineCells() const { return (double(columns) + extra) * (double(rows) + extra); }
};

// The rectangle of texture space over which the grids are spread. It always holds the origin.
struct UVRange {
  Point2 low, high;

  void Add(Point2 p);
};

// Both take time in proportion to the fine grid's cells, so hold those to a limit first.
// The same for every face: the grids are laid over a reference triangle in the unit square.
SamplePattern BuildFacePattern(const SampleGrid& grid);
// For the face with these texture vertices. Empty for a range of no width or no height.
SamplePattern BuildUVPattern(const SampleGrid& grid, const UVRange& range, const Triangle2& face);

}  // namespace glintfx
