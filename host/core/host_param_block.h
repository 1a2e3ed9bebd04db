// The host's parameter block. Reference slot i holds the controller of parameter i.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "host/sdk/module.h"
#include "host/sdk/param_block.h"

namespace host {

// ClassID, SuperClassID and GetClassName below report the same identity as this record, so they
// must change together.
inline constexpr ClassInfo kHostParamBlockClass{"Parameters", kParamBlockSuperClass,
                                                kHostParamBlockClassID, "", false};

// Three numberings meet here. Parameters and reference slots share one index, while sub-animations
// count the animatable parameters alone; AnimNumToParamNum and GetAnimNum translate between them.
class HostParamBlock : public IParamBlock {
 public:
  // Makes an empty block, which Clone or Load then fills with parameters.
  HostParamBlock() = default;
  // Takes types and animatability from the layout; the values start at zero and no controller is
  // attached.
  HostParamBlock(std::span<const ParamBlockDescID> layout, int version);

  Class_ID ClassID() const override { return kHostParamBlockClassID; }
  SClass_ID SuperClassID() const override { return kParamBlockSuperClass; }
  std::string GetClassName() const override { return kHostParamBlockClass.name; }
  int NumSubs() const override;
  // An unknown sub-animation turns into parameter -1, for which GetController returns null.
  Animatable* SubAnim(int i) const override { return GetController(AnimNumToParamNum(i)); }
  std::string SubAnimName(int i) const override;
  bool BypassTreeView() const override { return true; }
  bool AssignController(Control* control, int subAnim) override;
  ParamDimension* GetParamDimension(int subAnim) const override;
  // Counts a slot for each parameter, with or without a controller, so GetReference may well
  // return null.
  int NumRefs() const override { return NumParams(); }
  ReferenceTarget* GetReference(int i) const override { return GetController(i); }
  void SetReference(int i, ReferenceTarget* target) override;
  RefResult NotifyRefChanged(Interval changed, ReferenceTarget* sender, PartID& part,
                             RefMessage message) override;
  ReferenceTarget* Clone(RemapDir& remap) override;
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;

  using IParamBlock::GetValue;
  using IParamBlock::SetValue;
  bool SetValue(int param, TimeValue t, float value) override;
  bool SetValue(int param, TimeValue t, int value) override;
  bool SetValue(int param, TimeValue t, Point3 value) override;
  bool GetValue(int param, TimeValue t, float& value, Interval& valid) override;
  bool GetValue(int param, TimeValue t, int& value, Interval& valid) override;
  bool GetValue(int param, TimeValue t, Point3& value, Interval& valid) override;

  int GetVersion() const override { return version_; }
  int NumParams() const override { return static_cast<int>(params_.size()); }
  int GetParameterType(int param) const override;
  std::string GetParameterName(int param) override;
  Control* GetController(int param) const override;
  void SetController(int param, Control* control, bool preserve) override;
  void RemoveController(int param) override;
  SClass_ID GetAnimParamControlType(int subAnim) const override;
  // Unlike NumRefs this looks at the controller: a parameter that holds a constant gives -1.
  int GetRefNum(int param) const override { return GetController(param) ? param : -1; }
  int GetAnimNum(int param) const override;
  int AnimNumToParamNum(int subAnim) const override;
  // Still -1 while no parameter has changed.
  int LastNotifyParamNum() const override { return lastNotified_; }

 private:
  // Doubles hold every float and every int exactly.
  using Value = std::array<double, 3>;

  struct Param {
    ParamType type = ParamType::Float;
    bool animatable = false;
    // Single values use the first element. While a controller is attached this is not what Get
    // returns; RemoveController refreshes it.
    Value value{};
    // Not owning by itself: the reference in slot i keeps it alive, so assign it through the
    // reference calls alone.
    Control* control = nullptr;

    bool IsTriple() const { return type == ParamType::Color || type == ParamType::Point3; }
    bool IsWhole() const { return type == ParamType::Int || type == ParamType::Bool; }
    // Whole numbers and switches are driven by float controllers too; Get makes them whole again.
    SClass_ID ControlType() const {
      return IsTriple() ? kPoint3ControlSuperClass : kFloatControlSuperClass;
    }
  };

  // Must hold before params_ is indexed.
  bool Exists(int param) const { return param >= 0 && param < NumParams(); }
  // triple must match the parameter's kind, so a Point3 cannot be written to a Float or read from
  // one.
  bool Set(int param, TimeValue t, Value value, bool triple);
  bool Get(int param, TimeValue t, Value& value, Interval& valid, bool triple) const;
  void HoldParam(int param);
  void Changed(int param);

  std::vector<Param> params_;
  int version_ = 0;
  // Written by Changed for the block's own changes and by NotifyRefChanged for those of a
  // controller.
  int lastNotified_ = -1;
};

}  // namespace host
