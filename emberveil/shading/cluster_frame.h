// All clusters at one time as seen by one camera, sorted and indexed for the rays to come. Once it
// is made, any number of threads may read it.
#pragma once

#include <deque>
#include <vector>

#include "emberveil/shading/cluster_entry.h"
#include "emberveil/shading/ray_index.h"

namespace emberveil {

// The particles that can stand in one light's way.
struct LightBlockers {
  ObjLightDesc* light;
  Point3 position;  // In the world.
  // For a directional light, the unit vector toward it.
  std::optional<Point3> toward;
  // From far to near as the light sees them, the order in which a shadow's tint is composited.
  RayIndex ofSurfaces;
  // Only their opacities are summed, so these are ordered for BeforeParticle.
  RayIndex ofParticles;

  // Those that may lie between the light and a point of a particle, that far from it.
  ParticleList BeforeParticle(Point3 point, float distance) const;
};

class ClusterFrame {
 public:
  // The particles point into the entries.
  ClusterFrame(std::deque<ClusterEntry> entries, std::vector<ClusterParticle> particles,
               const Matrix3& worldToCam);

  const Matrix3& WorldToCam() const { return worldToCam_; }
  const Matrix3& CamToWorld() const { return camToWorld_; }

  // From far to near; equal depths are in the order in which they were given.
  ParticleList DepthList() const { return depthList_; }
  const Box3& Bounds() const { return bounds_; }
  // The nearest particle's cluster decides it for every ray.
  const std::optional<Darkening>& GetDarkening() const {
    return depthList_.back()->entry->darkening;
  }

  // In the order of every entry's lights; empty when no cluster stops light.
  std::span<const LightBlockers> Blockers() const { return blockers_; }
  bool ShadowsSurfaces() const { return shadowsSurfaces_; }
  bool TintsShadows() const { return tintsShadows_; }

 private:
  LightBlockers FindBlockers(std::size_t lightNumber) const;

  std::deque<ClusterEntry> entries_;
  std::vector<ClusterParticle> particles_;
  Matrix3 worldToCam_, camToWorld_;
  std::vector<const ClusterParticle*> depthList_;
  Box3 bounds_;
  std::vector<LightBlockers> blockers_;
  bool shadowsSurfaces_ = false, tintsShadows_ = false;
};

}  // namespace emberveil
