// A flare with every element switched off, and a picture for it in which a flare size is 40 pixels.
#pragma once

#include <gmock/gmock.h>

#include "glintfx/flare/model/flare_classes.h"
#include "glintfx/flare/render/flare_canvas.h"
#include "glintfx/flare/render/flare_recipe.h"
#include "glintfx/module.h"
#include "host/core/core.h"

namespace glintfx {

MATCHER_P(IsColor, expected,
          testing::PrintToString(std::array{expected.r, expected.g, expected.b})) {
  *result_listener << arg.r << ", " << arg.g << ", " << arg.b;
  return Length(ToPoint3(arg - expected)) < 1e-4f;
}

// The summed light of one field.
struct Light {
  int width = 0;
  std::vector<Color> pixels;

  Color operator()(int x, int y) const { return pixels[y * width + x]; }
  int LitPixels() const {
    return std::ranges::count_if(pixels, [](Color c) { return c != kBlack; });
  }
};

constexpr FlareBlock BlockOf(GlobalsParam) { return FlareBlock::Globals; }
constexpr FlareBlock BlockOf(GlowParam) { return FlareBlock::Glow; }
constexpr FlareBlock BlockOf(OuterGlowParam) { return FlareBlock::OuterGlow; }
constexpr FlareBlock BlockOf(AnamorphicStreaksParam) { return FlareBlock::AnamorphicStreaks; }
constexpr FlareBlock BlockOf(RandomStreaksParam) { return FlareBlock::RandomStreaks; }
constexpr FlareBlock BlockOf(InterferenceStreaksParam) { return FlareBlock::InterferenceStreaks; }
constexpr FlareBlock BlockOf(CentralRingParam) { return FlareBlock::CentralRing; }
constexpr FlareBlock BlockOf(StarFilterParam) { return FlareBlock::StarFilter; }
constexpr FlareBlock BlockOf(LensReflectionsParam) { return FlareBlock::LensReflections; }
constexpr FlareBlock BlockOf(FractalParam) { return FlareBlock::Fractal; }

class FlareBench : public testing::Test {
 protected:
  using Globals = GlobalsParam;

  static constexpr int kWidth = 160, kHeight = 120;
  static constexpr Globals kElements[] = {
      Globals::Glow,           Globals::OuterGlow,           Globals::AnamorphicStreaks,
      Globals::RandomStreaks,  Globals::StarFilter,          Globals::CentralRing,
      Globals::FractalTempest, Globals::InterferenceStreaks, Globals::LensReflections};

  FlareBench() {
    core.AddModule("glintfx", Exports());
    Use(new Lensflare);
  }

  // Leaves the object its first star and its first reflection.
  void Use(LensFlareObject* object) {
    flare = object;
    while (flare->RemoveStar(1) || flare->RemoveReflection(0, 1)) {
    }
    for (Globals element : kElements) Set(element, 0);
    Set(Globals::FadeOffScreen, 0);
  }

  void Set(auto id, auto value) { Host(id)->SetValue(Index(id), 0, value); }

  Light Draw() {
    FlareRecipe recipe(*flare, 0);
    FlareSources sources;
    if (auto source = FlareSource::SetUpSource(recipe, seed, view)) sources.push_back(*source);
    FlareCanvas canvas(view, std::move(sources), /*luminous=*/1);
    Light light{view.width, std::vector<Color>(view.width * view.height)};
    for (int y = 0; y < view.height; y += view.lineStep) {
      const ColorRow& row = canvas.AccumulateSources(y);
      for (int x = 0; x < view.width; ++x) light.pixels[y * view.width + x] = row.At(x);
    }
    return light;
  }

  // Puts a surface in front of the seed.
  void Cover(Span columns, Span lines) {
    for (int y = lines.begin; y < lines.end; ++y) {
      for (int x = columns.begin; x < columns.end; ++x) depths[y * kWidth + x] = -50;
    }
  }

  Core core;
  Ref<LensFlareObject> flare;
  std::vector<float> depths = std::vector<float>(kWidth * kHeight, kEmptyDepth);
  FlareView view{.width = kWidth, .height = kHeight, .depths = depths};
  SourceSeed seed{.screen = {80, 60}, .cameraPos = {0, 0, -100}, .depth = -100};

 private:
  IParamBlock* Host(auto id) const { return flare->GetParamBlock(BlockOf(id)); }
  IParamBlock* Host(StarParam) const { return flare->GetStarBlock(FlareBlock::Star, 0); }
  IParamBlock* Host(ReflectionParam) const {
    return flare->GetReflectionBlock(FlareBlock::Reflection, 0, 0);
  }
};

}  // namespace glintfx
