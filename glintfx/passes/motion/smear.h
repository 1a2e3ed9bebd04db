// The digital line along which the pixels of a moving object are averaged.
#pragma once

#include <vector>

#include "glintfx/namespace.h"
#include "glintfx/passes/runs.h"
#include "host/sdk/math.h"

namespace glintfx {

// The window that the line crosses from corner to corner. Both extents are odd.
struct SmearShape {
  int columns = 1, rows = 1;
  bool falls = true;  // It runs from top left to bottom right.

  // From a motion in pixels, which is shortened until it fits the picture. A field samples every
  // second row of the window from its top, so there the window reaches an even number of lines to
  // each side: its rows are then the field's own.
  static SmearShape Of(Point2 motion, int width, int height, int lineStep = 1);
  auto operator<=>(const SmearShape&) const = default;
};

// The line as one stretch of samples for each row, relative to the pixel at its middle.
struct Smear {
  struct Stretch {
    int row;
    Span columns;
  };

  // A field samples only every second row of the window.
  Smear(SmearShape shape, int lineStep);

  std::vector<Stretch> stretches;
  int samples = 0;
};

}  // namespace glintfx
