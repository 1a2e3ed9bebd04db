#include "glintfx/filter/stage_driver.h"

#include <gtest/gtest.h>

#include "glintfx/passes/edges/edges_object.h"
#include "glintfx/passes/glow/glow_object.h"
#include "tests/glintfx/passes/pass_picture.h"

namespace glintfx {
namespace {

constexpr int kX = 15, kY = 10;

// A glow and glow edges around a one-pixel object on background of alpha 5000. One pixel off the
// object, the glow's radius of 2 gives 2 / 27 of white and alpha, laid over the background's alpha
// like a screen; the outer edge glow gives half of its density of 1 / 3.
TEST(Stages, GatherTheAlphaOfGlowEdgesFromTheStartingAlphaWhenAsked) {
  constexpr float kStart = 5000, kGlow = 65535.f * 2 / 27, kEdges = 65535.f / 6;
  constexpr float kAfterGlow = kStart + kGlow + kStart - (kStart + kGlow) * kStart / 65535;
  const struct {
    bool alphaMask;
    float alpha, untouched;
  } cases[] = {{false, kAfterGlow + kEdges, kStart},
               // The starting alpha is added once more, also where no glow edges lie.
               {true, kAfterGlow + kStart + kEdges, 2 * kStart}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alphaMask);
    test::PassScene scene;
    auto& glow = scene.Add<Glow>("Glow");
    glow.Params()->SetValue(Index(GlowObjectParam::MaxSize), 0, 0.1f);
    glow.Params()->SetValue(Index(GlowObjectParam::ColorOn), 0, 1);
    glow.Params()->SetValue(Index(GlowObjectParam::Color), 0, Color{1, 1, 1});
    scene.Add<EdgesGlowObject>("Edges");
    scene.config.lensflareScope = scene.config.highlightScope = 0;
    scene.config.glowEdgesAlphaMask = c.alphaMask;

    test::PassPicture picture(30, 20);
    picture.Fill({0, 0, 0, std::uint16_t(kStart)}, kEmptyDepth);
    picture.Paint(kX, kY, test::kOpaqueWhite, -100, 1);
    test::Reports reports;
    ASSERT_EQ(RunStages(scene.core, picture.image, nullptr, scene.config, {.callback = &reports}),
              StageResult::Done);
    EXPECT_EQ(reports.titles, (std::vector<std::string>{"Rendering Glow", "Rendering Glow-Edges",
                                                        "Rendering Object-Motion-Blur"}));
    EXPECT_NEAR(picture.At(kX + 1, kY).a, c.alpha, 3);
    EXPECT_EQ(picture.At(kX, kY + 3).a, c.untouched);
  }
}

}  // namespace
}  // namespace glintfx
