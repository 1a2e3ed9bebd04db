#include "glintfx/filter/range_atmospheric.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace glintfx
