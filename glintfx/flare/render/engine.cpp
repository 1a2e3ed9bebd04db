/*
 * Takes a field from gathering its sources to composing its lines. BeginField checks the picture,
 * collects the sources and builds a canvas and a compositor; ComputeLine hands the canvas's sum
 * for a line to the compositor; EndField frees both. ComputeLine relies on a BeginField that
 * answered Ready, with no EndField since.
 */
#include "glintfx/flare/render/engine.h"

#include "glintfx/flare/render/compositor.h"
#include "glintfx/flare/render/flare_canvas.h"
#include "glintfx/flare/render/gathering.h"

namespace glintfx {
namespace {

// A stored record or picture may hold anything; these keep what is derived from it finite.
constexpr float kMostLuminous = 1e6f;
constexpr float kLongestPixel = 1e6f;

// In a parallel view, flares have their plain size when this many units span the picture.
constexpr float kPlainParallelWidth = 400;

unsigned ChannelsNeeded(const FilterConfig& config) {
  unsigned channels = kChannelZ;
  if (config.autoHighlightScope > 0) channels |= kChannelRealPixel;
  if (config.highlightScope > 0) channels |= kChannelRealPixel | kChannelNodeID | kChannelMtlID;
  return channels;
}

FlareView ViewOf(const Bitmap& image, const Field& field) {
  const RenderInfo& info = *image.GetRenderInfo();
  const float zoom = std::abs(info.kx) / static_cast<float>(image.Width());
  // In a parallel view the scale is the picture's width in units, width / |kx|, over
  // kPlainParallelWidth: 800 pixels with a kx of 2 span 400 units and give 1.
  return {.width = image.Width(),
          .height = image.Height(),
          .pixelAspect = common::Clamp(1 / image.Aspect(), 1 / kLongestPixel, kLongestPixel),
          .projectionScale = info.projType == kPerspective ? zoom : 1 / zoom / kPlainParallelWidth,
          .lineStep = field.lineStep,
          .depths = image.Channels().z};
}

}  // namespace

FlareRenderEngine::FlareRenderEngine(const Interface& core, Bitmap& image, const Bitmap* mask,
                                     const FilterConfig& config)
    : Stage(image, Counting::ImageLines), core_(core), mask_(mask), config_(config) {}

// Defined here, where both owned classes are complete; the header merely declares them, and
// unique_ptr needs the whole type to delete it.
FlareRenderEngine::~FlareRenderEngine() = default;

Stage::Setup FlareRenderEngine::BeginField(const Field& field) {
  if (!image_.GetRenderInfo()) return Setup::Idle;
  // Nonzero as soon as one needed channel is absent from the picture.
  if (ChannelsNeeded(config_) & ~image_.ChannelsPresent()) return Setup::Failed;

  const FlareView view = ViewOf(image_, field);
  FlareSources sources = GatherSources(core_, config_, image_, field, view);
  if (sources.empty()) return Setup::Idle;

  const float luminous = common::Clamp(config_.luminous, 0, kMostLuminous);
  field_ = field;
  // This moves the sources away, so the test for an empty list has to come first.
  canvas_ = std::make_unique<FlareCanvas>(view, std::move(sources), luminous);
  compositor_ = std::make_unique<Compositor>(
      image_, field, Compositor::Options{luminous, config_.flareAlphaMask != 0, mask_});
  return Setup::Ready;
}

bool FlareRenderEngine::ComputeLine(int row, std::span<BMM_Color_64> line) {
  return compositor_->ComposeLine(row, canvas_->AccumulateSources(field_.Line(row)), line);
}

void FlareRenderEngine::EndField() {
  canvas_.reset();
  compositor_.reset();
}

}  // namespace glintfx
