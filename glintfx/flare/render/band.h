// Some consecutive lines of a field, which are drawn together.
#pragma once

#include "glintfx/base/span.h"

namespace glintfx {

struct Band {
  int firstLine = 0, lineStep = 1, rows = 0;

  int Line(int row) const { return firstLine + row * lineStep; }
  int Row(int y) const { return (y - firstLine) / lineStep; }
  Span Lines() const { return {firstLine, Line(rows)}; }
  Band Widened(int by) const { return {Line(-by), lineStep, rows + 2 * by}; }
  // Its part inside these lines.
  Band Within(Span lines) const {
    const auto rowsBefore = [this](int y) { return std::clamp(Row(y + lineStep - 1), 0, rows); };
    const int first = rowsBefore(lines.begin);
    return {Line(first), lineStep, std::max(rowsBefore(lines.end) - first, 0)};
  }
};

}  // namespace glintfx
