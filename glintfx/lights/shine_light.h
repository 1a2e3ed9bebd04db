// The base of the two lights. Neither has a shape of its own: each is a marker that makes its
// parent node shine, with an exclusion list and a "Globals" block of much the same settings.
#pragma once

#include "glintfx/base/param_owner.h"
#include "host/sdk/light.h"
#include "host/sdk/node.h"

namespace glintfx {

constexpr ClassInfo ShineClass(const char* name, Class_ID id) {
  return {name, kLightSuperClass, id, "ShineObject", true};
}

inline constexpr ChunkID kExclusionListChunk = 9590;

// Where a light's "Globals" block keeps the settings that both lights have.
struct ShineIds {
  enum class Id {};

  Id useLight, color, multiplier;
  Id startRange, endRange, useAttenuation, showAttenuation, reduceShow;

  template <ParamId P>
  static constexpr ShineIds Of() {
    return {Id(P::UseLight), Id(P::Color),          Id(P::Multiplier),      Id(P::StartRange),
            Id(P::EndRange), Id(P::UseAttenuation), Id(P::ShowAttenuation), Id(P::ReduceShow)};
  }
};

class ShineLight : public TreeOwner<LightObject> {
 public:
  NameTab exclusions;

  IParamBlock* GlobalsBlock() const { return ChildBlock(0); }
  const ShineIds& Ids() const { return ids_; }

  bool GetUseLight() override { return Switch(ids_.useLight); }
  bool GetUseAtten() override { return Switch(ids_.useAttenuation); }
  void SetUseAtten(bool on) override { SetSwitch(ids_.useAttenuation, on); }
  bool GetAttenDisplay() override { return Switch(ids_.showAttenuation); }
  void SetAttenDisplay(bool on) override { SetSwitch(ids_.showAttenuation, on); }
  bool GetConeDisplay() override { return coneDisplay_; }
  void SetConeDisplay(bool on) override { coneDisplay_ = on; }
  NameTab* GetExclusionList() override { return &exclusions; }
  bool Include() override { return exclusions.TestFlag(NameTab::kInclude); }

  Interval ObjectValidity(TimeValue t) override { return {t, t}; }
  int Display(TimeValue t, INode& node, ViewExp& view) override;
  bool HitTest(TimeValue t, INode& node, const HitRegion& region, ViewExp& view) override;
  void Snap(TimeValue t, INode& node, SnapInfo& snap, IPoint2 cursor, ViewExp& view) override;
  Box3 GetWorldBoundBox(TimeValue t, INode& node, ViewExp& view) override;
  Box3 GetLocalBoundBox(TimeValue t, INode& node, ViewExp& view) override;

  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;

 protected:
  ShineLight(const ClassInfo& info, const ParamBlockDesc& tree, const ShineIds& ids);

  template <class T>
  T* CloneWithExclusions(RemapDir& remap) const {
    T* clone = CloneAs<T>(remap);
    clone->exclusions = exclusions;
    return clone;
  }

  bool Switch(ShineIds::Id id) const { return BlockReader(GlobalsBlock(), 0).Bool(id); }
  void SetSwitch(ShineIds::Id id, bool on);
  LightState StateAt(TimeValue t) const;

  bool ShowsRanges(TimeValue t, const INode& node) const;
  // The viewports show every n-th sample or particle.
  std::size_t DisplayStride(TimeValue t) const;

  // How far beyond the parent's box the light's gizmos reach; nothing when there are none to show,
  // as there are none without a fitting parent.
  virtual std::optional<float> GizmoReach(TimeValue t, const INode& node) const = 0;
  // Called only when there are some. The window is in world space.
  virtual void DrawGizmos(TimeValue t, INode& node, GraphicsWindow& gw) = 0;

 private:
  void FollowNewParent(TimeValue t, INode& node);

  ShineIds ids_;
  bool coneDisplay_ = false;
  Weak<INode> lastParent_;
};

// The object of the light node's parent; null when there is none or it is hidden.
Object* VisibleParentObject(TimeValue t, const INode& lightNode);

}  // namespace glintfx
