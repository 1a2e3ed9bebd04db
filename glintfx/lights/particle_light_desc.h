// A particle light during a render. Only Update changes it, so queries need no lock.
#pragma once

#include "glintfx/lights/light_cloud.h"
#include "glintfx/lights/particle_light.h"
#include "glintfx/lights/shine_desc.h"

namespace glintfx {

class ParticleLightRenderDesc final : public ShineDesc {
 public:
  ParticleLightRenderDesc(INode& node, ParticleLight& light)
      : ShineDesc(node, light), light_(&light) {}

  // Without a visible particle system for its parent, or without memory, it gives no light.
  bool Update(TimeValue t, const RendContext& rc, bool shadows) override;
  bool Illuminate(ShadeContext& sc, Point3 normal, Illumination& light) override;
  // Walks through each light's ball in turn, so the steps of two lights may overlap.
  void TraverseVolume(ShadeContext& sc, const VolumeTraversal& volume,
                      LightRayTraversal& walker) override;

 private:
  void BuildLights(TimeValue t, const RendContext& rc);

  Weak<ParticleLight> light_;
  std::vector<PointLight> records_;
  LightCloud cloud_;
  // Whether a cone opens wider than a half turn.
  bool wideCones_ = false;
  RangeFade fade_;
};

}  // namespace glintfx
