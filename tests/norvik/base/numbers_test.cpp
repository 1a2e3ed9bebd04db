/*
 * Checks the numeric base: fractal noise, two random sequences and a Hermite spline. The noise is
 * compared with fixed values, with sums built from noise4, and between its single and its
 * many-point forms. The random tests pin exact sequences, one of them held in state that the whole
 * process shares.
 */
#include <gtest/gtest.h>

#include <bit>

#include "host/sdk/noise.h"
#include "norvik/base/noise.h"
#include "norvik/base/random.h"
#include "norvik/base/spline.h"

namespace norvik {
namespace {

constexpr Point3 kPoint{0.7f, -1.3f, 2.1f};
constexpr float kPhase = 0.9f, kRadius = 1.6f;

// The expected values were worked out apart from this code, in double precision.
TEST(Noise, SumsTwoAndAHalfOctaves) {
  EXPECT_NEAR(ElectricNoise(kPoint, kPhase, 2.5f, kRadius), 1.160046, 1e-5);
  EXPECT_NEAR(ElectricNoise3D(kPoint, kPhase, 2.5f), 0.625591, 1e-5);
  EXPECT_NEAR(GasousNoise(kPoint, kPhase, 2.5f, kRadius), 0.964246, 1e-5);
  EXPECT_NEAR(GasousNoise3D(kPoint, kPhase, 2.5f), 1.208457, 1e-5);
  EXPECT_NEAR(FlareGasousNoise(kPoint, kPhase, 2.5f, kRadius), 1.026619, 1e-5);
  // Levels below zero leave no octave to sum.
  EXPECT_EQ(FlareGasousNoise(kPoint, kPhase, -0.5f, kRadius), 0);
}

// At 1.5 levels the second octave has amplitude 1/2 and counts half, hence the division by 4.
// Inverted, a sum of 0.3 gives -0.3 for fire but 0.2 for flares, and a sum of 0.8 gives -0.5 and
// 0.
TEST(Noise, FireDiffersForFlaresInItsLastOctaveAndItsInversion) {
  for (float phase = 0; phase < 5; phase += 0.3f) {
    const float full = noise4(kPoint, phase), last = noise4(kPoint * 2, phase) / 4;
    EXPECT_FLOAT_EQ(FireNoise3D(kPoint, phase, 1.5f), full + last);
    EXPECT_FLOAT_EQ(FireNoise3D(kPoint, phase, 1.5f, true), -std::min(full + last, 0.5f));
    const float flare = full + std::abs(last);
    EXPECT_FLOAT_EQ(FlareFireNoise3D(kPoint, phase, 1.5f), flare);
    EXPECT_FLOAT_EQ(FlareFireNoise3D(kPoint, phase, 1.5f, true), std::max(0.5f - flare, 0.f));
  }
}

TEST(Noise, ManyPointsAtOnceGiveWhatEachGivesAloneWithAnyLevels) {
  std::vector<Point3> points;
  // An odd count leaves a remainder for a batch of any even width, and the factors run from -9 to
  // 16.9, through both signs.
  for (int i = 0; i < 71; ++i) points.push_back(kPoint * (i * 0.37f - 9));
  std::vector<float> gas(points.size()), electric(points.size());
  for (const float levels : {0.f, 0.5f, 3.f, 5.7f, 200.f, 1e30f}) {
    GasousNoise3D(points, kPhase, levels, gas);
    ElectricNoise3D(points, kPhase, levels, electric);
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(gas[i], GasousNoise3D(points[i], kPhase, levels), 2e-4) << levels;
      EXPECT_NEAR(electric[i], ElectricNoise3D(points[i], kPhase, levels), 2e-4) << levels;
    }
  }
}

// Doubling 3e38 for the next octave already passes the largest float. A NaN fails the comparison
// below too, so the bound also shows that none comes out.
TEST(Noise, StaysInRangeWhereItsArgumentsOverflow) {
  const Point3 far[] = {{3e38f, -1e30f, 1e9f}};
  float many[1];
  GasousNoise3D(far, 1e30f, 1e30f, many);
  for (const float n : {many[0], GasousNoise3D(far[0], 1e30f, 1e30f),
                        ElectricNoise3D(far[0], 0, 500), FireNoise3D(far[0], 0, 500)}) {
    EXPECT_LE(std::abs(n), 4);
  }
}

// Any other rounding is far off by the fourth value.
TEST(Random, KeepsBothSequences) {
  // The library's sequence starts where it always has, from the float whose bits are 0x3F43E66B.
  const float seed = std::bit_cast<float>(0x3F43E66Bu);
  CRandom single(seed);
  for (const float value : {0.844696045f, 0.472503662f, 0.961944580f, 0.0916748047f}) {
    EXPECT_EQ(single.Rand(), value);
    // Rand draws from shared state, so it keeps step with the fresh generator only if nothing in
    // the process has drawn before. InitRand then starts it over.
    EXPECT_EQ(Rand(), value);
  }
  InitRand(seed);
  EXPECT_EQ(Rand(), 0.844696045f);
  FlareRandom flare(0.3f);
  for (const double value : {0.9589850, 0.8392105, 0.1510096, 0.9067425})
    EXPECT_NEAR(flare.Rand(), value, 1e-6);
  // The fraction keeps its sign: -0.25, not 0.75.
  EXPECT_EQ(Frac(-1.25f), -0.25f);
}

// The seeds lie far outside 0 to 1, and every draw, from the first on, must be in range with 1
// itself excluded.
TEST(Random, BringsALargeFlareSeedBackIntoTheUnitRange) {
  for (const float seed : {78.f, 32767.f, 1e30f}) {
    FlareRandom random(seed);
    for (int i = 0; i < 50; ++i) {
      const float value = random.Rand();
      ASSERT_TRUE(value >= 0 && value < 1) << seed;
    }
  }
}

// At x = 3 between 2 and 6, t is 1/4 and 3t² - 2t³ is 5/32 of the rise of 2. At the middle, each
// tangent counts 1/8, the second with its sign turned, so 4 and -2 add 4/8 and 2/8.
TEST(Spline, IsTheHermiteCubicWithUnscaledTangents) {
  EXPECT_FLOAT_EQ(spline({2, 1}, {6, 3}, 3), 1 + 2 * 5 / 32.f);
  EXPECT_FLOAT_EQ(spline({2, 1}, 4, {6, 3}, -2, 4), 2 + 4 / 8.f + 2 / 8.f);
  EXPECT_FLOAT_EQ(spline({2, 1}, 4, {6, 3}, -2, 6), 3);
}

TEST(Spline, FollowsItsEndsAndSlopes) {
  const struct {
    Point2 from;
    float fromSlope;
    Point2 to;
    float toSlope, x, y;
  } cases[] = {
      {{0, 1}, 0, {1, 0}, 0, 0, 1},
      {{0, 1}, 0, {1, 0}, 0, 0.5f, 0.5f},
      {{0, 1}, 0, {1, 0}, 0, 1, 0},
      {{2, 0}, 1, {4, 1}, 1, 3, 0.5f},
      // The slopes are per segment, not per unit of x.
      {{2, 0}, 1, {4, 0}, 0, 3, 0.125f},
      {{0, 0}, 0, {1, 0}, 1, 0.5f, -0.125f},
  };
  // The fifth case tells the two readings of a slope apart: at the middle, 1 per segment gives
  // 1/8, while 1 per unit of x over a segment 2 long would give 1/4.
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(spline(c.from, c.fromSlope, c.to, c.toSlope, c.x), c.y) << c.x;
  }
}

}  // namespace
}  // namespace norvik
