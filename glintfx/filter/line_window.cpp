/*
 * Holds five rows of the field in memory and slides them down one row per step, so a stage can
 * overwrite the image row by row and still see the old pixels two rows either way.
 */
#include "glintfx/filter/line_window.h"

#include <algorithm>

namespace glintfx {
namespace {

constexpr std::uint16_t kOpaque = 65535;

// Lopsided, but existing scenes were lit with this order.
constexpr IPoint2 kSearchOrder[] = {{-2, 0}, {1, 0}, {0, -1}, {0, 1}, {-2, -1}, {1, -1},
                                    {-2, 1}, {1, 1}, {-1, 0}, {2, 0}, {0, -2},  {0, 2}};

}  // namespace

LineWindow::LineWindow(const Bitmap& image, const Field& field) : image_(image), field_(field) {
  for (auto& line : lines_) line.resize(image.Width());
}

bool LineWindow::Read(int row, std::span<BMM_Color_64> line) const {
  // For 480 lines, firstLine 1 and lineStep 2 this is 478 / 2 = 239. Rows beyond either end repeat
  // the nearest real one.
  const int lastRow = (image_.Height() - 1 - field_.firstLine) / field_.lineStep;
  return image_.GetPixels(0, field_.Line(std::clamp(row, 0, lastRow)), line);
}

bool LineWindow::MoveTo(int row) {
  if (row > 0) {
    // The oldest buffer goes to the back and is refilled, so each step reads just one row.
    std::ranges::rotate(lines_, lines_.begin() + 1);
    return Read(row + kReach, lines_.back());
  }
  for (int offset = -kReach; offset <= kReach; ++offset) {
    if (!Read(offset, lines_[kReach + offset])) return false;
  }
  return true;
}

BMM_Color_64 LineWindow::Foreground(int x) const {
  const BMM_Color_64 own = Middle()[x];
  if (own.a == 0 || own.a == kOpaque) return own;
  for (const IPoint2 offset : kSearchOrder) {
    const auto other = lines_[kReach + offset.y][std::clamp(x + offset.x, 0, image_.Width() - 1)];
    if (other.a == kOpaque) return other;
  }
  return own;
}

}  // namespace glintfx
