#include "glintfx/flare/render/fades.h"
#include "glintfx/flare/render/preview_engine.h"
#include "tests/glintfx/flare/render/flare_bench.h"

namespace glintfx {
namespace {

class FlareDrawing : public FlareBench {
 protected:
  FlareDrawing() { Set(Globals::Glow, 1); }

  static Color Mean(const Light& light, int x, int y, const std::vector<IPoint2>& path) {
    Color sum;
    for (IPoint2 step : path) {
      sum += light(std::clamp(x + step.x, 0, kWidth - 1), std::clamp(y + step.y, 0, kHeight - 1));
    }
    return sum / path.size();
  }
};

TEST_F(FlareDrawing, MotionBlurIsTheMeanAlongThePath) {
  // In a corner, where the path leaves the picture.
  seed.screen = {10, 112};
  const Light sharp = Draw();
  Set(Globals::MotionBlur, 1);
  const struct {
    IPoint2 motion;
    int lineStep;
    std::vector<IPoint2> path;
  } cases[] = {{{1, 1}, 1, {{0, 0}}},
               {{-2, 0}, 1, {{-1, 0}, {0, 0}, {1, 0}}},
               {{3, -3}, 1, {{-1, 1}, {0, 0}, {1, -1}}},
               // The line of the object motion blur: a tie keeps to the row that it is on.
               {{5, 3}, 1, {{-2, -1}, {-1, -1}, {0, 0}, {1, 0}, {2, 1}}},
               {{-3, -6}, 1, {{-1, -3}, {-1, -2}, {0, -1}, {0, 0}, {0, 1}, {1, 2}, {1, 3}}},
               // A field takes its own lines: the path reaches two of them up and down.
               {{3, 3}, 2, {{-1, -2}, {0, 0}, {1, 2}}}};
  for (const auto& [motion, lineStep, path] : cases) {
    seed.motion = motion;
    view.lineStep = lineStep;
    const Light blurred = Draw();
    for (int y = 60; y < kHeight; y += lineStep) {
      for (int x = 0; x < 56; ++x) {
        ASSERT_LT(Length(ToPoint3(blurred(x, y) - Mean(sharp, x, y, path))), 1e-5f)
            << motion.x << " " << motion.y << " at " << x << " " << y;
      }
    }
  }
}

TEST_F(FlareDrawing, MotionIsLimitedToThePicture) {
  Set(Globals::MotionBlur, 1);
  seed.motion = {std::numeric_limits<int>::min(), 0};
  const Light endless = Draw();
  seed.motion = {kWidth, 0};
  EXPECT_TRUE(endless.pixels == Draw().pixels);
  EXPECT_NE(endless(0, 60), kBlack);
}

TEST_F(FlareDrawing, ACoveredSourceShowsOnlyWhenAlwaysOnOrGlowingBehindObjects) {
  const Light free = Draw();
  Cover({70, kWidth}, {0, kHeight});
  EXPECT_EQ(Draw().LitPixels(), 0);
  Set(Globals::AlwaysOn, 1);
  EXPECT_TRUE(Draw().pixels == free.pixels);

  Set(Globals::AlwaysOn, 0);
  Set(Globals::GlowBehindObjects, 1);
  Set(Globals::LensReflections, 1);
  for (IPoint2 motion : {IPoint2{}, IPoint2{1, 1}}) {
    Set(Globals::MotionBlur, 1);
    seed.motion = motion;
    const Light behind = Draw();
    EXPECT_THAT(behind(60, 60), IsColor(free(60, 60)));
    EXPECT_GT(behind(70, 60).r, behind(72, 60).r);
    EXPECT_GT(behind(74, 60).r, 0);
    EXPECT_EQ(behind(80, 60), kBlack) << "nor may it have reflections";
    // The seam between two bands lies at line 80.
    for (int y = 0; y < 30; ++y) EXPECT_THAT(behind(71, 60 + y), IsColor(behind(71, 60 - y))) << y;
  }
}

TEST_F(FlareDrawing, SettingsScaleTheSource) {
  // The halo half way out is 0.2.
  const auto size = [&] { return 20 / (1 - std::sqrt(Draw()(100, 60).r / 0.8f)); };
  view.projectionScale = 2;
  seed.strength = 0.4f;
  EXPECT_NEAR(size(), 64, 0.01f);
  Set(Globals::NoScale, 1);
  EXPECT_NEAR(size(), 32, 0.01f);
  Set(Globals::Static, 1);
  Set(Globals::MasterIntensity, 1.5f);
  EXPECT_NEAR(size(), 60, 0.01f);
}

TEST_F(FlareDrawing, BlurDimsThePeakAndGrowsWithDistance) {
  Set(Globals::Blur, 1.f);
  Set(Globals::DistanceBlurOn, 1);
  Set(Globals::DistanceBlur, 2.f);
  seed.cameraPos = {0, 0, -200};
  EXPECT_THAT(Draw()(80, 60), IsColor(kWhite * (0.8f + 0.7f / 1.5f)));
}

TEST_F(FlareDrawing, FadesFollowTheirCurves) {
  EXPECT_EQ(ScreenFade(view, {4, 60}, 0.1f), 0.75f);
  EXPECT_EQ(ScreenFade(view, {156, 116}, 0.1f), 0.75f * 0.75f);
  EXPECT_EQ(ScreenFade(view, {0, 0}, 0), 1);
  EXPECT_EQ(ScreenFade(view, {-1, 0}, 0), 0);
  EXPECT_EQ(LensFade(1.75f, 2, 0.5f), 0.25f);
  EXPECT_EQ(LensFade(1.99f, 2, 0), 1);
  EXPECT_EQ(LensFade(2.01f, 2, 0), 0);
  EXPECT_EQ(CenterFade(0, 2, 0.25f), 1);
  EXPECT_EQ(CenterFade(2, 2, 0.25f), 0.25f);
  EXPECT_EQ(CenterFade(5, 2, 0.25f), 0);
  EXPECT_EQ(ComputeDistanceFade({0, 0, -125}, 100, 200), 0.84375f);
  EXPECT_EQ(ComputeDistanceFade({0, 0, 1}, 100, 200), 0);
}

TEST_F(FlareDrawing, OcclusionCountsTheCoveredPixelsOfTheDisc) {
  Cover({80, kWidth}, {0, kHeight});
  // The square of radius 2 holds 11 pixels of the disc, 7 of them from the centre's column on.
  EXPECT_FLOAT_EQ(ComputeOcclusion(view, {{80, 60}, 2, -100}, 1), 4.f / 11);
  EXPECT_FLOAT_EQ(ComputeOcclusion(view, {{80, 60}, 2, -100}, 0.5f), 1 - 7 / 5.5f);
  EXPECT_EQ(ComputeOcclusion(view, {{80, 60}, 2, -10}, 1), 1);
  EXPECT_NEAR(ComputeOcclusion(view, {{80, 60}, 1000, -100}, 0.01f), 1 - 0.96f / kPi, 1e-4f);
  EXPECT_NEAR(ComputeOcclusion(view, {{80, 60}, 1'000'000'000, -100}, 1e-14f), 1 - 0.96f / kPi,
              1e-4f);
  view.lineStep = 2;
  EXPECT_FLOAT_EQ(ComputeOcclusion(view, {{80, 60}, 2, -100}, 1), 2.f / 5);
}

TEST_F(FlareDrawing, NoValueOfAnyParameterSpoilsAPixel) {
  view = {.width = 9, .height = 6, .depths = depths};
  Cover({0, 12}, {0, 1});
  seed = {.screen = {3, 3}, .depth = -100, .motion = {3, 2}};
  for (Globals element : kElements) Set(element, 1);
  for (Globals option : {Globals::GlowBehindObjects, Globals::MotionBlur, Globals::CenterFade}) {
    Set(option, 1);
  }
  Set(LensReflectionsParam::EdgeEffects, 1);

  const auto torment = [&](IParamBlock& block, FlareBlock kind) {
    for (const ParamRow& row : DescOf(kind).rows) {
      if (row.type != ParamType::Float && row.type != ParamType::Int) continue;
      const auto set = [&](float value) {
        if (row.type == ParamType::Int) return block.SetValue(row.id, 0, TruncToInt(value));
        return block.SetValue(row.id, 0, value);
      };
      const float before =
          row.type == ParamType::Int ? block.GetInt(row.id, 0) : block.GetFloat(row.id, 0);
      for (float value : {0.f, -1.f, 1e-40f, 1e30f, -3e38f}) {
        set(value);
        for (Color c : Draw().pixels)
          ASSERT_TRUE(IsFinite(ToPoint3(c))) << row.name << " " << value;
      }
      set(before);
    }
  };
  for (int i = 0; i <= Index(FlareBlock::Fractal); ++i) {
    const auto kind = static_cast<FlareBlock>(i);
    if (IParamBlock* block = flare->GetParamBlock(kind)) torment(*block, kind);
  }
  torment(*flare->GetStarBlock(FlareBlock::Star, 0), FlareBlock::Star);
  torment(*flare->GetReflectionBlock(FlareBlock::Reflection, 0, 0), FlareBlock::Reflection);
}

TEST_F(FlareDrawing, APreviewOutlivesItsFlareAndFramesTheMarkedReflection) {
  Set(Globals::Color, Color{0, 0.5f, 0});
  FlarePreviewEngine centered(*flare, 0, 200, 180);
  Set(Globals::LensReflections, 1);
  Set(ReflectionParam::Position, 1.f);
  FlarePreviewEngine marked(*flare, 0, 200, 180, 0);
  FlarePreviewEngine shrunk(*flare, 0, 0, 0);
  flare = nullptr;

  EXPECT_EQ(centered.DrawPreviewRow(90)[100], desktop::Rgb(0, 191, 0));
  EXPECT_GT(desktop::GreenOf(marked.DrawPreviewRow(60)[133]), 180);
  // Through the middle of the reflection, the frame is one pixel on each side.
  EXPECT_EQ(std::ranges::count(marked.DrawPreviewRow(121), desktop::Rgb(255, 0, 0)), 2);
  EXPECT_TRUE(shrunk.DrawPreviewRow(0).empty());
}

TEST_F(FlareDrawing, APreviewSourceTakesTheWholeMiddlePixel) {
  const struct {
    int width, height;
    bool reflections;
    IPoint2 pixel;
  } cases[] = {{200, 180, false, {100, 90}},
               {201, 181, false, {100, 90}},
               {1, 1, false, {0, 0}},
               {200, 181, true, {133, 60}},
               {202, 182, true, {135, 61}}};
  for (const auto& [width, height, reflections, pixel] : cases) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    Set(Globals::LensReflections, static_cast<int>(reflections));
    const FlareRecipe recipe(*flare, 0);
    const SourceSeed placed = PreviewSeed(recipe.Globals(), {.width = width, .height = height});
    EXPECT_EQ(placed.Pixel(), pixel);
    // The lens still measures from the real middle.
    if (!reflections) {
      EXPECT_EQ(placed.screen, (Point2{width / 2.f, height / 2.f}));
    }
  }
}

}  // namespace
}  // namespace glintfx
