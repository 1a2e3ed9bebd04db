/*
 * Checks that conversion to an integer channel cuts fractions off instead of rounding, and that
 * inputs out of range, infinite or NaN end on a bound.
 */
#include "common/channel.h"

#include <gtest/gtest.h>

#include <limits>

namespace common {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(TruncatedChannel, TakesTheLevelBelowAndHoldsToTheChannel) {
  const struct {
    float value;
    std::uint16_t word;
    std::uint8_t byte;
  } cases[] = {
      {0, 0, 0},
      {0.5f, 32767, 127},       // 32767.5 and 127.5 go down.
      {1 - 1e-6f, 65534, 254},  // Just below full is one step below it.
      {1, 65535, 255},
      {1.5f, 65535, 255},
      {-0.25f, 0, 0},
      {kInfinity, 65535, 255},
      {-kInfinity, 0, 0},
      {kNaN, 0, 0},
  };
  for (const auto& c : cases) {
    // Rounding would show here: 1 - 1e-6 scales to about 65534.93, which must give 65534.
    EXPECT_EQ(TruncatedChannel(c.value), c.word) << c.value;
    EXPECT_EQ(TruncatedChannel<std::uint8_t>(c.value), c.byte) << c.value;
  }
}

// The input is already on the channel's scale, so only the cut and the bounds apply: 70000 stops
// at 65535.
TEST(TruncatedLevel, CutsALevelToAWholeStepOfTheChannel) {
  EXPECT_EQ(TruncatedLevel(1234.99f), 1234);
  EXPECT_EQ(TruncatedLevel(70000), 65535);
  EXPECT_EQ(TruncatedLevel(-3), 0);
  EXPECT_EQ(TruncatedLevel(kNaN), 0);
}

}  // namespace
}  // namespace common
