// The object light: it lights the scene from the surface of its parent, in that surface's colours.
#pragma once

#include "glintfx/lights/obj_light_params.h"
#include "glintfx/lights/shine_light.h"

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
  // The light has no one colour. Whoever asks, a flare for one, has always been told red.
  Color GetRGBColor(TimeValue) override { return {1, 0, 0}; }

 private:
  void DrawGizmos(TimeValue t, INode& node, GraphicsWindow& gw) override;
  std::optional<float> GizmoReach(TimeValue t, const INode& node) const override;
};

// The light node's parent as something that can shine, or null.
GeomObject* EmitterOf(TimeValue t, const INode& lightNode);

}  // namespace glintfx
