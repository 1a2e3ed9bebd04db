/*
 * Takes a line of pixels from samples to finished output: the sampler finds what lies at the
 * centres and splits it into layers, and the writer stores them. Plain lines go through in
 * batches. Smooth lines keep three lines of centres in a ring, so that each pixel can be compared
 * with its neighbours first.
 */
#include "host/render/line_renderer.h"

#include "host/render/thin_faces.h"

namespace host {
namespace {

// A step in any channel from which an edge within one object shows: a crease, a shadow or a map.
constexpr float kVisibleContrast = 0.025f;

// So few pixels are sampled at once that their fragments are still in the cache when written.
constexpr int kBatch = 64;

}  // namespace

// Takes the largest change of a channel, up or down: a step of (0, -0.03, 0.01) gives max(0.01,
// 0.03) = 0.03, which shows.
bool LineRenderer::Probe::Differs(const Probe& other) const {
  const Color step = color - other.color;
  return objects != other.objects || std::max(MaxVal(step), -MinVal(step)) > kVisibleContrast;
}

// context_ is passed to sampler_ and writer_, so it must stay declared before them.
LineRenderer::LineRenderer(World& world, const CameraView& view, const RendParams& params,
                           Bitmap& bitmap)
    : width_(bitmap.Width()),
      antialias_(params.antialias),
      context_(world, view, params),
      sampler_(world, view, context_, params.background),
      writer_(bitmap, context_, params) {
  if (antialias_) nearThinFace_ = PixelsNearThinFaces(world, view);
}

void LineRenderer::Render(int y) { antialias_ ? RenderSmooth(y) : RenderPlain(y); }

void LineRenderer::RenderPlain(int y) {
  std::array<Fragment, kBatch> fronts;
  for (int left = 0; left < width_; left += kBatch) {
    const int count = std::min(kBatch, width_ - left);
    sampler_.SampleCentres({left, y}, std::span(fronts).first(count));
    for (int i = 0; i < count; ++i) {
      const IPoint2 pixel{left + i, y};
      writer_.Write(pixel, sampler_.Layers(pixel, fronts[i]));
    }
  }
}

void LineRenderer::RenderSmooth(int y) {
  // Three successive lines fall into three different slots, so these references hold together.
  const std::array around{&LineAt(y - 1), &LineAt(y), &LineAt(y + 1)};
  const Line& line = *around[1];
  for (int x = 0; x < width_; ++x) {
    bool isEdge = nearThinFace_[std::size_t(y) * width_ + x];
    for (const Line* other : around) {
      // Index 0 is pixel -1, so pixel x is at x + 1, with its neighbours at x and x + 2.
      for (int i = x; i <= x + 2; ++i) isEdge |= line.probes[x + 1].Differs(other->probes[i]);
    }
    const IPoint2 pixel{x, y};
    const Fragment& centre = line.fronts[x + 1];
    writer_.Write(pixel,
                  isEdge ? sampler_.Supersample(pixel, centre) : sampler_.Layers(pixel, centre));
  }
}

const LineRenderer::Line& LineRenderer::LineAt(int y) {
  Line& line = lines_[(y + 1) % lines_.size()];
  if (line.y == y) return line;

  line.y = y;
  line.fronts.resize(width_ + 2);
  line.probes.assign(width_ + 2, {});
  sampler_.SampleCentres({-1, y}, line.fronts);
  for (int i = 0; i < width_ + 2; ++i) {
    Probe& probe = line.probes[i];
    for (const Fragment& layer : sampler_.Layers({i - 1, y}, line.fronts[i])) {
      probe.color += layer.color * layer.share;
      // The order of the layers counts: mesh 0 before mesh 2 gives 65602, mesh 2 before mesh 0
      // gives 196798.
      probe.objects = probe.objects * 65599 + layer.hit.mesh + 1;
    }
    probe.color.ClampMinMax();
  }
  return line;
}

}  // namespace host
