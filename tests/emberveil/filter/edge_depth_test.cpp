/*
 * Checks which depth DepthBehindEdge picks for the middle one of five pixels, given their
 * coverage.
 */
#include "emberveil/filter/edge_depth.h"

#include <gtest/gtest.h>

#include <array>

namespace emberveil {
namespace {

TEST(DepthBehindEdge, FollowsFallingCoverageAlongARowOrAColumn) {
  // Each depth equals its index, so the expected value names the pixel chosen. In {0, 200, 128,
  // 40, 255} coverage falls to 40 and the walk ends at index 4.
  constexpr float kDepth[] = {0, 1, 2, 3, 4};
  const struct {
    std::array<std::uint8_t, 5> coverage;
    float behindTheMiddle;
  } kCases[] = {
      {{0, 40, 128, 255, 255}, 0}, {{10, 40, 128, 0, 0}, 2},  // Reaches the border on an edge.
      {{0, 255, 128, 0, 0}, 1},    {{0, 200, 128, 40, 255}, 4},
      {{0, 200, 128, 40, 10}, 2},  {{0, 255, 128, 255, 0}, 2},
  };
  for (const auto& [coverage, expected] : kCases) {
    EXPECT_EQ(DepthBehindEdge({5, 1, kDepth, coverage}, 2, 0), expected);
    EXPECT_EQ(DepthBehindEdge({1, 5, kDepth, coverage}, 0, 2), expected);
  }
}

}  // namespace
}  // namespace emberveil
