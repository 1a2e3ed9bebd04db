#include "glintfx/passes/motion/smear.h"

#include <cmath>

namespace glintfx {
namespace {

// An object in the plane of the eye moves infinitely far, or by no number at all.
double Finite(float pixels) {
  constexpr double kFarthest = 1e30;
  return std::isnan(pixels) ? 0 : std::clamp<double>(pixels, -kFarthest, kFarthest);
}

}  // namespace

SmearShape SmearShape::Of(Point2 motion, int width, int height) {
  const double dx = Finite(motion.x), dy = Finite(motion.y);
  const double excess = std::max({1.0, std::abs(dx) / width, std::abs(dy) / height});
  const int across = TruncToInt(dx / excess), down = TruncToInt(dy / excess);
  return {std::abs(across) | 1, std::abs(down) | 1, (across < 0) == (down < 0)};
}

Smear::Smear(SmearShape shape, int lineStep) {
  const bool wide = shape.columns >= shape.rows;
  const int major = std::max(shape.columns, shape.rows) - 1;
  const int minor = std::min(shape.columns, shape.rows) - 1;
  int error = 2 * minor - major;
  for (int along = 0, aside = 0; along <= major; ++along) {
    const int other = shape.falls ? aside : minor - aside;
    const int windowRow = wide ? other : along;
    if (windowRow % lineStep == 0) {
      const int row = windowRow - shape.rows / 2, x = (wide ? along : other) - shape.columns / 2;
      if (stretches.empty() || stretches.back().row != row) stretches.push_back({row, {}});
      Span& columns = stretches.back().columns;
      columns = Hull(columns, {x, x + 1});
      ++samples;
    }
    if (error > 0) {
      ++aside;
      error -= 2 * major;
    }
    error += 2 * minor;
  }
}

}  // namespace glintfx
