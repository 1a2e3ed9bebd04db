/*
 * Sweeps the fast single-precision functions against the standard library in double precision,
 * then feeds them huge, infinite and NaN arguments, where they must merely stay finite or bounded.
 */
#include "common/simd_math.h"

#include <gtest/gtest.h>

#include <limits>

namespace common {
namespace {

TEST(SimdMath, AgreesWithTheLibrary) {
  // Dividing makes the tolerance relative, as the results run from about 1e-38 to 1e38.
  for (float x = -86.9f; x < 88; x += 0.0137f)
    ASSERT_NEAR(FastExp(x) / std::exp(double{x}), 1, 3e-7) << x;
  for (float x = -1e4f; x < 1e4f; x += 0.317f) {
    ASSERT_NEAR(FastSin(x), std::sin(double{x}), 3e-7) << x;
    ASSERT_NEAR(FastCos(x), std::cos(double{x}), 3e-7) << x;
    ASSERT_EQ(FastFloor(x), std::floor(x)) << x;
  }
  EXPECT_EQ(FastExp(0), 1);
  // The true value, about 4e-44, is below the smallest normal float, so it must become exactly
  // zero.
  EXPECT_EQ(FastExp(-100), 0);
}

TEST(SimdMath, IsFiniteForEveryArgument) {
  using Limits = std::numeric_limits<float>;
  for (float size : {1e5f, 3e6f, 1e9f, 1e30f, Limits::infinity(), Limits::quiet_NaN()}) {
    for (float x : {size, -size}) {
      EXPECT_TRUE(std::isfinite(FastExp(x))) << x;
      EXPECT_TRUE(std::isfinite(FastFloor(x))) << x;
      EXPECT_LE(std::abs(FastSin(x)), 1.000001f) << x;
      EXPECT_LE(std::abs(FastCos(x)), 1.000001f) << x;
    }
  }
}

}  // namespace
}  // namespace common
