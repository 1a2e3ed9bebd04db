/*
 * Turns one flare into a small picture that is handed out a row at a time. The constructor reads
 * the settings through a recipe, places a seed, makes at most one source from it and gives that to
 * a canvas. DrawPreviewRow then only sums and converts, using the canvas and the row buffer.
 */
#include "glintfx/flare/render/preview_engine.h"

#include "glintfx/flare/render/flare_canvas.h"
#include "glintfx/flare/render/flare_recipe.h"

namespace glintfx {
namespace {

constexpr float kPreviewDepth = -160;

std::uint8_t DisplayLevel(float level) {
  // The cast truncates rather than rounds: a level of 0.5 becomes 127 before the gamma is applied.
  return gammaMgr.DisplayGamma(static_cast<std::uint8_t>(common::Saturate(level) * 255));
}

}  // namespace

SourceSeed PreviewSeed(const BlockReader& globals, const FlareView& view) {
  const float width = static_cast<float>(view.width), height = static_cast<float>(view.height);
  SourceSeed seed{.cameraPos = {0, 0, kPreviewDepth},
                  .depth = kPreviewDepth,
                  .color = globals.Color(GlobalsParam::Color)};
  if (globals.Bool(GlobalsParam::LensReflections)) {
    // In a window of 300 x 300 this is (200, 100), right of the middle and above it.
    seed.screen = {width * 2 / 3, height / 3};
  } else {
    // The middle pixel is the one at or just before the middle of the window.
    seed.screen = {width / 2, height / 2};
    // For a width of 5 the screen position is 2.5, which ToPixels would make 3; the integer
    // division gives 2.
    seed.pixel = IPoint2{view.width / 2, view.height / 2};
  }
  return seed;
}

FlarePreviewEngine::FlarePreviewEngine(const LensFlareObject& flare, TimeValue t, int width,
                                       int height, int markedReflection)
    : row_(std::max(width, 0)) {
  // A window may be shrunk to nothing.
  const FlareView view{.width = std::max(width, 1), .height = std::max(height, 1)};
  FlareRecipe recipe(flare, t);
  FlareSources sources;
  const SourceSeed seed = PreviewSeed(recipe.Globals(), view);
  // When no source comes back the canvas is still made, with an empty list, so DrawPreviewRow has
  // one to ask.
  if (auto source = FlareSource::SetUpSource(recipe, seed, view, markedReflection)) {
    sources.push_back(std::move(*source));
  }
  canvas_ = std::make_unique<FlareCanvas>(view, std::move(sources), /*luminous=*/0);
}

FlarePreviewEngine::~FlarePreviewEngine() = default;

std::span<const desktop::ColorRef> FlarePreviewEngine::DrawPreviewRow(int y) {
  const ColorRow& sum = canvas_->AccumulateSources(y);
  // The row's length is the limit, not the view's width. For a width of 0 the view is one pixel
  // wide but the row is empty, and nothing is written.
  for (int x = 0; x < std::ssize(row_); ++x) {
    const Color color = sum.At(x);
    row_[x] = desktop::Rgb(DisplayLevel(color.r), DisplayLevel(color.g), DisplayLevel(color.b));
  }
  return row_;
}

}  // namespace glintfx
