/*
 * Checks the matrix, noise and random functions against values worked out by hand and against
 * statistical bounds. Points are row vectors, so in a product the leftmost matrix acts first.
 */
#include "host/sdk/math.h"

#include <gtest/gtest.h>

#include <set>

#include "host/sdk/noise.h"

namespace host {
namespace {

void ExpectNear(Point3 actual, Point3 expected) { EXPECT_LT(Length(actual - expected), 1e-4f); }

TEST(Matrix, TurnsAnticlockwiseAboutXThenYThenZ) {
  const float quarter = kPi / 2;
  ExpectNear(Point3{1, 0, 0} * RotAngleAxisMatrix({0, 0, 1}, quarter), {0, 1, 0});
  ExpectNear(Point3{0, 1, 0} * EulerMatrix({quarter, 0, 0}), {0, 0, 1});
  ExpectNear(Point3{0, 1, 0} * EulerMatrix({quarter, quarter, 0}), {1, 0, 0});
  // The y axis goes to z about x, then to x about y, then back to y about z; another order would
  // end elsewhere.
  ExpectNear(Point3{0, 1, 0} * EulerMatrix({quarter, quarter, quarter}), {0, 1, 0});
}

TEST(Matrix, InverseUndoesAShearedMirrorAndIsFiniteForAFlatMap) {
  const Matrix3 m({2, 1, 0}, {0, -3, 1}, {1, 0, 4}, {5, -6, 7});
  ExpectNear(Point3{1, 2, 3} * m * Inverse(m), {1, 2, 3});
  EXPECT_EQ((Point3{1, 2, 3} * Inverse(ScaleMatrix({1, 0, 1}))), Point3{});
}

TEST(Matrix, LookAtKeepsWorldZUpAndCopesWithLookingStraightDown) {
  // The matrix leads from view to world, and the view looks along its own -z: a point 3 ahead of
  // an eye at y = -10 lands at y = -7.
  ExpectNear(Point3{1, 2, -3} * LookAtMatrix({0, -10, 0}, {}), {1, -7, 2});
  ExpectNear(Point3{1, 2, -3} * LookAtMatrix({0, 0, 10}, {}), {1, 2, 7});
}

TEST(Noise, IsSmoothCentredAndVariesAlongAllFourAxes) {
  for (int axis = 0; axis < 4; ++axis) {
    double sum = 0, squares = 0;
    float previous = 0;
    constexpr int kSteps = 20000;
    for (int i = 0; i < kSteps; ++i) {
      float at[4] = {0.3f, -1.6f, 2.45f, 0.7f};
      at[axis] = static_cast<float>(i - kSteps / 2) * 0.01f;
      const float n = noise4({at[0], at[1], at[2]}, at[3]);
      ASSERT_TRUE(i == 0 || std::abs(n - previous) < 0.04f) << axis << " " << at[axis];
      previous = n;
      sum += n;
      squares += n * n;
    }
    EXPECT_NEAR(sum / kSteps, 0, 0.06);
    // A noise that ignored this axis would be constant here, and its root mean square would equal
    // its mean, which can't satisfy both bounds.
    EXPECT_NEAR(std::sqrt(squares / kSteps), 0.3, 0.12);
  }
  EXPECT_TRUE(std::isfinite(noise4({1e30f, -INFINITY, NAN}, 0.5f)));
}

TEST(Noise, PermIsAPermutationOfTheLowByte) {
  std::set<int> seen;
  for (int i = -256; i < 256; ++i) seen.insert(Perm(i));
  EXPECT_EQ(seen.size(), 256u);
}

TEST(Random, FollowsTheLinearCongruence) {
  host::srand(1);
  for (const int expected : {41, 18467, 6334}) EXPECT_EQ(host::rand(), expected);
}

}  // namespace
}  // namespace host
