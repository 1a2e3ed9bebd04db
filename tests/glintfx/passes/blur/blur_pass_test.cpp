#include "glintfx/passes/blur/blur_pass.h"

#include <gtest/gtest.h>

#include <functional>

#include "glintfx/filter/range_atmospheric.h"
#include "glintfx/passes/blur/blur_object.h"
#include "tests/glintfx/passes/pass_picture.h"

namespace glintfx {
namespace {

using test::kOpaqueBlack, test::kOpaqueWhite;

constexpr float kFocus = -160;
// Half as far again as the focus: its amount of blur is |(z - focus) / (z + focus)| = 0.5.
constexpr float kBehind = -480;

class DistanceBlur : public testing::Test {
 protected:
  DistanceBlur() {
    scene.config.distanceBlurScope = kRenderObjects;
    scene.config.SetViewName("Focus");
    scene.config.useNonClampedColors = 0;
  }

  void Set(BlurParam param, float value) { helper.Block()->SetValue(Index(param), 0, value); }
  void Set(BlurParam param, int value) { helper.Block()->SetValue(Index(param), 0, value); }

  // The camera looks down -z from the origin, so the helper lies at the focus.
  StageResult Run(test::PassPicture& picture, RendProgressCallback* reports = nullptr) {
    if (!picture.image.GetRenderInfo()) picture.image.SetRenderInfo({});
    DistBlurProcessor stage(scene.core, picture.image, scene.config);
    return stage.Run({.callback = reports});
  }

  test::PassScene scene;
  DistBlurObject& helper = scene.Add<DistBlurObject>("Focus", {0, 0, kFocus});
};

// A pixel of weight w gives a sharp black neighbour in its disc w / (w + 1) of its colour.
TEST_F(DistanceBlur, SpreadsAPixelBehindTheFocusOverAnEllipseOfItsRadius) {
  constexpr int kX = 32, kY = 24;
  const struct {
    const char* what;
    float aspect;
    bool fields;
    float weight;  // 1 / (2 radius + 1)^3
    std::vector<std::pair<int, int>> inside, outside;
  } cases[] = {
      // Blur 8 on 64 columns is a largest radius of 4, and half of it is 2.
      {"square pixels",
       1,
       false,
       1.f / 125,
       {{1, 0}, {2, 0}, {1, 1}, {0, 1}, {0, 2}, {-2, 0}},
       {{3, 0}, {2, 1}, {1, 2}, {0, 3}, {0, -3}}},
      // Twice as high as wide: the ellipse is twice as wide in pixels.
      {"tall pixels",
       0.5f,
       false,
       1.f / 125,
       {{4, 0}, {3, 1}, {3, -1}, {0, 2}},
       {{5, 0}, {4, 1}, {1, 2}, {0, 3}}},
      // Half the radius in rows of the field, each two lines high; the other field is left alone.
      {"fields",
       1,
       true,
       1.f / 27,
       {{2, 0}, {-2, 0}, {0, 2}, {0, -2}},
       {{3, 0}, {1, 2}, {0, 1}, {1, 1}, {0, 4}}},
  };
  Set(BlurParam::Blur, 8.f);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::PassPicture picture(64, 48, c.aspect);
    picture.Fill(kOpaqueBlack, kFocus);
    picture.Paint(kX, kY, kOpaqueWhite, kBehind);
    if (c.fields) picture.RenderAsFields();
    ASSERT_EQ(Run(picture), StageResult::Done);

    EXPECT_EQ(picture.At(kX, kY), kOpaqueWhite);
    const float expected = 65535 * c.weight / (c.weight + 1);
    for (const auto& [dx, dy] : c.inside) {
      const BMM_Color_64 pixel = picture.At(kX + dx, kY + dy);
      EXPECT_NEAR(pixel.r, expected, 1) << dx << ", " << dy;
      EXPECT_EQ(pixel.g, pixel.r);
      EXPECT_EQ(pixel.a, 65535);
    }
    for (const auto& [dx, dy] : c.outside) {
      EXPECT_EQ(picture.At(kX + dx, kY + dy), kOpaqueBlack) << dx << ", " << dy;
    }
  }
}

// Ten times as bright as white, the pixel spreads ten times as much before the result is clamped.
TEST_F(DistanceBlur, SpreadsUnclampedColoursWhenAsked) {
  Set(BlurParam::Blur, 8.f);
  for (const bool unclamped : {false, true}) {
    SCOPED_TRACE(unclamped);
    scene.config.useNonClampedColors = unclamped;
    test::PassPicture picture(64, 48);
    picture.Fill(kOpaqueBlack, kFocus);
    picture.Paint(32, 24, kOpaqueWhite, kBehind);
    picture.image.Channels().realPixel[24 * 64 + 32] = Color{10, 10, 10};
    ASSERT_EQ(Run(picture), StageResult::Done);
    const float weight = 1.f / 125, brightness = unclamped ? 10 : 1;
    EXPECT_NEAR(picture.At(33, 24).r, brightness * 65535 * weight / (1 + weight), 2);
    EXPECT_EQ(picture.At(32, 24), kOpaqueWhite);
  }
}

TEST_F(DistanceBlur, LeavesSharpPixelsBitForBit) {
  const struct {
    const char* what;
    float depth;
    std::function<void()> settings;
  } cases[] = {
      {"at the focus", kFocus, [] {}},
      {"no blur", kBehind, [&] { Set(BlurParam::Blur, 0.f); }},
      {"a depth of 0 focused on by auto focus", 0, [&] { Set(BlurParam::AutoFocusOn, 1); }},
      {"background of no background blur", kEmptyDepth,
       [&] {
         Set(BlurParam::BackgroundBlurOn, 1);
         Set(BlurParam::BackgroundBlur, 0.f);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Set(BlurParam::Blur, 8.f);
    c.settings();
    test::PassPicture picture(40, 30);
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 40; ++x) {
        const auto level = std::uint16_t(x * 1600);
        picture.Paint(x, y, {level, std::uint16_t(y * 2100), 7, level}, c.depth);
      }
    }
    const test::PassPicture before = picture;
    ASSERT_EQ(Run(picture), StageResult::Done);
    EXPECT_TRUE(std::ranges::equal(picture.image.Pixels(), before.image.Pixels()));
  }
}

// Radii beyond the picture reach no further, and an amount above 1 counts as 1.
TEST_F(DistanceBlur, KeepsAPlainPictureAsItIsHoweverLargeTheBlur) {
  constexpr BMM_Color_64 kGrey{20000, 30000, 40000, 30000};
  Set(BlurParam::Blur, 1e6f);
  Set(BlurParam::BackgroundBlurOn, 1);
  helper.Block()->SetValue(Index(BlurParam::BackgroundBlur), 0, 5.f);
  Set(BlurParam::DepthOfFieldOn, 1);
  Set(BlurParam::DepthOfField, 1e30f);
  test::PassPicture picture(48, 32);
  picture.Fill(kGrey, kEmptyDepth);
  ASSERT_EQ(Run(picture), StageResult::Done);
  for (const BMM_Color_64 pixel : picture.image.Pixels()) {
    ASSERT_NEAR(pixel.r, kGrey.r, 1);
    ASSERT_NEAR(pixel.g, kGrey.g, 1);
    ASSERT_NEAR(pixel.b, kGrey.b, 1);
    ASSERT_NEAR(pixel.a, kGrey.a, 1);
  }
}

// A keyed or loaded "Background Blur" beyond its range blurs no more than the whole amount.
TEST_F(DistanceBlur, TakesABackgroundBlurAboveOneAsOne) {
  Set(BlurParam::Blur, 8.f);
  Set(BlurParam::BackgroundBlurOn, 1);
  const auto blurred = [&](float amount) {
    helper.Block()->SetValue(Index(BlurParam::BackgroundBlur), 0, amount);
    test::PassPicture picture(64, 48);
    picture.Fill(kOpaqueBlack, kEmptyDepth);
    picture.Paint(32, 24, kOpaqueWhite, kEmptyDepth);
    EXPECT_EQ(Run(picture), StageResult::Done);
    return std::vector(picture.image.Pixels().begin(), picture.image.Pixels().end());
  };
  EXPECT_EQ(blurred(5), blurred(1));
}

TEST_F(DistanceBlur, ReportsEachRowAndStopsWhereItIsAsked) {
  Set(BlurParam::Blur, 8.f);
  test::PassPicture picture(64, 48);
  picture.Fill(kOpaqueBlack, kFocus);
  picture.Paint(32, 24, kOpaqueWhite, kBehind);
  picture.RenderAsFields();

  test::Reports all;
  ASSERT_EQ(Run(picture, &all), StageResult::Done);
  ASSERT_EQ(all.calls.size(), 48);
  EXPECT_EQ(all.calls[23], std::pair(23, 24));
  EXPECT_EQ(all.calls[24], std::pair(0, 24));

  test::PassPicture stopped(64, 48);
  stopped.Fill(kOpaqueBlack, kFocus);
  stopped.Paint(32, 24, kOpaqueWhite, kBehind);
  test::Reports early;
  early.stopAt = 23;
  ASSERT_EQ(Run(stopped, &early), StageResult::Aborted);
  // Row 22 reaches the pixel's disc, and row 23 was not written.
  EXPECT_NE(stopped.At(32, 22), kOpaqueBlack);
  EXPECT_EQ(stopped.At(32, 23), kOpaqueBlack);
}

TEST_F(DistanceBlur, FailsWithoutDepthOrUnclampedColours) {
  for (const unsigned channels : {kChannelZ, kChannelRealPixel}) {
    Bitmap image(8, 8);
    image.CreateChannels(channels);
    DistBlurProcessor stage(scene.core, image, scene.config);
    EXPECT_EQ(stage.Run({}), StageResult::Failed) << channels;
  }
}

// Nearer than the focus and than the camera's near range, a pixel has the amount of "Near Blur".
// In the near layer its weight 1 / (2 + 1)^2 adds up over the rectangles inscribed in its disc.
TEST_F(DistanceBlur, GivesPixelsBeforeTheCameraRangeTheNearAmount) {
  const float savedNear = gAtmosCamNear;
  gAtmosCamNear = 200;
  Set(BlurParam::Blur, 8.f);
  Set(BlurParam::CameraRangeOn, 1);
  Set(BlurParam::NearBlur, 50.f);
  test::PassPicture picture(64, 48);
  picture.Fill(kOpaqueBlack, kFocus);
  picture.Paint(32, 24, kOpaqueWhite, -100);
  ASSERT_EQ(Run(picture), StageResult::Done);
  gAtmosCamNear = savedNear;

  const struct {
    int dx, dy, rectangles;
  } cases[] = {{1, 0, 2}, {2, 0, 1}, {0, 1, 2}, {1, 1, 1}, {0, -2, 1}, {3, 0, 0}, {2, 1, 0}};
  for (const auto& c : cases) {
    const float weight = c.rectangles / 9.f;
    EXPECT_NEAR(picture.At(32 + c.dx, 24 + c.dy).r, 65535 * weight / (1 + weight), 1)
        << c.dx << ", " << c.dy;
  }
}

// The blur grows away from the picture's centre, as seen from the row that is put out when a pixel
// is read: five rows before its own, for a largest radius of 4. A sharp pixel five rows below the
// centre so stays sharp; one on the centre's row, or near the side, is spread.
TEST_F(DistanceBlur, GrowsTheBlurWithTheDistanceFromTheCentre) {
  Set(BlurParam::Blur, 8.f);
  Set(BlurParam::DepthOfFieldOn, 1);
  Set(BlurParam::DepthOfField, 1.f);
  test::PassPicture picture(64, 48);
  picture.Fill(kOpaqueBlack, kFocus);
  picture.Paint(32, 29, kOpaqueWhite, kFocus);
  picture.Paint(32, 24, kOpaqueWhite, kFocus);
  picture.Paint(60, 29, kOpaqueWhite, kFocus);
  ASSERT_EQ(Run(picture), StageResult::Done);
  EXPECT_EQ(picture.At(33, 29), kOpaqueBlack);
  EXPECT_EQ(picture.At(32, 30), kOpaqueBlack);
  EXPECT_GT(picture.At(33, 24).r, 1000);
  EXPECT_GT(picture.At(61, 29).r, 1000);
  EXPECT_GT(picture.At(60, 27).r, 1000);
}

// The mean depth of the objects in the middle tenth of the width and height: 10 x 5 pixels from
// (45, 22) on, of which one is background.
TEST(AutoFocus, AveragesTheObjectsInTheMiddleOfThePicture) {
  test::PassPicture picture(100, 50);
  picture.Fill(kOpaqueBlack, -50);
  for (int y = 22; y < 27; ++y) {
    for (int x = 45; x < 55; ++x) picture.Paint(x, y, kOpaqueBlack, y == 22 ? -100 : -200);
  }
  picture.Paint(50, 24, kOpaqueBlack, kEmptyDepth);
  const Field frame{.rows = 50};
  EXPECT_FLOAT_EQ(AutoFocusDepth(picture.image, frame, 0.1f), (10 * -100 + 39 * -200) / 49.f);
  // Of the second field, the window's lines 1 and 3.
  const Field second{.index = 1, .firstLine = 1, .lineStep = 2, .rows = 25};
  EXPECT_FLOAT_EQ(AutoFocusDepth(picture.image, second, 0.1f), -200);
  // Without an object, infinitely far.
  picture.Fill(kOpaqueBlack, kEmptyDepth);
  EXPECT_EQ(AutoFocusDepth(picture.image, frame, 0.1f), kEmptyDepth);
  // A share of 0 meters one pixel.
  picture.Paint(49, 24, kOpaqueBlack, -7);
  EXPECT_EQ(AutoFocusDepth(picture.image, frame, 0), -7);
}

}  // namespace
}  // namespace glintfx
