#include "glintfx/filter/stage_driver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "glintfx/filter/lens_filter.h"
#include "glintfx/passes/blur/blur_object.h"
#include "glintfx/passes/edges/edges_object.h"
#include "glintfx/passes/glow/glow_object.h"
#include "host/core/node.h"
#include "tests/glintfx/flare/render/flare_bench.h"
#include "tests/glintfx/passes/pass_picture.h"

namespace glintfx {
namespace {

constexpr int kX = 15, kY = 10;

// A glow and glow edges around a one-pixel object on background of alpha 5000. One pixel off the
// object, the glow's radius of 2 gives 2 / 27 of white and alpha, laid over the background's alpha
// like a screen; the outer edge glow adds half of its density of 1 / 3. Whether the glow edges or
// the flares go behind the objects, each effect's alpha counts once, and the flare stage, which
// finds no flare here, changes none.
TEST(Stages, CountEachEffectsAlphaOnceWhateverGoesBehindTheObjects) {
  constexpr float kStart = 5000, kGlow = 65535.f * 2 / 27, kEdges = 65535.f / 6;
  constexpr float kAfterGlow = kStart + kGlow * (1 - kStart / 65535);
  const struct {
    bool edgesMask, flareMask;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "edges " << c.edgesMask << ", flares " << c.flareMask);
    test::PassScene scene;
    auto& glow = scene.Add<Glow>("Glow");
    glow.Params()->SetValue(Index(GlowObjectParam::MaxSize), 0, 0.1f);
    glow.Params()->SetValue(Index(GlowObjectParam::ColorOn), 0, 1);
    glow.Params()->SetValue(Index(GlowObjectParam::Color), 0, Color{1, 1, 1});
    scene.Add<EdgesGlowObject>("Edges");
    scene.config.glowEdgesAlphaMask = c.edgesMask;
    scene.config.flareAlphaMask = c.flareMask;

    test::PassPicture picture(30, 20);
    picture.Fill({0, 0, 0, std::uint16_t(kStart)}, kEmptyDepth);
    picture.Paint(kX, kY, test::kOpaqueWhite, -100, 1);
    test::Reports reports;
    ASSERT_EQ(RunStages(scene.core, picture.image, nullptr, scene.config, {.callback = &reports}),
              StageResult::Done);
    EXPECT_EQ(reports.titles,
              (std::vector<std::string>{"Rendering Glow", "Rendering Glow-Edges",
                                        "Rendering Object-Motion-Blur", "Rendering Lens Flares"}));
    EXPECT_NEAR(picture.At(kX + 1, kY).a, kAfterGlow + kEdges, 3);
    EXPECT_EQ(picture.At(kX, kY + 3).a, kStart);
    EXPECT_EQ(picture.At(kX, kY).a, 65535);
  }
}

// A flare whose glow is one half at its source, at (kFlareX, 60), drawn behind the objects over a
// background of alpha 5000, beside the outer glow of the edges of a pixel at (20, 60). Another
// pixel of that object, at (120, 60), lies beyond the flare's reach. The edges' radius of 12 lines
// and density of 1 / 13 give 2 / 3 of that density four pixels off the object.
class StagesWithAFlare : public FlareBench {
 protected:
  static constexpr int kFlareX = 24;
  static constexpr float kStart = 5000;

  StagesWithAFlare() {
    Set(Globals::Glow, 1);
    Set(GlowParam::Intensity, 0.5f);
    core.AddNode(&*flare, "Flare")->SetNodeTM(0, TransMatrix({kFlareX - 80.f, 0, -160}));
    core.AddNode(new EdgesGlowObject, "Edges");
    picture.image.SetRenderInfo({.kx = kWidth, .ky = kWidth, .xc = 80, .yc = 60});
    picture.Fill({0, 0, 0, std::uint16_t(kStart)}, kEmptyDepth);
    for (const int x : {20, 120}) picture.Paint(x, 60, test::kOpaqueWhite, -100, 1);
    config.flareAlphaMask = 1;
  }

  FilterConfig config;
  test::PassPicture picture{kWidth, kHeight};
};

TEST_F(StagesWithAFlare, AddWhatTheFlareAddsOverTheStartingAlphaToTheAlphaBeforeIt) {
  // Over the starting alpha a flare of strength J = 1/2 keeps a / (1 + (1 - a / 65535) J) and adds
  // 65535 J.
  const float flareGain = kStart / (1 + (1 - kStart / 65535) / 2) + 65535.f / 2 - kStart;
  const float edges = 65535.f * 2 / 3 / 13;
  for (const bool edgesMask : {false, true}) {
    SCOPED_TRACE(edgesMask);
    config.glowEdgesAlphaMask = edgesMask;
    test::PassPicture before = picture;
    ASSERT_EQ(RunStages(core, picture.image, nullptr, config, {}), StageResult::Done);
    EXPECT_NEAR(picture.At(kFlareX, 60).a, kStart + edges + flareGain, 2);
    EXPECT_NEAR(picture.At(120, 56).a, kStart + edges, 2);
    EXPECT_EQ(picture.At(20, 60).a, 65535);
    EXPECT_EQ(picture.At(150, 10).a, kStart);
    picture = before;
  }
}

void SwitchAllOff(FilterConfig& config) {
  for (Scope FilterConfig::*scope :
       {&FilterConfig::autoGlowScope, &FilterConfig::autoFlareScope,
        &FilterConfig::autoHighlightScope, &FilterConfig::glowScope, &FilterConfig::highlightScope,
        &FilterConfig::lensflareScope, &FilterConfig::distanceBlurScope,
        &FilterConfig::glowEdgesScope, &FilterConfig::motionBlurScope}) {
    config.*scope = 0;
  }
}

TEST(Stages, LeaveThePictureAloneWhenEveryEffectIsOff) {
  test::PassScene scene;
  scene.Add<Glow>("Glow");
  SwitchAllOff(scene.config);
  test::PassPicture picture(8, 6);
  picture.Paint(3, 2, test::kOpaqueWhite, -100, 1);
  const std::vector<BMM_Color_64> before(picture.image.Pixels().begin(),
                                         picture.image.Pixels().end());
  NVKLensIMF filter(&picture.image);
  filter.config = scene.config;
  test::Reports reports;
  EXPECT_TRUE(filter.RenderWithProgress(&reports));
  EXPECT_TRUE(reports.titles.empty());
  EXPECT_TRUE(std::ranges::equal(picture.image.Pixels(), before));
}

// A stopped stage is the last one, and the render still counts as done.
TEST(Stages, RunNoFurtherAfterAnAbort) {
  test::PassScene scene;
  scene.Add<Glow>("Glow");
  scene.Add<EdgesGlowObject>("Edges");
  test::PassPicture picture(30, 20);
  picture.Paint(kX, kY, test::kOpaqueWhite, -100, 1);
  NVKLensIMF filter(&picture.image);
  filter.config = scene.config;
  test::Reports reports;
  reports.stopAt = 3;
  EXPECT_TRUE(filter.RenderWithProgress(&reports));
  EXPECT_EQ(reports.titles, std::vector<std::string>{"Rendering Glow"});
  EXPECT_EQ(reports.calls.size(), 4u);
}

// The focus of the distance blur is a helper that may be hidden from it; then the blur is left
// out, and the stages after it run as ever.
TEST(Stages, LeaveOutTheDistanceBlurOfAFocusThatItMayNotSee) {
  for (const bool hidden : {false, true}) {
    SCOPED_TRACE(hidden);
    test::PassScene scene;
    scene.Add<DistBlurObject>("Focus", {0, 0, -160});
    static_cast<Node*>(scene.core.GetINodeByName("Focus"))->hidden = hidden;
    auto& glow = scene.Add<Glow>("Glow");
    glow.Params()->SetValue(Index(GlowObjectParam::MaxSize), 0, 0.1f);
    SwitchAllOff(scene.config);
    scene.config.distanceBlurScope = kRenderObjects;
    scene.config.glowScope = kRenderObjects;
    scene.config.SetViewName("Focus");

    test::PassPicture picture(30, 20);
    picture.image.SetRenderInfo({});
    picture.Paint(kX, kY, test::kOpaqueWhite, -100, 1);
    test::Reports reports;
    ASSERT_EQ(RunStages(scene.core, picture.image, nullptr, scene.config, {.callback = &reports}),
              StageResult::Done);
    EXPECT_EQ(reports.titles,
              (std::vector<std::string>{"Rendering Distance Blur", "Rendering Glow"}));
    // A row of progress for each line of each stage that ran.
    EXPECT_EQ(reports.calls.size(), hidden ? 20u : 40u);
  }
}

}  // namespace
}  // namespace glintfx
