// A range of columns or lines. An effect covers little of most lines, so all its drawing is
// confined to spans.
#pragma once

#include <algorithm>
#include <cmath>

#include "common/simd_math.h"
#include "glintfx/namespace.h"

namespace glintfx {

// Spans that start and end on a multiple of this leave a vectorised loop no scalar remainder.
inline constexpr int kLanes = 4;

struct Span {
  int begin = 0, end = 0;

  // The whole numbers from low to high that lie inside this span, which must not be negative. The
  // bounds may be anything, NaN too.
  Span Between(float low, float high) const {
    const float first = static_cast<float>(begin), last = static_cast<float>(end);
    const float from = common::Clamp(low, first, last);
    const int below = static_cast<int>(from);
    return {below + (static_cast<float>(below) < from),
            static_cast<int>(common::Clamp(high + 1, first, last))};
  }
  // Those within reach of a centre, and one more on each side against rounding.
  Span Around(float center, float reach) const {
    return reach >= 0 ? Between(center - reach - 1, center + reach + 1) : Span{};
  }

  constexpr bool Empty() const { return end <= begin; }
  constexpr int Length() const { return end - begin; }
  constexpr bool Contains(int i) const { return i >= begin && i < end; }
  constexpr Span Shifted(int by) const { return {begin + by, end + by}; }
  constexpr Span Widened(int by) const { return Empty() ? Span{} : Span{begin - by, end + by}; }
  constexpr Span WholeLanes() const {
    return Empty() ? Span{} : Span{begin & -kLanes, (end + kLanes - 1) & -kLanes};
  }
};

constexpr Span Intersection(Span a, Span b) {
  return {std::max(a.begin, b.begin), std::min(a.end, b.end)};
}

// The smallest span that holds both.
constexpr Span Hull(Span a, Span b) {
  if (a.Empty()) return b;
  return b.Empty() ? a : Span{std::min(a.begin, b.begin), std::max(a.end, b.end)};
}

// Half of what a line cuts out of a circle, or a negative number where it misses.
inline float HalfChord(float radius, float distance) {
  distance = std::abs(distance);
  return distance <= radius ? std::sqrt((radius - distance) * (radius + distance)) : -1;
}

// The loop of every pixel kernel. No call may read what another writes. For it to be vectorised the
// body chooses between values instead of branching, and holds its constants by value.
template <class Body>
void ForEachPixel(Span span, const Body body) {
#pragma GCC ivdep
  for (int i = span.begin; i < span.end; ++i) body(i);
}

}  // namespace glintfx
