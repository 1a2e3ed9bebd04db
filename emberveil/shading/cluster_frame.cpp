#include "emberveil/shading/cluster_frame.h"

#include <algorithm>

namespace emberveil {
namespace {

using Particles = std::vector<const ClusterParticle*>;

// Never NaN, which could not be sorted.
float Depth(const ClusterParticle& particle, const Matrix3& toView) {
  const float z = (particle.position * toView).z;
  return std::isnan(z) ? 0 : z;
}

// Those whose entry is wanted, by ascending z in the given space, which looks down its -z.
template <class Wanted>
Particles SortByDepth(ParticleList particles, const Matrix3& toView, Wanted wanted) {
  std::vector<std::pair<float, const ClusterParticle*>> keyed;
  for (const ClusterParticle* particle : particles) {
    if (wanted(*particle->entry)) keyed.push_back({Depth(*particle, toView), particle});
  }
  std::ranges::stable_sort(keyed, {}, [](const auto& item) { return item.first; });
  Particles sorted;
  for (const auto& item : keyed) sorted.push_back(item.second);
  return sorted;
}

}  // namespace

ClusterFrame::ClusterFrame(std::deque<ClusterEntry> entries, std::vector<ClusterParticle> particles,
                           const Matrix3& worldToCam)
    : entries_(std::move(entries)),
      particles_(std::move(particles)),
      worldToCam_(worldToCam),
      camToWorld_(Inverse(worldToCam)) {
  for (const ClusterParticle& particle : particles_) {
    depthList_.push_back(&particle);
    bounds_ += particle.Bounds();
  }
  depthList_ = SortByDepth(depthList_, worldToCam, [](const ClusterEntry&) { return true; });

  tintsShadows_ = std::ranges::any_of(entries_, &ClusterEntry::shadowColorFilter);
  shadowsSurfaces_ = std::ranges::any_of(entries_, &ClusterEntry::castShadows);
  if (!shadowsSurfaces_ && std::ranges::none_of(entries_, &ClusterEntry::selfShadows)) return;
  for (std::size_t i = 0; i < entries_.front().lights.Items().size(); ++i) {
    blockers_.push_back(FindBlockers(i));
  }
}

LightBlockers ClusterFrame::FindBlockers(std::size_t lightNumber) const {
  ObjLightDesc& light = *entries_.front().lights.Items()[lightNumber].light;
  LightBlockers blockers{.light = &light, .position = light.LightPosition() * camToWorld_};

  const auto shadowsParticles = [](const ClusterEntry& entry) { return entry.selfShadows; };
  blockers.ofParticles = {SortByDepth(depthList_, light.worldToLight, shadowsParticles),
                          blockers.position};

  const Particles casters = SortByDepth(depthList_, light.worldToLight, [&](const auto& entry) {
    return light.ls.shadow && entry.castShadows && entry.lights.Items()[lightNumber].isShadowed;
  });
  if (light.ls.type == LightType::Directional) {
    blockers.toward = Normalize(light.lightToWorld.GetRow(2));
    blockers.ofSurfaces = RayIndex::Parallel(casters, *blockers.toward);
  } else {
    blockers.ofSurfaces = {casters, blockers.position};
  }
  return blockers;
}

}  // namespace emberveil
