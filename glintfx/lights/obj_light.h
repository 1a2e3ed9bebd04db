// The object light: it lights the scene from the surface of its parent, in that surface's colours.
#pragma once

#include "glintfx/lights/obj_light_params.h"
#include "glintfx/lights/shine_light.h"
#include "glintfx/lights/surface_samples.h"

namespace glintfx {

inline constexpr ClassInfo kObjLightClass = ShineClass("ObjLight", {0x27d93542, 0x76f965b2});

class ObjLight : public ShineLight {
 public:
  ObjLight();

  IParamBlock* ShadowsBlock() const { return ChildBlock(1); }

  std::string GetClassName() const override { return "ShineObject"; }
  ReferenceTarget* Clone(RemapDir& remap) override { return CloneWithExclusions<ObjLight>(remap); }

  RefResult EvalLightState(TimeValue t, Interval& valid, LightState& state) override;
  std::unique_ptr<ObjLightDesc> CreateLightDesc(INode& node) override;
  void SetUseLight(bool on) override { SetSwitch(Ids().useLight, on); }
  // The light has no one colour, and callers have always been told red.
  Color GetRGBColor(TimeValue) override { return {1, 0, 0}; }

 private:
  void DrawGizmos(TimeValue t, INode& node, GraphicsWindow& gw) override;
  std::optional<float> GizmoReach(TimeValue t, const INode& node) const override;
};

// The samples on the light node's parent. Nothing unless that is visible, renderable geometry.
std::optional<SurfaceSamples> SampleEmitter(TimeValue t, const INode& lightNode,
                                            const SamplingSettings& settings);

}  // namespace glintfx
