#include "glintfx/lights/sample_pattern.h"

namespace glintfx {
namespace {

constexpr Triangle2 kReferenceTriangle{{{0, 0.5f}, {1, 1}, {1, 0}}};

// The centres of a run of cells along one axis. They are found by adding up in single precision:
// that rounding decides which points on a face's edge are inside, and so how saved scenes look.
struct CellRun {
  int first, cells;
  float start, step;
  float stop;  // No centre reaches it.

  template <class Visit>
  void ForEach(Visit visit) const {
    float at = start;
    for (int i = first; i < cells && at < stop; ++i, at += step) visit(i, at);
  }
};

CellRun UnitRun(int cells) {
  return {0, cells, 0.5f / cells, 1.f / cells, std::nextafter(1.f, 2.f)};
}

// The cells of the range from low to high that a face touches.
CellRun FaceRun(int cells, float low, float high, std::pair<float, float> face) {
  // The scale is a little short, so that the range's end still falls into the last cell.
  const float step = (high - low) / cells, scale = (cells - 1e-7) / (high - low);
  const int first = std::max(0, TruncToInt((face.first - low) * scale));
  return {first, cells, low + (first + 0.5f) * step, step, face.second};
}

// cellOf(column, row, point) gives the coarse cell.
template <class CellOf>
std::vector<SamplePatternEntry> PointsInside(const Triangle2& triangle, const CellRun& columns,
                                             const CellRun& rows, CellOf cellOf) {
  std::vector<SamplePatternEntry> entries;
  rows.ForEach([&](int row, float y) {
    columns.ForEach([&](int column, float x) {
      const Barycentric weights = BarycentricWeights(triangle, {x, y});
      if (weights.IsInside()) entries.push_back({weights, cellOf(column, row, Point2{x, y})});
    });
  });
  return entries;
}

// runs(columns, rows) lays a grid over the triangle; inCells(point) measures in coarse cells.
template <class Runs, class InCells>
SamplePattern BuildPattern(const SampleGrid& grid, const Triangle2& triangle, Runs runs,
                           InCells inCells) {
  const auto own = [&](int column, int row, Point2) { return row * grid.columns + column; };
  const auto containing = [&](int, int, Point2 point) {
    const Point2 at = inCells(point);
    return own(std::clamp(TruncToInt(at.x), 0, grid.columns - 1),
               std::clamp(TruncToInt(at.y), 0, grid.rows - 1), point);
  };
  const auto [columns, rows] = runs(grid.columns, grid.rows);
  const auto [fineColumns, fineRows] = runs(grid.columns + grid.extra, grid.rows + grid.extra);
  return {PointsInside(triangle, columns, rows, own),
          PointsInside(triangle, fineColumns, fineRows, containing)};
}

}  // namespace

Barycentric BarycentricWeights(const Triangle2& triangle, Point2 p) {
  const Point2 ab = triangle[1] - triangle[0], ac = triangle[2] - triangle[0], ap = p - triangle[0];
  const float area = ab.x * ac.y - ab.y * ac.x;
  if (area == 0) return {-1, 1, 1};
  const float w1 = (ap.x * ac.y - ap.y * ac.x) / area, w2 = (ap.y * ab.x - ap.x * ab.y) / area;
  return {1 - w1 - w2, w1, w2};
}

void UVRange::Add(Point2 p) {
  low = {std::min(low.x, p.x), std::min(low.y, p.y)};
  high = {std::max(high.x, p.x), std::max(high.y, p.y)};
}

SamplePattern BuildFacePattern(const SampleGrid& grid) {
  return BuildPattern(
      grid, kReferenceTriangle,
      [](int columns, int rows) { return std::pair(UnitRun(columns), UnitRun(rows)); },
      [&](Point2 p) {
        return Point2{p.x * grid.columns, p.y * grid.rows};
      });
}

SamplePattern BuildUVPattern(const SampleGrid& grid, const UVRange& range, const Triangle2& face) {
  const Point2 size = range.high - range.low;
  if (!(size.x > 0 && size.y > 0)) return {};
  const auto& [a, b, c] = face;
  const auto us = std::minmax({a.x, b.x, c.x}), vs = std::minmax({a.y, b.y, c.y});
  const auto runs = [&](int columns, int rows) {
    return std::pair(FaceRun(columns, range.low.x, range.high.x, us),
                     FaceRun(rows, range.low.y, range.high.y, vs));
  };
  const auto inCells = [&](Point2 p) {
    const Point2 offset = p - range.low;
    return Point2{offset.x / (size.x / grid.columns), offset.y / (size.y / grid.rows)};
  };
  return BuildPattern(grid, face, runs, inCells);
}

}  // namespace glintfx
