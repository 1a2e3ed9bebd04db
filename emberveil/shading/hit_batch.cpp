/*
 * Paints gathered hits with their colour and unlit opacity. Paint splits the batch into runs that
 * share a cluster entry, so that PaintRun can evaluate the noise for a whole run in one call.
 * Hits, noise points and shapes share one index, which Add establishes and painting relies on.
 */
#include "emberveil/shading/hit_batch.h"

#include "common/ray_box.h"

namespace emberveil {
namespace {

// Without colours of its own, a shape of 1 takes the centre's colour and 0 the rim's. Otherwise
// intensity 2 and shape 0.3 give a mix of 0.6: 0.4 of the particle's colour and 0.6 of the fractal
// ramp at 0.4.
inline Color FractalColor(const ClusterEntry& entry, float rim, float shape) {
  const Fractal& fractal = *entry.fractal;
  if (!fractal.colorOn) return entry.colors.At(1 - shape) * fractal.intensity;
  const float mix = common::AtMost(fractal.intensity * shape, 1);
  return entry.colors.At(rim) * (1 - mix) + entry.fractalColors->At(1 - mix) * mix;
}

}  // namespace

// A particle that is mirrored and lengthened reaches beyond its bounds, and ends at them.
bool HitBatch::MeetsBounds(const ClusterParticle& particle, const Segment& segment) {
  // The box test starts at the segment's start, not its anchor, so its entry is compared with the
  // segment's length.
  const auto span =
      common::IntersectRayBox({segment.At(segment.start), segment.dir}, particle.Bounds());
  return span && span->entry <= segment.end - segment.start;
}

void HitBatch::Paint(bool withColor) {
  // Only neighbouring hits are joined, which keeps their order; an entry that returns later starts
  // a new run.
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
  const bool thins = fractal && !fractal->colorOn;
  const float density = thins ? fractal->density : 1;
  // A fractal that mixes colours does not affect opacity, so its noise is skipped when no colour
  // is wanted.
  if (thins || (fractal && kWithColor)) {
    fractal->Shape({&noisePoints_[first], count}, {&shapes_[first], count});
  }
  for (std::size_t i = first; i < first + count; ++i) {
    Hit& hit = hits_[i];
    const ClusterParticle& particle = *hit.particle;
    const float thinning = thins ? density * shapes_[i] : 1;
    hit.path = Bounded(entry.alphas.At(hit.rim) * particle.alpha * thinning);
    if constexpr (kWithColor) {
      const Color own =
          fractal ? FractalColor(entry, hit.rim, shapes_[i]) : entry.colors.At(hit.rim);
      hit.color = Bounded(own * particle.keep + particle.tint);
    }
  }
  if (!fractal || fractal->expBlend == 0) return;
  for (Hit& hit : Hits().subspan(first, count)) {
    // The fade grows with the rim: the centre keeps its path, while expBlend 2 leaves about 0.14
    // of it at rim 1.
    hit.path = Bounded(hit.path * Bounded(common::FastExp(-fractal->expBlend * hit.rim)));
  }
}

}  // namespace emberveil
