#include "emberveil/shading/hit_batch.h"

#include "common/ray_box.h"

namespace emberveil {
namespace {

Color FractalColor(const ClusterEntry& entry, float rim, float shape) {
  const Fractal& fractal = *entry.fractal;
  if (!fractal.colorOn) return entry.gradient.GetColor(1 - shape) * fractal.intensity;
  const float mix = common::AtMost(fractal.intensity * shape, 1);
  return entry.gradient.GetColor(rim) * (1 - mix) + fractal.gradient.GetColor(1 - mix) * mix;
}

float FractalOpacity(const Fractal& fractal, float rim, float shape) {
  const float thinning = fractal.colorOn ? 1 : Bounded(fractal.density * shape);
  if (fractal.expBlend == 0) return thinning;
  return Bounded(thinning * Bounded(common::FastExp(-fractal.expBlend * rim)));
}

}  // namespace

// A particle that is mirrored and lengthened reaches beyond its bounds, and ends at them.
bool HitBatch::MeetsBounds(const ClusterParticle& particle, const Segment& segment) {
  const auto span = common::IntersectRayBox({segment.At(segment.start), segment.dir}, particle.Bounds());
  return span && span->entry <= segment.end - segment.start;
}

void HitBatch::Paint(bool withColor) {
  for (std::size_t first = 0, end = 0; first < count_; first = end) {
    const ClusterEntry* entry = hits_[first].particle->entry;
    while (end < count_ && hits_[end].particle->entry == entry) ++end;
    withColor ? PaintRun<true>(first, end - first) : PaintRun<false>(first, end - first);
  }
}

// The hits of a run share their entry.
template <bool kWithColor>
void HitBatch::PaintRun(std::size_t first, std::size_t count) {
  const ClusterEntry& entry = *hits_[first].particle->entry;
  const std::optional<Fractal>& fractal = entry.fractal;
  if (fractal && (kWithColor || !fractal->colorOn)) {
    fractal->Shape({&noisePoints_[first], count}, {&shapes_[first], count});
  }
  for (std::size_t i = first; i < first + count; ++i) {
    Hit& hit = hits_[i];
    const ClusterParticle& particle = *hit.particle;
    float opacity = Bounded(entry.gradient.GetAlpha(hit.rim) * particle.alpha);
    if (fractal) opacity = Bounded(opacity * FractalOpacity(*fractal, hit.rim, shapes_[i]));
    hit.path = opacity;
    if constexpr (kWithColor) {
      const Color own =
          fractal ? FractalColor(entry, hit.rim, shapes_[i]) : entry.gradient.GetColor(hit.rim);
      hit.color = Bounded(Bounded(own) * particle.keep + particle.tint);
    }
  }
}

}  // namespace emberveil
