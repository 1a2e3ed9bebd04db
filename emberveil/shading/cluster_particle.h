// One living particle in one frame, with everything that does not depend on the ray worked out.
#pragma once

#include <span>

#include "emberveil/namespace.h"
#include "host/sdk/color.h"

namespace emberveil {

struct ClusterEntry;

// In its own space it is a sphere about the origin; in the world it may be stretched.
struct ClusterParticle {
  Point3 position;
  float radius = 0;  // 0 for one that no ray can meet.

  // Unless it is turned, the particle's axes are the world's and its elongation is 1.
  bool turned = false;
  Point3 heading{1, 0, 0};
  float elongation = 1;  // Along the heading. Below 1 it flattens, and below 0 it mirrors.
  Matrix3 toLocal;       // Of vectors.

  // The age, distance and radial effects in one: colour * keep + tint, and opacity * alpha.
  float keep = 1;
  Color tint;
  float alpha = 1;
  // How far its opacity hides what lies behind it: 0 for a particle that only adds light.
  float hiding = 1;

  Point3 noiseOffset;
  const ClusterEntry* entry = nullptr;

  float Stretch() const { return std::max(elongation, 1.f); }
  Box3 Bounds() const {
    const float reach = radius * Stretch();
    return {position - Point3{reach, reach, reach}, position + Point3{reach, reach, reach}};
  }
};

// In the order in which they are composited.
using ParticleList = std::span<const ClusterParticle* const>;

}  // namespace emberveil
