#include "glintfx/base/digital_line.h"

#include <algorithm>

namespace glintfx {

// The error term is kept in whole numbers, twice the distance from the true line in minor steps,
// so that a tie always goes the same way.
std::vector<IPoint2> DigitalLine(int columns, int rows, bool falls) {
  const bool wide = columns >= rows;
  const int major = std::max(columns, rows) - 1, minor = std::min(columns, rows) - 1;
  std::vector<IPoint2> line;
  line.reserve(major + 1);
  int error = 2 * minor - major;
  for (int along = 0, aside = 0; along <= major; ++along) {
    const int other = falls ? aside : minor - aside;
    line.push_back(wide ? IPoint2{along, other} : IPoint2{other, along});
    if (error > 0) {
      ++aside;
      error -= 2 * major;
    }
    error += 2 * minor;
  }
  return line;
}

}  // namespace glintfx
