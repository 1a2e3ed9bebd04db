// The host's own lights. They have no fall-off, and their shadows are ray traced.
#pragma once

#include "host/core/block_owner.h"
#include "host/sdk/light.h"

namespace host {

inline constexpr ClassInfo kOmniClass{"Omni", kLightSuperClass, {0x1011, 0}, "Lights"};
inline constexpr ClassInfo kDirectionalClass{
    "Directional", kLightSuperClass, {0x1013, 0}, "Lights"};

class StandardLight : public BlockOwner<LightObject> {
 public:
  enum Param { kColor, kMultiplier, kShadows };

  RefResult EvalLightState(TimeValue t, Interval& valid, LightState& state) override;
  std::unique_ptr<ObjLightDesc> CreateLightDesc(INode& node) override;

  Color GetRGBColor(TimeValue t) override { return Params().GetColor(kColor, t); }
  float GetIntensity(TimeValue t) override { return Params().GetFloat(kMultiplier, t); }
  NameTab* GetExclusionList() override { return &exclusions_; }
  bool Include() override { return exclusions_.TestFlag(NameTab::kInclude); }

  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;

  // A star at the node's origin, so that a light can be seen and clicked.
  int Display(TimeValue t, INode& node, ViewExp& view) override;
  bool HitTest(TimeValue t, INode& node, const HitRegion& region, ViewExp& view) override;
  Box3 GetWorldBoundBox(TimeValue t, INode& node, ViewExp& view) override;
  Box3 GetLocalBoundBox(TimeValue, INode&, ViewExp&) override { return {{}, {}}; }

 protected:
  StandardLight(const ClassInfo& info, LightType type);

 private:
  LightType type_;
  NameTab exclusions_;
};

class OmniLight : public StandardLight {
 public:
  OmniLight() : StandardLight(kOmniClass, LightType::Omni) {}
};

// Shines along its node's -Z. Only what lies ahead of the node casts a shadow.
class DirectionalLight : public StandardLight {
 public:
  DirectionalLight() : StandardLight(kDirectionalClass, LightType::Directional) {}
};

}  // namespace host
