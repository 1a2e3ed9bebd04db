// Five neighbouring rows of a field as they were before a stage changed them. The alpha-mask modes
// look here for the colour of the object that partly covers a pixel, to put an effect behind it.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "glintfx/filter/stage.h"

namespace glintfx {

class LineWindow {
 public:
  LineWindow(const Bitmap& image, const Field& field);

  // Call it for every row in order, before that row is written. False when a read fails.
  bool MoveTo(int row);

  std::span<const BMM_Color_64> Middle() const { return lines_[kReach]; }
  // For a partly covered pixel of the middle row, an opaque one close by if there is one;
  // otherwise the pixel itself.
  BMM_Color_64 Foreground(int x) const;

 private:
  static constexpr int kReach = 2;

  bool Read(int row, std::span<BMM_Color_64> line) const;

  const Bitmap& image_;
  Field field_;
  std::array<std::vector<BMM_Color_64>, 2 * kReach + 1> lines_;
};

}  // namespace glintfx
