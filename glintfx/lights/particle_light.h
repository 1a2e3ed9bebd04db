// The particle light: each live particle of its parent is a small point light.
#pragma once

#include "glintfx/lights/particle_light_params.h"
#include "glintfx/lights/shine_light.h"
#include "host/sdk/particles.h"

namespace glintfx {

inline constexpr ClassInfo kParticleLightClass =
    ShineClass("ParticleLight", {0x5b561ce2, 0x24263313});

class ParticleLight : public ShineLight {
 public:
  ParticleLight();

  IParamBlock* MagicBlock() const { return ChildBlock(1); }

  std::string GetClassName() const override { return "ShineParticle"; }
  ReferenceTarget* Clone(RemapDir& remap) override {
    return CloneWithExclusions<ParticleLight>(remap);
  }

  RefResult EvalLightState(TimeValue t, Interval& valid, LightState& state) override;
  std::unique_ptr<ObjLightDesc> CreateLightDesc(INode& node) override;

  // These four work on what the last EvalLightState read, and never on the parameters.
  float GetAtten(TimeValue, AttenRange which) override;
  void SetAtten(TimeValue, AttenRange which, float range) override;
  Color GetRGBColor(TimeValue) override { return cached_.color; }
  float GetIntensity(TimeValue) override { return cached_.intensity; }

 private:
  void DrawGizmos(TimeValue t, INode& node, GraphicsWindow& gw) override;
  std::optional<float> GizmoReach(TimeValue t, const INode& node) const override;

  LightState cached_;
};

// The particles of the light node's parent at that time, or null.
const ParticleSys* ParticlesOf(TimeValue t, const INode& lightNode);

}  // namespace glintfx
