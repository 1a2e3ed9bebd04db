#include "glintfx/filter/range_atmospheric.h"

#include <gtest/gtest.h>

#include "glintfx/filter/hermite.h"

namespace glintfx {
namespace {

struct Ranges : ShadeContext {
  float CamNearRange() const override { return 12; }
  float CamFarRange() const override { return 345; }
};

// Only a render that has begun gives the post effects its ranges, and the picture shows nothing of
// the effect.
TEST(RangeAtmospheric, NotesTheCameraRangesOnceARenderHasBegun) {
  const float savedNear = gAtmosCamNear, savedFar = gAtmosCamFar;
  gAtmosCamNear = 1;
  gAtmosCamFar = 2;
  NVKAtmos atmos;
  Ranges sc;
  Color color{0.25f, 0.5f, 0.75f}, trans{0.1f, 0.2f, 0.3f};
  atmos.Shade(sc, {}, {0, 0, -10}, color, trans, false);
  EXPECT_EQ(gAtmosCamNear, 1);
  EXPECT_EQ(gAtmosCamFar, 2);

  EXPECT_EQ(atmos.RenderBegin(0), 0);
  atmos.Shade(sc, {}, {0, 0, -10}, color, trans, false);
  EXPECT_EQ(gAtmosCamNear, 12);
  EXPECT_EQ(gAtmosCamFar, 345);
  EXPECT_EQ(color, (Color{0.25f, 0.5f, 0.75f}));
  EXPECT_EQ(trans, (Color{0.1f, 0.2f, 0.3f}));
  gAtmosCamNear = savedNear;
  gAtmosCamFar = savedFar;
}

TEST(Hermite, FollowsItsEndsAndSlopes) {
  const struct {
    HermiteKnot from, to;
    float x, y;
  } cases[] = {
      {{0, 1, 0}, {1, 0, 0}, 0, 1},
      {{0, 1, 0}, {1, 0, 0}, 0.5f, 0.5f},
      {{0, 1, 0}, {1, 0, 0}, 1, 0},
      {{2, 0, 1}, {4, 1, 1}, 3, 0.5f},
      // The slopes are per segment, not per unit of x.
      {{2, 0, 1}, {4, 0, 0}, 3, 0.125f},
      {{0, 0, 0}, {1, 0, 1}, 0.5f, -0.125f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(HermiteInterpolate(c.from, c.to, c.x), c.y) << c.x;
  }
}

}  // namespace
}  // namespace glintfx
