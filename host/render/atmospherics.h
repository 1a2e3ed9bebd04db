// The host's own atmospherics.
#pragma once

#include "host/core/block_owner.h"
#include "host/sdk/atmospheric.h"
#include "host/sdk/node.h"

namespace host {

inline constexpr ClassInfo kFogClass{"Fog", kAtmosphericSuperClass, kFogClassID};
inline constexpr ClassInfo kVolumeLightClass{"VolumeLight", kAtmosphericSuperClass,
                                             kVolumeLightClassID};

// Thickens evenly with the distance from the eye, from none at `near` to all fog at `far`.
class Fog : public BlockOwner<Atmospheric> {
 public:
  enum Param { kColor, kNear, kFar };

  Fog();

  void Update(TimeValue t, Interval& valid) override;
  void Shade(ShadeContext& sc, Point3 p0, Point3 p1, Color& color, Color& trans,
             bool isBG) override;

 private:
  Color color_;
  float near_ = 0, far_ = 0;
};

// Haze that shows the light of every light that can traverse a volume, which the host's own cannot.
// It adds color x density x the light along each unit of the way, and hides nothing.
class VolumeLight : public BlockOwner<Atmospheric> {
 public:
  enum Param { kColor, kDensity, kSamples };

  VolumeLight();

  void Update(TimeValue t, Interval& valid) override;
  void Shade(ShadeContext& sc, Point3 p0, Point3 p1, Color& color, Color& trans,
             bool isBG) override;

 private:
  Color scattering_;
  int samples_ = 0;
  std::vector<Weak<INode>> lights_;
};

}  // namespace host
