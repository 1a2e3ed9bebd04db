// The library's parameter container. A parameter is found by its PID and, where PIDs repeat, its
// SubPID; the host's interfaces mean SubPID 0. The parameters of nested blocks are found in their
// parents too. Like every reference target it belongs to the main thread.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/sdk/module.h"
#include "host/sdk/param_block.h"
#include "norvik/params/parameter_node.h"

namespace norvik {

inline constexpr Class_ID kParameterBlockClassID{0x49f77915, 0x1e3e43e8};
inline constexpr ClassInfo kParameterBlockClass{"Parameter-Block", kRefTargetSuperClass,
                                                kParameterBlockClassID, "Default", false};

// Besides these, a block sends kRefChange with the PID as its part when a value was set, and
// kRefNodeNameChange with the ParameterNode* when anything else about a parameter changed.
inline constexpr RefMessage kRefParameterAdded = 0x10901;  // The part is the ParameterNode*.
// Sent by an old block before its values are copied. The part is the new ParameterBlock*.
inline constexpr RefMessage kRefBlockConverted = 0x10902;

inline constexpr int kAutomaticOrder = -1;

class NORVIK_API ParameterBlock final : public IParamBlock {
 public:
  ParameterBlock() = default;
  // Every parameter starts at its row's default.
  ParameterBlock(int pid, ParameterDescs rows, int version);
  ~ParameterBlock() override;

  // Parameters. An operation on one that does not exist answers false, -1, null or nothing.
  bool CreateParameter(const ParameterDesc& row, int order = kAutomaticOrder, bool notify = true);
  // A null name keeps the source's; a null target is this block.
  bool CloneParameter(int pid, int sub, int order = kAutomaticOrder, const char* name = nullptr,
                      ParameterBlock* target = nullptr);
  bool DestroyParameter(int pid, int sub = 0);
  // The holder, gradient, controller, texmap or nested block.
  ReferenceTarget* GetParameter(int pid, int sub = 0) const;
  ParameterBlock* GetParameterParent(int pid, int sub = 0) const;
  int GetNumberOfSamePids(int pid) const { return table_.Count(pid); }
  int GetParameterType(int pid, int sub) const;
  std::string GetParameterName(int pid, int sub) const;
  bool SetParameterName(int pid, int sub, const char* name);
  bool IsAnimatable(int pid, int sub = 0) const;
  bool SetAnimatable(int pid, int sub, bool on);
  // A static parameter has one value for all of a scene's blocks whose owners are of one class.
  bool IsStatic(int pid, int sub = 0) const;
  bool SetStatic(int pid, int sub, bool on);
  // Announces a value that was changed in place, such as a gradient.
  bool ParameterChanged(int pid);

  // Whether every row is there with its type, which an owner's IsIntact should ask.
  bool HasLayout(ParameterDescs rows) const;
  // Sets every number, point and colour to its row's default, without keying it.
  void SetDefaults(ParameterDescs rows);

  int GetPid() const { return pid_; }
  void SetByPassTreeView(bool bypass);
  // The n-th in bucket order: of the own nested blocks, and of all that is not a nested block.
  int NumOwnParameterBlocks() const;
  int OwnParameterBlockNumToPID(int n, int* sub = nullptr) const;
  int ParamNumToPID(int n, int* sub = nullptr) const;
  // The PID and SubPID of every n that ParamNumToPID answers, in one pass.
  std::vector<std::pair<int, int>> ParamIds() const;
  void PrintHash(const std::string& path) const;

  // Values. Setting one is recorded when a hold is open, keys it in Animate mode, and refuses a NaN
  // or an infinity. A gradient is copied in; a nested block cannot be set.
  bool SetValue(int pid, int sub, TimeValue t, const ParameterValue& value);
  // The generic form: the value comes in the parameter's own type.
  bool GetValue(int pid, int sub, TimeValue t, ParameterValue& value, Interval& valid);
  // T is an alternative of ParameterValue. A pointer is to the parameter's own object.
  template <class T>
  bool GetValue(int pid, int sub, TimeValue t, T& value, Interval& valid) {
    ParameterValue wanted(std::in_place_type<T>, value);
    const bool found = GetValueAs(table_.Find(pid, sub), t, wanted, valid);
    value = std::get<T>(wanted);
    return found;
  }
  // Copies a gradient's keys.
  bool GetValue(int pid, int sub, TimeValue t, AColorGradient& copy, Interval& valid);
  // A texmap's colour at a point of the unit cube.
  bool GetValue(int pid, int sub, TimeValue t, Point3 p, Point3 normal, Point3 dp, Color& color);

  // Zero or null for a parameter that does not exist: Read<float>(Id::Radius, t).
  template <class T>
  T Read(Pid pid, TimeValue t = 0, int sub = 0) {
    T value{};
    Interval valid = kForever;
    GetValue(pid, sub, t, value, valid);
    return value;
  }
  using IParamBlock::GetColor, IParamBlock::GetFloat, IParamBlock::GetInt, IParamBlock::GetPoint3;
  float GetFloat(int pid, int sub, TimeValue t) { return Read<float>(pid, t, sub); }
  int GetInt(int pid, int sub, TimeValue t) { return Read<int>(pid, t, sub); }
  Point3 GetPoint3(int pid, int sub, TimeValue t) { return Read<Point3>(pid, t, sub); }
  Color GetColor(int pid, int sub, TimeValue t) { return Read<Color>(pid, t, sub); }
  Texmap* GetTexmap(Pid pid, int sub = 0) { return Read<Texmap*>(pid, 0, sub); }
  AColorGradient* GetAColorGradient(Pid pid, int sub = 0) {
    return Read<AColorGradient*>(pid, 0, sub);
  }
  ParameterBlock* GetParameterBlock(Pid pid, int sub = 0) {
    return Read<ParameterBlock*>(pid, 0, sub);
  }

  // Controllers. Only an animatable number, point or colour takes one.
  Control* GetController(int pid, int sub) const;
  void SetController(int pid, int sub, Control* control, bool preserve);
  void RemoveController(int pid, int sub);
  bool KeyFrameAtTime(int pid, int sub, TimeValue t) const;
  // Both are -1 for a mirror.
  int GetRefNum(int pid, int sub) const;
  int GetAnimNum(int pid, int sub) const;

  // IParamBlock.
  bool SetValue(int pid, TimeValue t, float value) override { return SetValue(pid, 0, t, value); }
  bool SetValue(int pid, TimeValue t, int value) override { return SetValue(pid, 0, t, value); }
  bool SetValue(int pid, TimeValue t, Point3 value) override { return SetValue(pid, 0, t, value); }
  bool SetValue(int pid, TimeValue t, Color value) override { return SetValue(pid, 0, t, value); }
  bool GetValue(int pid, TimeValue t, float& value, Interval& valid) override;
  bool GetValue(int pid, TimeValue t, int& value, Interval& valid) override;
  bool GetValue(int pid, TimeValue t, Point3& value, Interval& valid) override;
  bool GetValue(int pid, TimeValue t, Color& value, Interval& valid) override;
  bool KeyFrameAtTime(int pid, TimeValue t) override { return KeyFrameAtTime(pid, 0, t); }
  int GetVersion() const override { return version_; }
  int NumParams() const override;
  int GetParameterType(int pid) const override { return GetParameterType(pid, 0); }
  std::string GetParameterName(int pid) override { return GetParameterName(pid, 0); }
  Control* GetController(int pid) const override { return GetController(pid, 0); }
  void SetController(int pid, Control* control, bool preserve = true) override {
    SetController(pid, 0, control, preserve);
  }
  void RemoveController(int pid) override { RemoveController(pid, 0); }
  SClass_ID GetAnimParamControlType(int subAnim) const override;
  int GetRefNum(int pid) const override { return GetRefNum(pid, 0); }
  int GetAnimNum(int pid) const override { return GetAnimNum(pid, 0); }
  int AnimNumToParamNum(int subAnim) const override;
  int LastNotifyParamNum() const override { return lastNotifyPID_; }

  // Animatable.
  Class_ID ClassID() const override { return kParameterBlockClassID; }
  std::string GetClassName() const override { return kParameterBlockClass.name; }
  int NumSubs() const override { return static_cast<int>(subAnims_.size()); }
  Animatable* SubAnim(int i) const override;
  std::string SubAnimName(int i) const override;
  bool BypassTreeView() const override { return bypassTreeView_ || subAnims_.empty(); }
  bool AssignController(Control* control, int subAnim) override;
  ParamDimension* GetParamDimension(int subAnim) const override;
  int RenderBegin(TimeValue t, unsigned flags = 0) override;
  int RenderEnd(TimeValue t) override;

  // ReferenceTarget.
  int NumRefs() const override { return static_cast<int>(refs_.size()); }
  ReferenceTarget* GetReference(int i) const override;
  void SetReference(int i, ReferenceTarget* target) override;
  RefResult NotifyRefChanged(Interval changed, ReferenceTarget* sender, PartID& part,
                             RefMessage message) override;
  void RefAdded(ReferenceMaker* maker) override;
  ReferenceTarget* Clone(RemapDir& remap) override;
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;
  bool IsIntact() const override;

 private:
  // A value object on its way into a node.
  struct Held {
    std::shared_ptr<Parameter> holder;
    Ref<ReferenceTarget> target;

    static Held Of(const ParameterNode& node) { return {node.holder, node.target}; }
    Held Clone(RemapDir& remap) const;
  };
  class ValueRestore;

  static constexpr int kDefaultVersion = 34;

  ParameterNode& AddNode(ParameterNode prototype);
  void RemoveNode(ParameterNode& node);
  ParameterNode* SubAnimNode(int i) const;
  void UpdateSubAnim(ParameterNode& node);
  void RenumberReferences();
  void MirrorNested(const ParameterNode& node);
  void ArrangeLoadedTable();
  void AnnounceNode(ParameterNode& node);
  void AnnounceValue(int pid);

  // The one way in which a node gets another value object. False when it cannot take this one.
  static bool Install(ParameterNode& node, const Held& value);
  static void HandOn(const ParameterNode& node);
  static void MakeStatic(ParameterNode& node);
  void Adopt();

  static bool GetValueAs(ParameterNode* node, TimeValue t, ParameterValue& value, Interval& valid);
  static bool SetNumber(ParameterNode& node, TimeValue t, const ParameterValue& value);
  static bool SetHolder(ParameterNode& node, const ParameterValue& value);
  // Install, recorded when a hold is open.
  static bool Exchange(ParameterNode& node, const Held& value);
  static void SetController(ParameterNode* node, Control* control, bool preserve);
  static void RemoveController(ParameterNode* node);

  ParameterTable table_;
  std::vector<ParameterNode*> subAnims_;  // By ascending order.
  std::vector<ParameterNode*> refs_;      // By reference index.
  // A loaded arrangement of the table, which waits for the nested blocks.
  std::vector<ParameterTable::Origin> loadedOrigins_;
  int version_ = kDefaultVersion;
  int pid_ = 0;
  int lastNotifyPID_ = -1;
  bool bypassTreeView_ = true;
  Class_ID ownerClassID_;
  // Whether an object other than a block has taken in this block or one above it.
  bool adopted_ = false;
};

// A new block that nothing holds yet.
NORVIK_API ParameterBlock* CreateParameterBlock(int pid, ParameterDescs rows, int version);
NORVIK_API void DestroyParameterBlock(ParameterBlock* block);

}  // namespace norvik
