/*
 * Checks conversion between RGB and HSV, with the hue counted in sixths of the circle from 0 to
 * below 6.
 */
#include "common/hsv.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(Hsv, ConvertsBothWaysInEverySixthOfTheCircle) {
  const std::pair<Color, Hsv> cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{0.3f, 0.3f, 0.3f}, {0, 0, 0.3f}},
      {{2, 1.25f, 1}, {0.25f, 0.5f, 2}},
      {{0.75f, 1, 0}, {1.25f, 1, 1}},
      {{0, 1, 0.25f}, {2.25f, 1, 1}},
      {{0, 0.75f, 1}, {3.25f, 1, 1}},
      {{0.25f, 0, 1}, {4.25f, 1, 1}},
      {{1, 0, 1}, {5, 1, 1}},
      {{1, 0, 0.75f}, {5.25f, 1, 1}},
  };
  // Compared exactly, both ways. For {2, 1.25, 1} the spread is 1, so s = 1 / 2 and h = (1.25 - 1)
  // / 1 = 0.25.
  for (const auto& [rgb, hsv] : cases) {
    SCOPED_TRACE(hsv.h);
    EXPECT_EQ(RGBtoHSV(rgb).h, hsv.h);
    EXPECT_EQ(RGBtoHSV(rgb).s, hsv.s);
    EXPECT_EQ(RGBtoHSV(rgb).v, hsv.v);
    EXPECT_EQ(HSVtoRGB(hsv), rgb);
  }
}

TEST(Hsv, HueStaysBelowTheFullCircle) {
  // In float, 6 - 1e-9 rounds to 6 itself, so a plain wrap would leave the range.
  EXPECT_LT(RGBtoHSV({1, 0, 1e-9f}).h, 6);
  EXPECT_LT(WrapHue(-1e-9f), 6);
  EXPECT_EQ(WrapHue(-7), 5);

  // A hue of 6 is out of range, and the output colour must keep its old value.
  Color untouched{1, 2, 3};
  HSVtoRGB(untouched, {6, 1, 1});
  EXPECT_EQ(untouched, (Color{1, 2, 3}));
}

}  // namespace
}  // namespace common
