// How a particle's age, place and velocity decide its size, colour and shape.
#pragma once

#include <optional>

#include "emberveil/cluster/cluster_reader.h"
#include "emberveil/shading/cluster_particle.h"

namespace emberveil {

class ParticleRules {
 public:
  ParticleRules(const ClusterReader& read, const Matrix3& emitterToWorld);

  // The velocity is in units a tick. The entry and the noise offset are left to the caller.
  ClusterParticle MakeParticle(Point3 position, Point3 velocity, TimeValue age,
                               TimeValue life) const;

 private:
  // What a particle turns into as some measure of it runs from 0 to 1.
  struct Effect {
    float endRadius, endHiding;
    norvik::GradientRamp mix, gradient;
  };
  // An effect that runs from a near to a far distance.
  struct RangeEffect : Effect {
    float near, far;

    void Apply(float distance, ClusterParticle& particle) const;
  };

  void ApplyAge(float lived, ClusterParticle& particle) const;
  float EmitterDistance(Point3 position) const;
  float RadialDistance(Point3 position) const;
  void TurnOnto(Point3 velocity, ClusterParticle& particle) const;

  float radius_, hiding_;
  std::optional<Effect> age_;
  std::optional<RangeEffect> distance_, radial_;
  std::optional<float> stretchFactor_;

  Point3 emitter_;
  // Unit vectors. Without a plane, distance is measured from the emitter's origin.
  std::optional<Point3> planeNormal_;
  Point3 radialAxis_;
};

}  // namespace emberveil
