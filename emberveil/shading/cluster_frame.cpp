/*
 * Sorts a frame's particles by depth for the camera and, when some cluster stops light, builds a
 * list of blockers for each light. Surface shadows and particle shadows get separate indexes,
 * since one needs the light's depth order and the other an order by clearance. The lists hold
 * pointers into particles_, which in turn point into entries_, so neither container may change
 * once the constructor has filled them.
 */
#include "emberveil/shading/cluster_frame.h"

#include <algorithm>

namespace emberveil {
namespace {

using Particles = std::vector<const ClusterParticle*>;

// Those whose entry is wanted, by ascending key.
template <class Wanted, class Key>
Particles Sorted(ParticleList particles, Wanted wanted, Key key) {
  std::vector<std::pair<float, const ClusterParticle*>> keyed;
  for (const ClusterParticle* particle : particles) {
    const float value = key(*particle);
    // A NaN key would break the ordering that the sort relies on, so it counts as 0.
    if (wanted(*particle->entry)) keyed.push_back({std::isnan(value) ? 0 : value, particle});
  }
  // The sort is stable, so particles with equal keys keep the order they came in.
  std::ranges::stable_sort(keyed, {}, [](const auto& item) { return item.first; });
  Particles sorted;
  for (const auto& item : keyed) sorted.push_back(item.second);
  return sorted;
}

// A view looks down its -z, so this key sorts from far to near.
auto DepthIn(const Matrix3& toView) {
  // The key refers to the matrix and does not copy it, so the matrix must outlive the sort.
  return [&](const ClusterParticle& particle) { return (particle.position * toView).z; };
}

// No part of the particle is nearer to the light than this.
float Clearance(const ClusterParticle& particle, Point3 light) {
  // The absolute value lets mirrored particles count at full length. Radius 2 and elongation -3
  // reach 6, so at distance 10 the clearance is 4; it is negative when the light lies within the
  // reach.
  const float reach = particle.radius * std::max(std::abs(particle.elongation), 1.f);
  return Length(particle.position - light) - reach;
}

}  // namespace

ParticleList LightBlockers::BeforeParticle(Point3 point, float distance) const {
  // Allows for the rounding of distances from a light far away.
  const float limit = distance * 1.000001f;
  const ParticleList inLine = ofParticles.Through(point);
  // The binary search needs the particles by ascending clearance from this same position, as
  // FindBlockers sorts them. With a limit of 10, clearances of 2, 6 and 12 keep the first two.
  return {inLine.begin(), std::ranges::partition_point(inLine, [&](const ClusterParticle* other) {
            return Clearance(*other, position) <= limit;
          })};
}

// Moving the deque leaves its elements where they are, so the particles' entry pointers stay good.
// The list must hold at least one particle, because GetDarkening reads the last of depthList_
// unchecked.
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
  depthList_ = Sorted(
      depthList_, [](const ClusterEntry&) { return true; }, DepthIn(worldToCam));

  tintsShadows_ = std::ranges::any_of(entries_, &ClusterEntry::shadowColorFilter);
  shadowsSurfaces_ = std::ranges::any_of(entries_, &ClusterEntry::castShadows);
  if (!shadowsSurfaces_ && std::ranges::none_of(entries_, &ClusterEntry::selfShadows)) return;
  // The first entry stands for all of them here, because a light has the same number in every
  // entry's list.
  for (std::size_t i = 0; i < entries_.front().lights.Items().size(); ++i) {
    blockers_.push_back(FindBlockers(i));
  }
}

LightBlockers ClusterFrame::FindBlockers(std::size_t lightNumber) const {
  ObjLightDesc& light = *entries_.front().lights.Items()[lightNumber].light;
  LightBlockers blockers{.light = &light, .position = light.LightPosition() * camToWorld_};

  const auto shadowsParticles = [](const ClusterEntry& entry) { return entry.selfShadows; };
  const auto clearance = [&](const auto& particle) {
    return Clearance(particle, blockers.position);
  };
  blockers.ofParticles = {Sorted(depthList_, shadowsParticles, clearance), blockers.position};

  const auto shadowsSurfaces = [&](const ClusterEntry& entry) {
    // The light, the cluster and the cluster's own record of this light must all allow the shadow.
    return light.ls.shadow && entry.castShadows && entry.lights.Items()[lightNumber].isShadowed;
  };
  const Particles casters = Sorted(depthList_, shadowsSurfaces, DepthIn(light.worldToLight));
  if (light.ls.type == LightType::Directional) {
    // A light looks down its own -z, so its z axis in the world points back toward it.
    blockers.toward = Normalize(light.lightToWorld.GetRow(2));
    blockers.ofSurfaces = RayIndex::Parallel(casters, *blockers.toward);
  } else {
    blockers.ofSurfaces = {casters, blockers.position};
  }
  return blockers;
}

}  // namespace emberveil
