/*
 * Paints parameter controls into a small device context and compares single pixels with the
 * colours expected there. The first test uses one TrackArea for both painting and hit testing, so
 * the keys that are drawn and the keys that are found must agree. The last one sends values
 * through holders, reads them back as text, and then looks for a colour swatch with text beside
 * it.
 */
#include "desktop/drawing.h"
#include "norvik/gradient/gradient.h"
#include "norvik/params/bool_control.h"
#include "norvik/params/holders.h"
#include "tests/support/ui.h"

namespace norvik {
namespace {

using desktop::Rgb;
namespace colors = desktop::colors;

// Left, top, right and bottom, which leaves two of the 20 rows of dc free above and below.
constexpr desktop::Rect kTrack{0, 2, 200, 18};

class TrackPainting : public test::UiTest {
 protected:
  desktop::DeviceContext dc{desktop::Size{200, 20}};
};

TEST_F(TrackPainting, ShowsWhereASwitchIsOnAndFindsItsKeys) {
  BOOLControl control;
  // A time t lands at 0.5 * t - 10, so 200 is at 90, while -500 and 9000 land at -260 and 4490,
  // out of sight. Each key flips the switch, so the left edge is already on because of the key at
  // -500.
  for (const TimeValue t : {-500, 100, 200, 300, 350, 9000}) control.AddNewKey(t, 0);
  control.SelectKeyByIndex(2, true);
  const TrackArea area{kTrack, kTrack, 0.5f, 10};  // The keys in sight are at 40, 90, 140 and 165.
  ASSERT_TRUE(control.PaintTrack(nullptr, dc, area, kPaintShowSelection));
  const desktop::ColorRef on = Rgb(255, 192, 192);
  const std::pair<int, desktop::ColorRef> expected[] = {{0, on},
                                                        {40, colors::kGray},
                                                        {60, colors::kMenu},
                                                        {90, colors::kWhite},
                                                        {120, on},
                                                        {152, colors::kMenu},
                                                        {190, on}};
  for (const auto& [x, color] : expected) EXPECT_EQ(dc.GetPixel(x, 10), color) << x;

  const auto hit = [&](desktop::Rect rect, unsigned flags) {
    std::vector<TrackHit> hits;
    control.HitTestTrack(hits, rect, area, flags);
    return hits;
  };
  using Hits = std::vector<TrackHit>;
  EXPECT_EQ(hit({38, 8, 142, 12}, 0), (Hits{{1}, {2}, {3}}));
  EXPECT_EQ(hit({38, 8, 142, 12}, kHitSelectedOnly), (Hits{{2}}));
  EXPECT_EQ(hit({42, 8, 200, 12}, kHitUnselectedOnly | kHitFirstOnly), (Hits{{3}}));
  // Key 0 at -260 lies within this rectangle, yet a key out of sight gives no hit.
  EXPECT_EQ(hit({-9000, 8, 30, 12}, 0), Hits{});
  EXPECT_EQ(hit({0, 0, 200, 5}, 0), Hits{});
}

TEST_F(TrackPainting, ShowsAGradientDarkenedByItsAlpha) {
  AColorGradient gradient;
  gradient.SetColor(0.f, {1, 0, 0});
  ASSERT_TRUE(gradient.PaintTrack(nullptr, dc, {kTrack, kTrack, 1, -6}, 0));
  EXPECT_EQ(dc.GetPixel(10, 2), Rgb(255, 0, 0));
  // Column 35 is midway between full red at 10 and black at 60: 255 * 0.5 = 127.5, cut to 127.
  EXPECT_EQ(dc.GetPixel(35, 17), Rgb(127, 0, 0));
  EXPECT_EQ(dc.GetPixel(60, 10), colors::kBlack);
  EXPECT_EQ(dc.GetPixel(61, 10), colors::kMenu);
}

template <class T>
std::string TextOf(const ParameterValue& value) {
  T holder;
  holder.SetValue(value);
  return holder.Text();
}

TEST_F(TrackPainting, ShowsAHoldersValueAsText) {
  EXPECT_EQ(TextOf<FloatParameter>(2.25f), "2.25");
  EXPECT_EQ(TextOf<FloatParameter>(100.f), "100.0");
  EXPECT_EQ(TextOf<IntegerParameter>(-3), "-3");
  // A negative value counts as false, so the test is not merely for non-zero.
  EXPECT_EQ(TextOf<BoolParameter>(-1), "FALSE");
  EXPECT_EQ(TextOf<BoolParameter>(2), "TRUE");
  EXPECT_EQ(TextOf<Point3Parameter>(Point3{1, -2.26f, 0}), "X: 1.0, Y: -2.3, Z: 0.0");
  EXPECT_EQ(TextOf<AColorParameter>(Color{1, 0.5f, 0}), "R: 255, G: 127, B: 0");

  AColorParameter color;
  color.SetValue(Color{1, 0.5f, 0});
  ASSERT_TRUE(color.PaintTrack(nullptr, dc, {kTrack, kTrack}, 0));
  EXPECT_EQ(dc.GetPixel(12, 10), Rgb(255, 127, 0));
  int inked = 0;
  // Glyph shapes depend on the font, so this only asks for some ink right of the swatch.
  for (int x = 24; x < 200; ++x) inked += dc.GetPixel(x, 7) != colors::kMenu;
  EXPECT_GT(inked, 10);
}

}  // namespace
}  // namespace norvik
