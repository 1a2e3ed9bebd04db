#include "host/sdk/noise.h"
#include "norvik/base/noise.h"
#include "tests/glintfx/flare/render/flare_bench.h"

namespace glintfx {
namespace {

using FlareElements = FlareBench;

constexpr Color kRed{1, 0, 0};

// What density alone makes of a white source.
Color Dense(float density) { return kWhite * (density / (density + 1)); }

TEST_F(FlareElements, TheGlowFallsFromItsPeakThroughItsHaloToNothing) {
  Set(Globals::Glow, 1);
  Set(GlowParam::Radius, 0.5f);
  Set(GlowParam::Whiteness, 1.f);
  seed.color = kRed;
  const Light light = Draw();
  EXPECT_THAT(light(80, 60), IsColor(kWhite * 1.5f));
  // Half way through the core, its shape is one half.
  EXPECT_THAT(light(90, 60), IsColor(Color{1, 0.25f, 0.25f} * ((0.7f / 4 + 0.8f) * 0.625f)));
  EXPECT_THAT(light(80, 90), IsColor(kRed * (0.8f / 16)));
  EXPECT_EQ(light(120, 60), kBlack);

  Set(GlowParam::Radius, 2.f);
  EXPECT_THAT(Draw()(80, 60), IsColor(kWhite * 1.5f));
  EXPECT_LT(Draw()(119, 60).r, 0.05f);
}

TEST_F(FlareElements, AnamorphicLensesAndPixelAspectChangeTheShape) {
  Set(Globals::Glow, 1);
  const Color halfWay = kWhite * 0.2f;
  view.pixelAspect = 2;
  EXPECT_THAT(Draw()(100, 60), IsColor(halfWay));
  EXPECT_THAT(Draw()(80, 70), IsColor(halfWay));
  Set(Globals::Anamorphic, 0.5f);
  EXPECT_THAT(Draw()(120, 60), IsColor(halfWay));
  EXPECT_THAT(Draw()(80, 70), IsColor(halfWay));
}

TEST_F(FlareElements, BrightnessWhitensTheOuterGlow) {
  Set(Globals::OuterGlow, 1);
  Set(OuterGlowParam::Intensity, 1.f);
  Set(OuterGlowParam::Radius, 1.f);
  Set(OuterGlowParam::Density, 0.f);
  EXPECT_THAT(Draw()(100, 60), IsColor(kRed / 4));
  Set(OuterGlowParam::Brightness, 4.f);
  EXPECT_THAT(Draw()(100, 60), IsColor(Color{1, 0.5f, 0.5f} / 4));
}

TEST_F(FlareElements, OnlyAStaticRingShowsOnItsOwn) {
  Set(Globals::CentralRing, 1);
  Set(CentralRingParam::Radius, 0.25f);
  Set(CentralRingParam::Width, 1.f);
  Set(CentralRingParam::Density, 0.f);
  Set(CentralRingParam::Brightness, 0.f);
  EXPECT_EQ(Draw().LitPixels(), 0);
  Set(CentralRingParam::Static, 1);
  EXPECT_THAT(Draw()(100, 60), IsColor(kRed / 2));
  EXPECT_THAT(Draw()(80, 42), IsColor(kRed / 4));
}

TEST_F(FlareElements, TheAnamorphicStreakNarrowsBeyondItsBulge) {
  Set(Globals::AnamorphicStreaks, 1);
  Set(AnamorphicStreaksParam::Color, kRed);
  Set(AnamorphicStreaksParam::Radius1, 0.5f);
  const Light light = Draw();
  EXPECT_THAT(light(110, 60), IsColor(kRed * (0.3f * 0.25f)));
  EXPECT_THAT(light(110, 61), IsColor(kRed * (0.3f * 0.5f * std::exp(-1.f) * (1 - 30.0167f / 40))));
  EXPECT_EQ(light(110, 62), kBlack);
  EXPECT_GT(light(80, 66).r, 0);
}

TEST_F(FlareElements, AStarTurnsWithItsSourceAndPansTowardOneArm) {
  Set(Globals::StarFilter, 1);
  Set(StarParam::Intensity, 1.f);
  Set(StarParam::Radius, 1.f);
  Set(StarParam::ColorOn, 0);
  Set(StarParam::Pan, 0.5f);
  Set(StarParam::Angle, 60.f);
  seed.rotation = 30;
  const Light light = Draw();
  EXPECT_THAT(light(80, 70), IsColor(Dense(0.75f)));
  EXPECT_THAT(light(80, 50), IsColor(Dense(0.5f)));
  EXPECT_THAT(light(81, 50), IsColor(Dense(0.25f * std::exp(-1.5f))));
  EXPECT_EQ(light(90, 60), kBlack);
}

TEST_F(FlareElements, CyclingMovesEachRandomStreakOnByOneDirection) {
  using enum RandomStreaksParam;
  Set(Globals::RandomStreaks, 1);
  Set(Count, 4);
  const Light still = Draw();
  Set(Cycle, 2);
  EXPECT_THAT(Draw()(80, 66), IsColor(still(86, 60)));
  Set(Cycle, -6);
  EXPECT_THAT(Draw()(80, 66), IsColor(still(86, 60)));
  EXPECT_THAT(still(80, 66), testing::Not(IsColor(still(86, 60))));

  for (RandomStreaksParam random : {RandomRadius, RandomDensity}) Set(random, 0);
  EXPECT_THAT(Draw()(100, 60), IsColor(Dense(0.25f)));
}

TEST_F(FlareElements, InterferenceIsTheSameFromTheTableAsFromTheNoise) {
  Set(Globals::InterferenceStreaks, 1);
  Set(InterferenceStreaksParam::Intensity, 1.f);
  Set(InterferenceStreaksParam::Count, 1.f);
  Set(InterferenceStreaksParam::Detail, 1.5f);
  Set(InterferenceStreaksParam::Angle, 90.f);
  Set(InterferenceStreaksParam::Phase, 0.3f);
  for (float structure : {0.f, 2.f}) {
    Set(InterferenceStreaksParam::Structure, structure);
    const Light light = Draw();
    for (int i = 0; i < kWidth * kHeight; i += 5) {
      const Point3 offset{i / kWidth - 60.f, i % kWidth - 80.f, 0};
      const float r = std::min(Length(offset) / 40, 1.f);
      const Point3 p = Normalize(offset) * (1 + structure * r);
      const float noise = std::abs(noise4(p, 0.3f)) + std::abs(noise4(p * 2, 0.3f)) / 4;
      ASSERT_NEAR(light.pixels[i].r, Dense(noise * (1 - r)).r, 1e-3f) << structure << " " << i;
    }
  }
}

TEST_F(FlareElements, EachFractalShapesItsOwnNoise) {
  Set(Globals::FractalTempest, 1);
  Set(FractalParam::Phase, 0.4f);
  Set(FractalParam::Drift, 0.3f);
  Set(FractalParam::Detail, 2.5f);
  const Point3 p{2.3f, 1.5f, 0};
  const float gas = norvik::FlareGasousNoise(p, -0.4f, 2.5f, 2.5f) / 2;
  const float fire = norvik::FlareFireNoise3D(p, -0.4f, 2.5f);
  const float electric = norvik::ElectricNoise(p, 0.4f, 2.5f, 2.5f) / 2;
  const float patterns[] = {std::exp(2 * gas - 2) * gas, std::exp(4 * std::abs(fire) - 2) * fire,
                            std::exp(-2 * electric)};
  for (int type = 0; type < 3; ++type) {
    Set(FractalParam::Type, type);
    // Fire is signed.
    Set(FractalParam::Intensity, std::copysign(1.f, patterns[type]));
    EXPECT_THAT(Draw()(92, 76), IsColor(kWhite * (std::abs(patterns[type]) / 4))) << type;
  }
}

TEST_F(FlareElements, OnlyAFractalScaleNotAboveZeroIsReplaced) {
  Set(Globals::FractalTempest, 1);
  const auto drawnAt = [this](float scale) {
    Set(FractalParam::Scale, scale);
    return Draw().pixels;
  };
  const std::vector<Color> smallest = drawnAt(1e-4f);
  EXPECT_EQ(drawnAt(0), smallest);
  EXPECT_EQ(drawnAt(-3), smallest);
  EXPECT_NE(drawnAt(5e-5f), smallest);
}

TEST_F(FlareElements, WhatHasNoSizeOrCountDrawsNothing) {
  for (Globals element : kElements) Set(element, int{element != Globals::Glow});
  Set(OuterGlowParam::Radius, 0.f);
  Set(AnamorphicStreaksParam::Radius2, 0.f);
  Set(RandomStreaksParam::Count, 0);
  Set(InterferenceStreaksParam::Radius, 0.f);
  Set(CentralRingParam::Static, 1);
  Set(CentralRingParam::Width, 0.f);
  Set(FractalParam::Radius, 0.f);
  Set(StarParam::Radius, 0.f);
  Set(ReflectionParam::Radius, 0.f);
  Set(LensReflectionsParam::Blur, 1.f);
  EXPECT_EQ(Draw().LitPixels(), 0);
}

// One even reflection of radius 30 and level one half, on the axis point of an odd-sized picture.
class FlareReflections : public FlareBench {
 protected:
  FlareReflections() {
    view = {.width = 161, .height = 121};
    seed.screen = {41, 61};
    Set(Globals::LensReflections, 1);
    Set(LensReflectionsParam::LightingOn, 0);
    Set(ReflectionParam::Intensity, 1.f);
    Set(ReflectionParam::Radius, 60 / std::hypot(80.f, 60.5f));
    Set(ReflectionParam::Position, 0.5f);
    Set(ReflectionParam::Color1, kRed);
    Set(ReflectionParam::Color2, kWhite);
  }
};

TEST_F(FlareReflections, EachShapeHasItsArea) {
  const auto polygon = [](float sides) { return sides / 2 * std::sin(2 * kPi / sides); };
  const float areas[] = {kPi,        1.6f,       polygon(6), polygon(8),
                         polygon(3), polygon(5), polygon(7), polygon(9)};
  Set(ReflectionParam::Angle, 7.f);
  for (int shape = 0; shape < 8; ++shape) {
    Set(ReflectionParam::Type, shape);
    const Light light = Draw();
    EXPECT_NEAR(light.LitPixels() / (areas[shape] * 900), 1, 0.01) << shape;
    EXPECT_THAT(light(81, 61), IsColor(kWhite / 2)) << shape;
  }
}

TEST_F(FlareReflections, TheRimHasTheFirstColourAndTheMiddleTheSecondDepth) {
  Set(ReflectionParam::Width, 0.5f);
  Set(ReflectionParam::Depth1, 0.5f);
  Set(ReflectionParam::Depth2, 0.f);
  const Light light = Draw();
  const float hump = std::sin(kPi / 3);
  EXPECT_THAT(light(81 + 25, 61), IsColor(kRed * ((hump + (0.5f - hump) / 3) / 2)));
  EXPECT_THAT(light(81, 61 + 6), IsColor(kWhite * 0.1f));
}

TEST_F(FlareReflections, EdgeEffectsStretchAlongTheAxisButNotOnIt) {
  Set(LensReflectionsParam::EdgeEffects, 1);
  Set(LensReflectionsParam::EdgeSize, 1.f);
  // Twice as long at this distance from the middle.
  Set(LensReflectionsParam::EdgeStretch, 1 + 4 * (80 * 80 + 60.5f * 60.5f) / (39 * 39 + 1));
  const Light stretched = Draw();
  EXPECT_NEAR(stretched.LitPixels(), 2 * kPi * 900, 50);
  EXPECT_NE(stretched(81 + 57, 61), kBlack);

  seed.screen = {81, 61};
  EXPECT_NEAR(Draw().LitPixels(), kPi * 900, 25);
}

TEST_F(FlareReflections, SwitchWithTheSourcesDistanceFromTheMiddle) {
  const float offCenter = std::hypot(39.f, 1.f) / std::hypot(80.f, 60.5f) / 2;
  Set(LensReflectionsParam::FovSwitch, 1);
  Set(ReflectionParam::FovSwitch, 1);
  for (const auto& [angle, inside] : {std::pair{-0.1f, 0.f}, {0.025f, 0.75f}, {0.1f, 1.f}}) {
    Set(ReflectionParam::FovAngle, offCenter + angle);
    Set(ReflectionParam::BlendIn, 1);
    EXPECT_THAT(Draw()(81, 61), IsColor(kWhite * (inside / 2)));
    Set(ReflectionParam::BlendIn, 0);
    EXPECT_THAT(Draw()(81, 61), IsColor(kWhite * ((1 - inside) / 2)));
  }
}

}  // namespace
}  // namespace glintfx
