#include "glintfx/passes/glow/glow_pass.h"

#include <gtest/gtest.h>

#include <functional>

#include <cmath>

#include "glintfx/passes/glow/glow_object.h"
#include "host/core/error.h"
#include "host/core/scene_file.h"
#include "tests/glintfx/passes/pass_picture.h"

namespace glintfx {
namespace {

using test::kOpaqueWhite;

constexpr BMM_Color_64 kClear{0, 0, 0, 0};
constexpr int kX = 15, kY = 10;

// A glowing pixel of node 1 at (kX, kY) on clear background. A "Max Size" of 0.1 on its 20 lines
// is a radius of 2, and "Density" 0.1 a weight of 1 / (2 + 1)^3.
class GlowOfAPixel : public testing::Test {
 protected:
  GlowOfAPixel() {
    picture.Fill(kClear, kEmptyDepth);
    picture.Paint(kX, kY, {1000, 2000, 3000, 0}, -100, 1);
    Set(glow, GlowObjectParam::MaxSize, 0.1f);
    Set(glow, GlowObjectParam::ColorOn, 1);
    Set(glow, GlowObjectParam::Color, Color{1, 1, 1});
  }

  template <class T>
  static void Set(GlowObjectBase& helper, GlowObjectParam param, T value) {
    helper.Params()->SetValue(Index(param), 0, value);
  }

  StageResult Run(const Bitmap* mask = nullptr) {
    GlowPass stage(scene.core, picture.image, mask, scene.config);
    return stage.Run({});
  }

  test::PassScene scene;
  test::PassPicture picture{30, 20};
  Glow& glow = scene.Add<Glow>("Glow");
};

// The footprint is the sum of the rectangles inscribed in the disc, for each half-height.
struct Offset {
  int dx, dy, rectangles;
};
constexpr Offset kInside[] = {{1, 0, 2}, {-1, 0, 2}, {2, 0, 1}, {0, 1, 2}, {1, 1, 1}, {0, -2, 1}};
constexpr Offset kOutside[] = {{3, 0}, {2, 1}, {1, 2}, {0, 3}, {-2, -1}};

TEST_F(GlowOfAPixel, AddsLightOverItsDiscAndNothingBeyond) {
  const struct {
    float luminous;
    // Of a pixel covered by so many rectangles, for colour and alpha alike.
    float (*value)(int rectangles);
  } cases[] = {
      {1, [](int n) { return 65535.f * n / 27; }},
      // The glow's weights count in the denominator.
      {0, [](int n) { return 65535.f * n / (27 + n); }},
      // Beyond its range, a file's value counts as the nearest in it.
      {3, [](int n) { return 65535.f * n / 27; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.luminous);
    Set(glow, GlowObjectParam::Luminous, c.luminous);
    picture.Fill(kClear, kEmptyDepth);
    picture.Paint(kX, kY, {1000, 2000, 3000, 0}, -100, 1);
    const test::PassPicture before = picture;
    ASSERT_EQ(Run(), StageResult::Done);
    for (const Offset o : kInside) {
      const BMM_Color_64 pixel = picture.At(kX + o.dx, kY + o.dy);
      EXPECT_NEAR(pixel.r, c.value(o.rectangles), 1) << o.dx << ", " << o.dy;
      EXPECT_EQ(pixel.b, pixel.r);
      EXPECT_NEAR(pixel.a, c.value(o.rectangles), 1) << o.dx << ", " << o.dy;
    }
    for (const Offset o : kOutside) {
      EXPECT_EQ(picture.At(kX + o.dx, kY + o.dy), kClear) << o.dx << ", " << o.dy;
    }
  }
}

// The glow's alpha is laid over the pixel's own like a screen, which counts the own alpha once.
TEST_F(GlowOfAPixel, LaysItsAlphaOverThePixelsOwn) {
  constexpr float kOwn = 20000;
  picture.Fill({0, 0, 0, std::uint16_t(kOwn)}, kEmptyDepth);
  picture.Paint(kX, kY, {1000, 2000, 3000, 0}, -100, 1);
  ASSERT_EQ(Run(), StageResult::Done);
  for (const Offset o : kInside) {
    const float glow = 65535.f * o.rectangles / 27;
    EXPECT_NEAR(picture.At(kX + o.dx, kY + o.dy).a, kOwn + glow * (1 - kOwn / 65535), 1)
        << o.dx << ", " << o.dy;
  }
  for (const Offset o : kOutside) EXPECT_EQ(picture.At(kX + o.dx, kY + o.dy).a, kOwn);
}

// A second helper of half the size, a radius of 1 and a weight of 1 / (1 + 1)^3, adds its own
// splat where it reaches.
TEST_F(GlowOfAPixel, GetsASplatFromEachHelperThatMatches) {
  Glow& smaller = scene.Add<Glow>("Smaller");
  Set(smaller, GlowObjectParam::MaxSize, 0.05f);
  Set(smaller, GlowObjectParam::ColorOn, 1);
  Set(smaller, GlowObjectParam::Color, Color{1, 1, 1});
  ASSERT_EQ(Run(), StageResult::Done);
  EXPECT_NEAR(picture.At(kX + 1, kY).r, 65535 * (2.f / 27 + 1.f / 8), 1);
  EXPECT_NEAR(picture.At(kX + 2, kY).r, 65535.f / 27, 1);
  EXPECT_NEAR(picture.At(kX + 1, kY + 1).r, 65535.f / 27, 1);
}

// A radius is the helper's share of the largest helper's size, times the largest radius. On 240
// rows, 0.05 x 0.25 / 0.15 of 0.15 x 240 comes to just under 3 in floats, a radius of 2, although
// 0.05 x 0.25 x 240 is 3.
TEST_F(GlowOfAPixel, MeasuresItsRadiusAgainstTheLargestHelper) {
  picture = test::PassPicture(30, 240);
  picture.Fill(kClear, kEmptyDepth);
  picture.Paint(kX, 120, {1000, 2000, 3000, 0}, -100, 1);
  Set(glow, GlowObjectParam::MaxSize, 0.05f);
  Set(glow, GlowObjectParam::Size, 0.25f);
  Glow& larger = scene.Add<Glow>("Larger");
  larger.channels.object = 2;
  Set(larger, GlowObjectParam::MaxSize, 0.15f);
  ASSERT_EQ(Run(), StageResult::Done);
  EXPECT_NE(picture.At(kX, 122), kClear);
  EXPECT_EQ(picture.At(kX, 123), kClear);
}

// Of the ten rows of a field, "Max Size" 0.1 is a radius of 1 and a weight of 1 / (1 + 1)^3. The
// rows are two lines apart, so the disc is twice as wide in pixels.
TEST_F(GlowOfAPixel, SpreadsOverTheRowsOfItsField) {
  picture.RenderAsFields();
  ASSERT_EQ(Run(), StageResult::Done);
  constexpr float kOnce = 65535.f / 8;
  for (const auto& [dx, dy] : {std::pair(1, 0), {2, 0}, {-2, 0}, {0, 2}, {0, -2}}) {
    EXPECT_NEAR(picture.At(kX + dx, kY + dy).r, kOnce, 1) << dx << ", " << dy;
  }
  for (const auto& [dx, dy] : {std::pair(3, 0), {0, 1}, {1, 1}, {1, 2}, {0, 4}}) {
    EXPECT_EQ(picture.At(kX + dx, kY + dy), kClear) << dx << ", " << dy;
  }
}

// An outline pixel glows with a weight that falls by one power less, 0.1 / (2 + 1)^2, unless a
// neighbour of another object lies before it.
TEST_F(GlowOfAPixel, GlowsAlongOutlinesThatAreInFront) {
  Set(glow, GlowObjectParam::Edges, 1);
  const struct {
    const char* what;
    float neighbourDepth;
    float glow;  // One pixel to the left, in two rectangles.
  } cases[] = {{"alone", kEmptyDepth, 2 * 65535.f / 90},
               {"before a neighbour", -200, 2 * 65535.f / 90},
               {"behind a neighbour", -50, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    picture.Fill(kClear, kEmptyDepth);
    picture.Paint(kX, kY, {1000, 2000, 3000, 0}, -100, 1);
    picture.Paint(kX + 1, kY, kClear, c.neighbourDepth, 2);
    ASSERT_EQ(Run(), StageResult::Done);
    EXPECT_NEAR(picture.At(kX - 1, kY).r, c.glow, 1);
  }
  // In a block of 3 x 3 the middle pixel is no outline. With a radius of 1 and a weight of
  // 0.1 / (1 + 1)^2, the middle of the right side takes two rectangles of its own and one of each
  // pixel above and below it, but none of the middle.
  picture.Fill(kClear, kEmptyDepth);
  for (int y = kY - 1; y <= kY + 1; ++y) {
    for (int x = kX - 1; x <= kX + 1; ++x) picture.Paint(x, y, kClear, -100, 1);
  }
  Set(glow, GlowObjectParam::MaxSize, 0.05f);
  ASSERT_EQ(Run(), StageResult::Done);
  EXPECT_NEAR(picture.At(kX + 1, kY).r, 4 * 65535.f / 40, 1);
  EXPECT_NEAR(picture.At(kX + 1, kY).a, 4 * 65535.f / 40, 1);
}

TEST_F(GlowOfAPixel, LetsThroughAsMuchAsTheMaskIsBright) {
  Bitmap mask(30, 20);
  std::ranges::fill(mask.Pixels(), kOpaqueWhite);
  mask.Pixels()[kY * 30 + kX + 1] = {0, 0, 0, 65535};
  mask.Pixels()[kY * 30 + kX + 2] = {32768, 32768, 32768, 0};
  // Half covered: its alpha would otherwise be laid over itself.
  constexpr BMM_Color_64 kHalfClear{0, 0, 0, 30000};
  picture.Paint(kX + 1, kY, kHalfClear, kEmptyDepth);
  ASSERT_EQ(Run(&mask), StageResult::Done);
  EXPECT_EQ(picture.At(kX + 1, kY), kHalfClear);
  const float half = 32768.f / 65535 * 65535 / 27;
  EXPECT_NEAR(picture.At(kX + 2, kY).r, half, 1);
  EXPECT_NEAR(picture.At(kX + 2, kY).a, half, 1);
  EXPECT_NEAR(picture.At(kX, kY + 1).r, 65535.f * 2 / 27, 1);
}

TEST_F(GlowOfAPixel, LeavesThePictureAloneWhenNothingGlows) {
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"another channel", [&] { glow.channels.object = 2; }},
      {"no size", [&] { Set(glow, GlowObjectParam::Size, 0.f); }},
      {"off", [&] { scene.config.glowScope = 0; }},
      // It ends the pixel's glow, so that the later helper adds none.
      {"a first match of radius 0",
       [&] {
         Glow& later = scene.Add<Glow>("Later");
         Set(later, GlowObjectParam::MaxSize, 0.1f);
         Set(glow, GlowObjectParam::MaxSize, 0.01f);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const test::PassPicture before = picture;
    const Channels channels = glow.channels;
    c.change();
    ASSERT_EQ(Run(), StageResult::Done);
    EXPECT_TRUE(std::ranges::equal(picture.image.Pixels(), before.image.Pixels()));
    // Back to the fixture's glow.
    glow.channels = channels;
    Set(glow, GlowObjectParam::Size, 1.f);
    Set(glow, GlowObjectParam::MaxSize, 0.1f);
    scene.config.glowScope = kRenderObjects;
  }
  EXPECT_EQ(Run(), StageResult::Done);
  EXPECT_NE(picture.At(kX + 1, kY), kClear);
}

// Face intensity 1 and maximum 1.2: a brightness of 1.1 is halfway, and "BDensity" 1 dims it to
// exp(-0.5).
TEST_F(GlowOfAPixel, GlowsAutomaticallyByUnclampedBrightness) {
  scene.config.glowScope = 0;
  scene.config.autoGlowScope = kRenderObjects;
  AutoGlow& automatic = scene.Add<AutoGlow>("AutoGlow");
  Set(automatic, GlowObjectParam::MaxSize, 0.1f);
  constexpr float kHalfway = 65535 * 0.60653066f / 27;  // exp(-0.5)
  const struct {
    float brightness;
    desktop::ColorRef window;  // Of no variation, so that it takes only this colour.
    float r, a;                // Two pixels to the right.
  } cases[] = {{1.1f, 0, kHalfway, kHalfway / 2},
               {1, 0, 0, 0},
               {1.1f, 0xFFFFFF, kHalfway, kHalfway / 2},
               {1.1f, 0x0000FF, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.brightness << ", " << c.window);
    scene.config.autoGlowUseColor = c.window != 0;
    scene.config.autoGlowColor = c.window;
    picture.Fill(kClear, kEmptyDepth);
    picture.Paint(kX, kY, kOpaqueWhite, -100);
    picture.image.Channels().realPixel[kY * 30 + kX] = Color{c.brightness, 0.2f, 0.2f};
    ASSERT_EQ(Run(), StageResult::Done);
    EXPECT_NEAR(picture.At(kX + 2, kY).r, c.r, 2);
    EXPECT_NEAR(picture.At(kX + 2, kY).a, c.a, 2);
  }
}

TEST_F(GlowOfAPixel, FailsWithoutItsChannels) {
  for (const unsigned channels : {kChannelZ, kChannelNodeID, kChannelMtlID}) {
    Bitmap image(8, 8);
    image.CreateChannels((kChannelZ | kChannelNodeID | kChannelMtlID) & ~channels);
    GlowPass stage(scene.core, image, nullptr, scene.config);
    EXPECT_EQ(stage.Run({}), StageResult::Failed) << channels;
  }
}

class GlowHelperFile : public testing::Test {
 protected:
  GlowHelperFile() { scene.core.AddModule("glintfx", Exports()); }

  GlowObjectBase& Reload() {
    LoadScene(core, SaveScene(core));
    return dynamic_cast<GlowObjectBase&>(*core.GetINodeByName("Glow")->GetObjectRef());
  }

  test::PassScene scene;
  Core& core = scene.core;
};

TEST_F(GlowHelperFile, KeepsItsChannelsAndParametersWhenSavedLoadedAndCloned) {
  Glow& glow = scene.Add<Glow>("Glow");
  const Channels channels{.useObject = 0, .useMaterial = 1, .object = 7, .material = 9};
  glow.channels = channels;
  glow.Params()->SetValue(Index(GlowObjectParam::BDensity), 0, -3.f);
  // Loading replaces the scene, and the helper with it.
  GlowObjectBase& loaded = Reload();
  EXPECT_EQ(loaded.ClassID(), kGlowClass.id);
  EXPECT_EQ(loaded.channels, channels);
  EXPECT_EQ(loaded.Params()->GetFloat(Index(GlowObjectParam::BDensity)), -3);

  auto* clone = dynamic_cast<Glow*>(CloneAlone(loaded));
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->channels, channels);
  EXPECT_NE(clone->Params(), loaded.Params());
  EXPECT_EQ(clone->Params()->GetFloat(Index(GlowObjectParam::BDensity)), -3);
  clone->DeleteThis();
}

// A block of the first version, as older files hold it: seven parameters, without "BDensity".
IParamBlock* FirstVersionBlock(int version = 1) {
  using enum ParamType;
  const ParamBlockDescID layout[] = {{Float, true}, {Float, true}, {Float, true}, {Float, true},
                                     {Color, true}, {Bool, true},  {Bool, true}};
  IParamBlock* block = CreateParameterBlock(layout, version);
  block->SetValue(0, 0, 0.25f);
  block->SetValue(2, 0, 4.f);
  block->SetValue(4, 0, host::Color{0.5f, 0.25f, 1});
  block->SetValue(6, 0, 1);
  return block;
}

TEST_F(GlowHelperFile, ConvertsABlockOfTheFirstVersion) {
  scene.Add<Glow>("Glow").ReplaceReference(0, FirstVersionBlock());
  GlowObjectBase& loaded = Reload();
  IParamBlock& block = *loaded.Params();
  EXPECT_EQ(block.GetVersion(), 3);
  EXPECT_EQ(block.GetFloat(Index(GlowObjectParam::MaxSize)), 0.25f);
  EXPECT_EQ(block.GetFloat(Index(GlowObjectParam::Density)), 4);
  EXPECT_EQ(block.GetColor(Index(GlowObjectParam::Color)), (host::Color{0.5f, 0.25f, 1}));
  EXPECT_EQ(block.GetInt(Index(GlowObjectParam::Edges)), 1);
  EXPECT_EQ(block.GetFloat(Index(GlowObjectParam::BDensity)), 0);
  // And it is saved as the new version.
  EXPECT_EQ(Reload().Params()->GetVersion(), 3);
}

TEST_F(GlowHelperFile, RefusesABlockOfAnUnknownVersion) {
  scene.Add<Glow>("Glow").ReplaceReference(0, FirstVersionBlock(2));
  const Bytes saved = SaveScene(core);
  EXPECT_THROW(LoadScene(core, saved), Error);
}

}  // namespace
}  // namespace glintfx
