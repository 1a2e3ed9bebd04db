// The motion blur of a flare: each pixel becomes the mean along a straight path through it. One
// smear serves all sources in turn.
#pragma once

#include <functional>
#include <vector>

#include "glintfx/flare/render/color_row.h"
#include "glintfx/flare/render/flare_view.h"

namespace glintfx {

// How far the path of a motion leads to each side. An even length is rounded up to an odd one. A
// field takes every second line of the path from its top, so there the path reaches an even number
// of lines up and down: the lines that it takes are then the field's own.
constexpr IPoint2 SmearReach(IPoint2 motion, int lineStep) {
  const int down = std::max(motion.y, -motion.y) / 2;
  return {std::max(motion.x, -motion.x) / 2, down + down % lineStep};
}

class MotionSmear {
 public:
  using Painter = std::function<void(int y, ColorRow& row)>;

  explicit MotionSmear(const FlareView& view) : view_(view) {}

  // The painter draws the sharp lines. The motion is no larger than the picture, and may be none.
  void Begin(IPoint2 motion, Painter painter);
  // Asked from the top down, it draws each sharp line once.
  void Draw(int y, ColorRow& row);

 private:
  struct SharpLine {
    int y;
    ColorRow row;
  };

  void TracePath(IPoint2 motion);
  const ColorRow& Sharp(int y);

  FlareView view_;
  Painter painter_;
  std::vector<IPoint2> path_;
  // The first slots_ of them hold the lines that the path crosses.
  std::vector<SharpLine> ring_;
  int slots_ = 0;
};

}  // namespace glintfx
