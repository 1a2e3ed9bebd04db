/*
 * Turns a motion in pixels into an odd-sized window, then walks the digital line across it and
 * gathers the samples into one stretch per row, relative to the middle.
 */
#include "glintfx/passes/motion/smear.h"

#include <cmath>

#include "glintfx/base/digital_line.h"

namespace glintfx {
namespace {

// An object in the plane of the eye moves infinitely far, or by no number at all.
double Finite(float pixels) {
  constexpr double kFarthest = 1e30;
  return std::isnan(pixels) ? 0 : std::clamp<double>(pixels, -kFarthest, kFarthest);
}

}  // namespace

SmearShape SmearShape::Of(Point2 motion, int width, int height, int lineStep) {
  const double dx = Finite(motion.x), dy = Finite(motion.y);
  // One divisor of at least 1 for both axes shortens the motion but keeps its direction.
  const double excess = std::max({1.0, std::abs(dx) / width, std::abs(dy) / height});
  const int across = TruncToInt(dx / excess), down = TruncToInt(dy / excess);
  const int rows = std::abs(down) | 1;
  // With lineStep 2, a motion of 6 down gives 7 rows, reaching 3 each way, so they grow to 9,
  // reaching 4.
  return {std::abs(across) | 1, rows + (rows / 2 % lineStep == 0 ? 0 : 2),
          (across < 0) == (down < 0)};
}

Smear::Smear(SmearShape shape, int lineStep) {
  for (const IPoint2 at : DigitalLine(shape.columns, shape.rows, shape.falls)) {
    if (at.y % lineStep != 0) continue;
    const int row = at.y - shape.rows / 2, x = at.x - shape.columns / 2;
    if (stretches.empty() || stretches.back().row != row) stretches.push_back({row, {}});
    Span& columns = stretches.back().columns;
    columns = Hull(columns, {x, x + 1});
    ++samples;
  }
}

}  // namespace glintfx
