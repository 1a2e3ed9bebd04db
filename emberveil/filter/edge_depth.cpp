/*
 * Guesses a depth for an edge pixel with the help of its neighbours' coverage. DepthBehindEdge
 * searches the row first, then the column, and falls back on the pixel's own depth when neither
 * gives an answer.
 */
#include "emberveil/filter/edge_depth.h"

#include <optional>

namespace emberveil {
namespace {

class Surroundings {
 public:
  Surroundings(const DepthAndCoverage& picture, int x, int y) : picture_(picture), x_(x), y_(y) {}

  // Looks both ways along the row or the column that (dx, dy) steps through.
  std::optional<float> Search(int dx, int dy) const {
    const int own = Coverage(0, 0), before = Coverage(-dx, -dy), after = Coverage(dx, dy);
    // With coverages 0, 100, 200 and this pixel the 200, the walk passes the 100 and takes the
    // depth at the 0.
    if (before < own) return Walk(-dx, -dy);
    if (after >= own) return std::nullopt;
    return before == kCovered ? Depth(-dx, -dy) : Walk(dx, dy);
  }

  float Depth(int dx, int dy) const { return picture_.depth[picture_.Index(x_ + dx, y_ + dy)]; }

 private:
  static constexpr int kCovered = 255;

  bool Contains(int dx, int dy) const {
    return x_ + dx >= 0 && x_ + dx < picture_.width && y_ + dy >= 0 && y_ + dy < picture_.height;
  }

  // Outside the picture, the pixel's own.
  std::uint8_t Coverage(int dx, int dy) const {
    // A missing neighbour thus never counts as less covered, so no search sets off across the
    // border.
    return picture_
        .coverage[Contains(dx, dy) ? picture_.Index(x_ + dx, y_ + dy) : picture_.Index(x_, y_)];
  }

  float Walk(int dx, int dy) const {
    for (int n = 1; Contains(n * dx, n * dy); ++n) {
      if (!IsPartlyCovered(Coverage(n * dx, n * dy))) return Depth(n * dx, n * dy);
    }
    // The border came before any pixel that is not partly covered.
    return Depth(0, 0);
  }

  const DepthAndCoverage& picture_;
  int x_, y_;
};

}  // namespace

float DepthBehindEdge(const DepthAndCoverage& picture, int x, int y) {
  const Surroundings around(picture, x, y);
  if (const std::optional<float> alongRow = around.Search(1, 0)) return *alongRow;
  return around.Search(0, 1).value_or(around.Depth(0, 0));
}

}  // namespace emberveil
