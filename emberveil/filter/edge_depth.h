// A guess at what lies behind the front object of an anti-aliased pixel, for when no depth was
// captured there.
#pragma once

#include <cstdint>
#include <span>

namespace emberveil {

constexpr bool IsPartlyCovered(std::uint8_t coverage) { return coverage > 0 && coverage < 255; }

// Two channels of a picture, row by row.
struct DepthAndCoverage {
  int width, height;
  std::span<const float> depth;
  std::span<const std::uint8_t> coverage;

  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

// Walks the way that coverage falls, along the row if it can and else along the column, to the
// first pixel that is no edge.
float DepthBehindEdge(const DepthAndCoverage& picture, int x, int y);

}  // namespace emberveil
