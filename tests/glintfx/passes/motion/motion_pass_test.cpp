#include "glintfx/passes/motion/motion_pass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "glintfx/passes/motion/motion_object.h"
#include "host/core/objects.h"
#include "tests/glintfx/passes/pass_picture.h"

namespace glintfx {
namespace {

using test::kOpaqueBlack, test::kOpaqueWhite;

constexpr int kX = 20, kY = 8;
constexpr TimeValue kNow = 2 * GetTicksPerFrame();
constexpr Point3 kThere{0, 0, -100};

// A parallel camera at the origin that looks down -z, one pixel a unit. A white pixel of node 1 at
// (kX, kY) on black background belongs to a ball that moved by `motion` over the last frame.
class MotionOfAPixel : public testing::Test {
 protected:
  MotionOfAPixel() {
    picture.Fill(kOpaqueBlack, kEmptyDepth);
    picture.Paint(kX, kY, kOpaqueWhite, -100, 1);
    RenderInfo info;
    info.projType = 1;
    info.renderTime[0] = info.renderTime[1] = kNow;
    picture.image.SetRenderInfo(info);
    scene.core.AddNode(new MotionBlurObject, "Blur")->SetNodeTM(0, TransMatrix(kThere));
    scene.core.GetINodeByName("Ball")->AttachChild(scene.core.GetINodeByName("Blur"));
  }

  void Move(Point3 motion) {
    scene.core.SetAnimateButton(true);
    ball->SetNodeTM(kNow - GetTicksPerFrame(), TransMatrix(kThere - motion));
    ball->SetNodeTM(kNow, TransMatrix(kThere));
    scene.core.SetAnimateButton(false);
  }

  StageResult Run(RendProgressCallback* reports = nullptr) {
    MotionBlurPass stage(scene.core, picture.image, scene.config);
    return stage.Run({.callback = reports});
  }

  test::PassScene scene;
  Node* ball = scene.core.AddNode(new SphereObject, "Ball");
  test::PassPicture picture{40, 16};
};

// Blur-Factor 2 doubles the motion; a smear of n samples that holds the pixel once gives a
// background pixel half of it, since an odd n weighs as n - 1.
TEST_F(MotionOfAPixel, SmearsItAlongTheLineOfItsMotion) {
  const struct {
    const char* what;
    Point3 motion;
    std::vector<std::pair<int, int>> smeared, kept;
  } cases[] = {
      // Five columns, one row.
      {"to the right", {2, 0, 0}, {{-2, 0}, {-1, 0}, {1, 0}, {2, 0}}, {{-3, 0}, {3, 0}, {0, 1}}},
      // Down on the screen is -y in the camera: the line runs from top left to bottom right.
      {"down and right",
       {2, -2, 0},
       {{-2, -2}, {-1, -1}, {1, 1}, {2, 2}},
       {{2, -2}, {-2, 2}, {1, 0}, {0, 1}, {3, 3}}},
      {"up and right", {2, 2, 0}, {{-2, 2}, {-1, 1}, {1, -1}, {2, -2}}, {{2, 2}, {-2, -2}, {1, 0}}},
  };
  const test::PassPicture before = picture;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    picture = before;
    Move(c.motion);
    ASSERT_EQ(Run(), StageResult::Done);
    EXPECT_EQ(picture.At(kX, kY), kOpaqueWhite);
    for (const auto& [dx, dy] : c.smeared) {
      const BMM_Color_64 pixel = picture.At(kX + dx, kY + dy);
      EXPECT_NEAR(pixel.r, 32767, 1) << dx << ", " << dy;
      EXPECT_EQ(pixel.a, 65535);
    }
    for (const auto& [dx, dy] : c.kept) {
      EXPECT_EQ(picture.At(kX + dx, kY + dy), kOpaqueBlack) << dx << ", " << dy;
    }
  }
}

// A smear of five lines down takes, in fields, only the three of the line's own field: the line two
// away holds the pixel in one sample of three, which weighs as two, and the line next to it none.
// A smear of three lines would reach only the other field's lines, so in fields it reaches two.
TEST_F(MotionOfAPixel, TakesOnlyTheLinesOfItsFieldWhenRenderedInFields) {
  const test::PassPicture before = picture;
  for (const float down : {2.f, 1.f}) {
    SCOPED_TRACE(down);
    picture = before;
    Move({0, -down, 0});
    RenderInfo info = *picture.image.GetRenderInfo();
    info.fieldRender = true;
    picture.image.SetRenderInfo(info);
    ASSERT_EQ(Run(), StageResult::Done);
    for (const int dy : {-2, 2}) EXPECT_EQ(picture.At(kX, kY + dy), kOpaqueWhite) << dy;
    for (const int dy : {-1, 1, 3}) EXPECT_EQ(picture.At(kX, kY + dy), kOpaqueBlack) << dy;
  }
  picture = before;
  Move({0, -2, 0});
  ASSERT_EQ(Run(), StageResult::Done);
  EXPECT_NEAR(picture.At(kX, kY + 1).r, 32767, 1);
  EXPECT_NEAR(picture.At(kX, kY - 2).r, 32767, 1);
}

// Each particle of a system is smeared by its own motion; one that was not alive a frame ago has
// none to show.
TEST_F(MotionOfAPixel, SmearsEachParticleThatLivedAFrameAgo) {
  auto* points = new PointsObject;
  const Point3 now{kX, -kY, -100};
  points->SetParticles(
      {{.position = now - Point3{2, 0, 0} * (kNow / 160.f), .velocity = {2.f / 160, 0, 0}},
       {.position = now - Point3{0, 3, 0} * (kNow / 160.f),
        .velocity = {0, 3.f / 160, 0},
        .age = 80 - kNow}});
  Node* sparks = scene.core.AddNode(points, "Sparks");
  sparks->AttachChild(scene.core.GetINodeByName("Blur"));
  ASSERT_EQ(Run(), StageResult::Done);
  for (const int dx : {-2, -1, 1, 2}) EXPECT_NEAR(picture.At(kX + dx, kY).r, 32767, 1) << dx;
  for (const int dy : {-2, -1, 1, 2}) EXPECT_EQ(picture.At(kX, kY + dy), kOpaqueBlack) << dy;
}

// Seen through a perspective camera, a particle behind it is not in the picture, and would smear
// the others along a motion that points nowhere.
TEST_F(MotionOfAPixel, LeavesOutAParticleBehindThePerspectiveCamera) {
  RenderInfo info = *picture.image.GetRenderInfo();
  info.projType = kPerspective;
  info.kx = info.ky = 100;
  picture.image.SetRenderInfo(info);
  const Point3 now{kX, -kY, -100}, behind{0, 0, 20};
  auto* points = new PointsObject;
  points->SetParticles(
      {{.position = now - Point3{2, 0, 0} * (kNow / 160.f), .velocity = {2.f / 160, 0, 0}},
       {.position = behind - Point3{0, 1, 0} * (kNow / 160.f), .velocity = {0, 1.f / 160, 0}}});
  Node* sparks = scene.core.AddNode(points, "Sparks");
  sparks->AttachChild(scene.core.GetINodeByName("Blur"));
  ASSERT_EQ(Run(), StageResult::Done);
  for (const int dx : {-2, -1, 1, 2}) EXPECT_NEAR(picture.At(kX + dx, kY).r, 32767, 1) << dx;
  for (const int dy : {-2, -1, 1, 2}) EXPECT_EQ(picture.At(kX, kY + dy), kOpaqueBlack) << dy;
}

TEST_F(MotionOfAPixel, LeavesThePictureAloneWhenNothingMovesOrNothingIsKnown) {
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"standing still", [] {}},
      {"another channel",
       [&] {
         Move({2, 0, 0});
         dynamic_cast<MotionBlurObject&>(*scene.core.GetINodeByName("Blur")->GetObjectRef())
             .channels.object = 2;
       }},
      {"no render information", [&] { picture.image = test::PassPicture(40, 16).image; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    const test::PassPicture before = picture;
    ASSERT_EQ(Run(), StageResult::Done);
    EXPECT_TRUE(std::ranges::equal(picture.image.Pixels(), before.image.Pixels()));
  }
}

// An object that passes the camera plane, or a factor without bound, smears over the picture at
// most, and soon.
TEST_F(MotionOfAPixel, KeepsAnEndlessSmearWithinThePicture) {
  auto& blur = dynamic_cast<MotionBlurObject&>(*scene.core.GetINodeByName("Blur")->GetObjectRef());
  blur.Params()->SetValue(Index(MotionParam::BlurFactor), 0, 1e30f);
  Move({2, -1, 0});
  test::Reports reports;
  ASSERT_EQ(Run(&reports), StageResult::Done);
  EXPECT_EQ(reports.calls.size(), 16);
  EXPECT_EQ(picture.At(kX, kY), kOpaqueWhite);
}

TEST_F(MotionOfAPixel, ReportsImageLinesAndStopsWhereItIsAsked) {
  Move({0, -4, 0});
  test::Reports reports;
  reports.stopAt = kY + 1;
  ASSERT_EQ(Run(&reports), StageResult::Aborted);
  EXPECT_EQ(reports.calls.front(), std::pair(0, 15));
  EXPECT_EQ(reports.calls.back(), std::pair(kY + 1, 15));
  EXPECT_NE(picture.At(kX, kY - 1), kOpaqueBlack);
  EXPECT_EQ(picture.At(kX, kY + 1), kOpaqueBlack);
}

TEST_F(MotionOfAPixel, FailsWithoutDepthOrObjectIds) {
  Move({2, 0, 0});
  for (const unsigned channels : {kChannelZ, kChannelNodeID}) {
    Bitmap image(8, 8);
    image.SetRenderInfo(*picture.image.GetRenderInfo());
    image.CreateChannels(channels);
    MotionBlurPass stage(scene.core, image, scene.config);
    EXPECT_EQ(stage.Run({}), StageResult::Failed) << channels;
  }
}

// The smear of the pixel at (x, y) as the object blur describes it, sample by sample along the line
// across a window of d columns and r rows, the picture's border repeating beyond it.
BMM_Color_64 SmearedByHand(const test::PassPicture& picture, int x, int y, int d, int r) {
  const Bitmap& image = picture.image;
  const auto at = [&](int column, int row) {
    return std::size_t(std::clamp(row, 0, image.Height() - 1)) * image.Width() +
           std::clamp(column, 0, image.Width() - 1);
  };
  const int major = std::max(d, r) - 1, minor = std::min(d, r) - 1;
  int n = 0, m = 0, error = 2 * minor - major;
  double sum[3] = {};
  for (int along = 0, aside = 0; along <= major; ++along) {
    const std::size_t i = d >= r ? at(x - d / 2 + along, y - r / 2 + aside)
                                 : at(x - d / 2 + aside, y - r / 2 + along);
    ++n;
    if (image.Channels().nodeID[i] == 1) {
      const BMM_Color_64 pixel = image.Pixels()[i];
      ++m;
      sum[0] += pixel.r, sum[1] += pixel.g, sum[2] += pixel.b;
    }
    aside += error > 0 ? 1 : 0;
    error += error > 0 ? 2 * (minor - major) : 2 * minor;
  }
  const BMM_Color_64 pixel = image.Pixels()[at(x, y)];
  if (m == 0 || n <= 1) return pixel;
  const double w = std::min(double(m) / (n / 2), 1.0);
  const auto blend = [&](double mean, int level) {
    return static_cast<std::uint16_t>(w * mean + (1 - w) * level);
  };
  return {blend(sum[0] / m, pixel.r), blend(sum[1] / m, pixel.g), blend(sum[2] / m, pixel.b),
          static_cast<std::uint16_t>(std::min(pixel.a + 65535 * w, 65535.0))};
}

// Blocks of varied colours, some at the picture's border and some side by side on a line, over a
// clear background, smeared down and to the right along a window of 25 columns and 11 rows.
TEST_F(MotionOfAPixel, SmearsEveryPixelOfALargeObjectAsSampleBySample) {
  picture.Fill({5000, 9000, 20000, 0}, kEmptyDepth);
  const auto block = [&](int left, int right, int top, int bottom) {
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        const BMM_Color_64 color{std::uint16_t(1000 + 1500 * x), std::uint16_t(2000 * y),
                                 std::uint16_t(30000 - 700 * x), 65535};
        picture.Paint(x, y, color, -100, 1);
      }
    }
  };
  block(0, 9, 3, 12);
  block(14, 17, 5, 8);
  block(30, 39, 0, 2);
  const test::PassPicture before = picture;
  Move({12, -5, 0});
  ASSERT_EQ(Run(), StageResult::Done);
  for (int y = 0; y < picture.image.Height(); ++y) {
    for (int x = 0; x < picture.image.Width(); ++x) {
      const BMM_Color_64 expected = SmearedByHand(before, x, y, 25, 11), got = picture.At(x, y);
      ASSERT_NEAR(got.r, expected.r, 1) << x << ", " << y;
      ASSERT_NEAR(got.g, expected.g, 1) << x << ", " << y;
      ASSERT_NEAR(got.b, expected.b, 1) << x << ", " << y;
      ASSERT_NEAR(got.a, expected.a, 1) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace glintfx
