#include "glintfx/passes/edges/edges_pass.h"

#include <gtest/gtest.h>

#include <functional>

#include "glintfx/passes/edges/edges_object.h"
#include "tests/glintfx/passes/pass_picture.h"

namespace glintfx {
namespace {

constexpr BMM_Color_64 kGrey{30000, 30000, 30000, 20000};
constexpr int kX = 15, kY = 10;

// A one-pixel object of node 1 at (kX, kY), all outline, on grey. "Out Size" 0.2 of 20 lines is an
// outer radius of 2 and a density of 1 / (2 + 1); the inner radius of "In Size" 0.02 is 0.
class EdgesOfAPixel : public testing::Test {
 protected:
  EdgesOfAPixel() {
    picture.Fill(kGrey, kEmptyDepth);
    picture.Paint(kX, kY, test::kOpaqueWhite, -100, 1);
  }

  template <class T>
  void Set(EdgesParam param, T value) {
    helper.GlobalsBlock()->SetValue(Index(param), 0, value);
  }
  template <class T>
  void SetFractal(int id, T value) {
    helper.FractalBlock()->SetValue(id, 0, value);
  }

  StageResult Run(const Bitmap* mask = nullptr) {
    EdgesGlowProcessor stage(scene.core, picture.image, mask, scene.config);
    return stage.Run({});
  }

  test::PassScene scene;
  test::PassPicture picture{30, 20};
  EdgesGlowObject& helper = scene.Add<EdgesGlowObject>("Edges");
};

TEST_F(EdgesOfAPixel, GlowsOutwardsInACone) {
  // The cone falls from 1 at the outline to 0 two pixels away.
  const struct {
    int dx, dy;
    float cone;
  } inside[] = {{1, 0, 0.5f}, {0, -1, 0.5f}, {-1, 1, 1 - std::sqrt(2.f) / 2}};
  const test::PassPicture before = picture;
  for (const float luminous : {1.f, 0.f}) {
    SCOPED_TRACE(luminous);
    Set(EdgesParam::Luminous, luminous);
    picture = before;
    ASSERT_EQ(Run(), StageResult::Done);
    for (const auto& o : inside) {
      const float light = o.cone / 3;
      // Without "Luminous" the picture under the glow is divided by 1 plus its brightest channel.
      const float under = 30000 / (1 + light * (1 - luminous));
      const BMM_Color_64 pixel = picture.At(kX + o.dx, kY + o.dy);
      EXPECT_NEAR(pixel.r, under + 65535 * light, 2) << o.dx << ", " << o.dy;
      EXPECT_EQ(pixel.b, pixel.r);
      EXPECT_NEAR(pixel.a, 20000 + 65535 * light, 2);
    }
    // The object itself has no inner glow, and the rim is not reached.
    for (const auto& [dx, dy] : {std::pair(0, 0), {2, 0}, {0, 2}, {2, 1}, {-3, 0}}) {
      EXPECT_EQ(picture.At(kX + dx, kY + dy), before.At(kX + dx, kY + dy)) << dx << ", " << dy;
    }
  }
}

// An "Out Size" of 4 is a radius of 40 lines, beyond the picture, and a density of 1 / 41.
TEST_F(EdgesOfAPixel, KeepsTheFallOfAConeLargerThanThePicture) {
  Set(EdgesParam::OutSize, 4.f);
  ASSERT_EQ(Run(), StageResult::Done);
  for (const int dx : {1, -kX}) {
    const float cone = 1 - std::abs(dx) / 40.f;
    EXPECT_NEAR(picture.At(kX + dx, kY).a, 20000 + 65535 * cone / 41, 2) << dx;
  }
}

// One pixel to the right, where the cone is 1/2 and the glow 1/6 of white.
TEST_F(EdgesOfAPixel, ConcentratesPicksByMaterialAndGoesBehindTheObjects) {
  const struct {
    const char* what;
    std::function<void()> settings;
    float r, a;
  } cases[] = {
      {"plain", [] {}, 30000 + 65535.f / 6, 20000 + 65535.f / 6},
      // The glow is dimmed by exp(-2 (1 - 1/2)) away from the outline.
      {"exp blend", [&] { Set(EdgesParam::ExpBlend, 2.f); }, 30000 + 65535.f / 6 / std::exp(1.f),
       20000 + 65535.f / 6 / std::exp(1.f)},
      {"by material",
       [&] {
         helper.channels = {.useObject = 0, .useMaterial = 1, .material = 4};
         picture.image.Channels().mtlID[kY * 30 + kX] = 4;
         picture.image.Channels().nodeID[kY * 30 + kX] = 0;
       },
       30000 + 65535.f / 6, 20000 + 65535.f / 6},
      // The pixel's alpha t = 20000 / 65535 is the share in it of the opaque white object beside
      // it. The glow lies on the rest, what remains of the grey without the object:
      // (30000 - 20000) / (1 - t).
      {"behind the objects", [&] { scene.config.glowEdgesAlphaMask = 1; },
       [] {
         const float t = 20000.f / 65535, behind = 10000 / (1 - t) + 65535.f / 6;
         return t * 65535 + (1 - t) * behind;
       }(),
       20000 + 65535.f / 6},
  };
  const test::PassPicture before = picture;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    picture = before;
    c.settings();
    ASSERT_EQ(Run(), StageResult::Done);
    EXPECT_NEAR(picture.At(kX + 1, kY).r, c.r, 3);
    EXPECT_NEAR(picture.At(kX + 1, kY).a, c.a, 3);
    Set(EdgesParam::ExpBlend, 0.f);
    helper.channels = {};
    scene.config.glowEdgesAlphaMask = 0;
  }
}

// Each helper adds its alpha to what the one before it left, whether the glow goes behind the
// objects or not: here two add 1/6 each.
TEST_F(EdgesOfAPixel, AddsTheAlphaOfEachHelper) {
  scene.Add<EdgesGlowObject>("More edges");
  const test::PassPicture before = picture;
  for (const int behind : {0, 1}) {
    SCOPED_TRACE(behind);
    picture = before;
    scene.config.glowEdgesAlphaMask = behind;
    ASSERT_EQ(Run(), StageResult::Done);
    EXPECT_NEAR(picture.At(kX + 1, kY).a, 20000 + 2 * 65535.f / 6, 3);
  }
}

// In fields the radius of 2 lines is 1 row, and a row is two lines high: the cone reaches one
// pixel to each side, at half its height, with a density of 1 / (1 + 1).
TEST_F(EdgesOfAPixel, GlowsOverTheRowsOfItsField) {
  picture.RenderAsFields();
  const test::PassPicture before = picture;
  ASSERT_EQ(Run(), StageResult::Done);
  for (const int dx : {1, -1}) EXPECT_NEAR(picture.At(kX + dx, kY).r, 30000 + 65535.f / 4, 2);
  for (const auto& [dx, dy] : {std::pair(2, 0), {0, 1}, {0, 2}, {1, 2}, {0, -2}}) {
    EXPECT_EQ(picture.At(kX + dx, kY + dy), before.At(kX + dx, kY + dy)) << dx << ", " << dy;
  }
}

// However wild the settings, the glow only adds light: a NaN would show as black.
TEST(EdgesGlow, OnlyAddsLightWhateverTheSettings) {
  using Helper = EdgesGlowObject;
  const auto fractal = [](Helper& helper, int id, auto value) {
    helper.FractalBlock()->SetValue(id, 0, value);
  };
  const struct {
    const char* what;
    std::function<void(Helper&, Bitmap&)> settings;
  } cases[] = {
      {"an endless glow",
       [](Helper& helper, Bitmap&) {
         helper.GlobalsBlock()->SetValue(Index(EdgesParam::OutSize), 0, 1e30f);
       }},
      {"a helper at the eye", [](Helper&, Bitmap& image) { image.SetRenderInfo({}); }},
      {"a luminous beyond its range",
       [](Helper& helper, Bitmap&) {
         helper.GlobalsBlock()->SetValue(Index(EdgesParam::Luminous), 0, 3.f);
       }},
      {"an endless peak of fire",
       [&](Helper& helper, Bitmap&) {
         fractal(helper, 0, 1);
         fractal(helper, 3, 1e30f);
       }},
      {"an endless peak of electricity",
       [&](Helper& helper, Bitmap&) {
         fractal(helper, 0, 2);
         fractal(helper, 3, 1e30f);
       }},
      {"an endless negative peak of gas",
       [&](Helper& helper, Bitmap&) { fractal(helper, 3, -1e30f); }},
      {"a fractal radius of 0", [&](Helper& helper, Bitmap&) { fractal(helper, 10, 0.f); }},
      {"an endless exponent", [&](Helper& helper, Bitmap&) { fractal(helper, 11, 1e30f); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::PassScene scene;
    Helper& helper = scene.Add<Helper>("Edges");
    helper.GlobalsBlock()->SetValue(Index(EdgesParam::TempestOutOn), 0, 1);
    helper.GlobalsBlock()->SetValue(Index(EdgesParam::TempestInOn), 0, 1);
    helper.GlobalsBlock()->SetValue(Index(EdgesParam::InSize), 0, 0.2f);
    fractal(helper, 1, 5.f);
    test::PassPicture picture(30, 20);
    picture.Fill(kGrey, kEmptyDepth);
    for (int y = kY - 2; y <= kY + 2; ++y) picture.Paint(kX, y, test::kOpaqueWhite, -100, 1);
    c.settings(helper, picture.image);

    const test::PassPicture before = picture;
    EdgesGlowProcessor stage(scene.core, picture.image, nullptr, scene.config);
    ASSERT_EQ(stage.Run({}), StageResult::Done);
    int brighter = 0;
    for (std::size_t i = 0; i < before.image.Pixels().size(); ++i) {
      const BMM_Color_64 was = before.image.Pixels()[i], is = picture.image.Pixels()[i];
      ASSERT_GE(is.r, was.r) << i;
      ASSERT_GE(is.a, was.a) << i;
      brighter += is.r > was.r;
    }
    EXPECT_GT(brighter, 0);
  }
}

// An inner radius of 0 has no cone to divide by: nothing glows inside, not even its tempest, which
// with a negative fractal radius would be densest where the cone ends.
TEST_F(EdgesOfAPixel, GlowsNothingInsideWithAnInnerRadiusOfZero) {
  for (int y = kY - 3; y <= kY + 3; ++y) {
    for (int x = kX - 3; x <= kX + 3; ++x) picture.Paint(x, y, test::kOpaqueWhite, -100, 1);
  }
  for (int y = kY - 2; y <= kY + 2; ++y) {
    for (int x = kX - 2; x <= kX + 2; ++x) picture.Paint(x, y, kGrey, -100, 1);
  }
  Set(EdgesParam::InSize, 0.f);
  Set(EdgesParam::TempestInOn, 1);
  SetFractal(1, 5.f);
  SetFractal(10, -1.f);
  const test::PassPicture before = picture;
  ASSERT_EQ(Run(), StageResult::Done);
  for (int y = kY - 3; y <= kY + 3; ++y) {
    for (int x = kX - 3; x <= kX + 3; ++x)
      EXPECT_EQ(picture.At(x, y), before.At(x, y)) << x << ", " << y;
  }
  EXPECT_NE(picture.At(kX + 4, kY), before.At(kX + 4, kY));
}

TEST_F(EdgesOfAPixel, LeavesAMaskedPixelAndAnotherObjectAlone) {
  Bitmap mask(30, 20);
  std::ranges::fill(mask.Pixels(), test::kOpaqueWhite);
  mask.Pixels()[kY * 30 + kX + 1] = {};
  helper.channels.object = 2;
  test::PassPicture before = picture;
  ASSERT_EQ(Run(), StageResult::Done);
  EXPECT_TRUE(std::ranges::equal(picture.image.Pixels(), before.image.Pixels()));

  helper.channels.object = 1;
  ASSERT_EQ(Run(&mask), StageResult::Done);
  EXPECT_EQ(picture.At(kX + 1, kY), before.At(kX + 1, kY));
  EXPECT_NE(picture.At(kX - 1, kY), before.At(kX - 1, kY));
}

}  // namespace
}  // namespace glintfx
