// Stretches of neighbouring pixels in one row. The passes work a run at a time, so that their inner
// loops go over contiguous memory and their cost follows the objects rather than the picture.
#pragma once

#include <algorithm>
#include <span>

#include "glintfx/base/span.h"

namespace glintfx {

// Visits each longest run of columns for which the test holds, from left to right.
template <class Test, class Visit>
void ForEachRun(Span columns, Test test, Visit visit) {
  for (int x = columns.begin; x < columns.end; ++x) {
    if (!test(x)) continue;
    const int begin = x;
    while (x + 1 < columns.end && test(x + 1)) ++x;
    visit(Span{begin, x + 1});
    ++x;
  }
}

// The columns outside which a line of ids does not hold this one; it may be a little too wide.
template <class Id>
Span BoundsOf(int id, std::span<const Id> line) {
  // Searching a block without stopping early is vectorised.
  constexpr int kBlock = 64;
  const Id wanted = static_cast<Id>(id);
  const int width = static_cast<int>(line.size());
  Span bounds;
  for (int begin = 0; wanted == id && begin < width; begin += kBlock) {
    const Span block{begin, std::min(begin + kBlock, width)};
    Id found = 0;
    for (int x = block.begin; x < block.end; ++x) found |= line[x] == wanted ? 1 : 0;
    if (found) bounds = Hull(bounds, block);
  }
  return bounds;
}

}  // namespace glintfx
