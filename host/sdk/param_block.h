// Numbered parameters: the interface that dialogs bind to, and the host's own block of them.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/sdk/color.h"
#include "host/sdk/control.h"
#include "host/sdk/dimension.h"
#include "host/sdk/reference.h"

namespace host {

class IParamBlock;

// Every operation answers false for a parameter that does not exist or cannot take that type.
class IParamArray {
 public:
  virtual ~IParamArray() = default;

  virtual bool SetValue(int, TimeValue, float) { return false; }
  virtual bool SetValue(int, TimeValue, int) { return false; }
  virtual bool SetValue(int, TimeValue, Point3) { return false; }
  virtual bool GetValue(int, TimeValue, float&, Interval&) { return false; }
  virtual bool GetValue(int, TimeValue, int&, Interval&) { return false; }
  virtual bool GetValue(int, TimeValue, Point3&, Interval&) { return false; }
  virtual IParamBlock* GetParamBlock() { return nullptr; }
  virtual bool KeyFrameAtTime(int, TimeValue) { return false; }

  // Expires with the array, so that a dialog can tell when it must no longer touch it.
  std::weak_ptr<void> Lifetime() const { return lifetime_; }

 private:
  std::shared_ptr<void> lifetime_ = std::make_shared<char>();
};

enum class ParamType { Float = 0, Int = 1, Color = 2, Point3 = 3, Bool = 4 };

class IParamBlock : public ReferenceTarget, public IParamArray {
 public:
  using IParamArray::GetValue;
  using IParamArray::SetValue;

  IParamBlock* GetParamBlock() override { return this; }
  bool KeyFrameAtTime(int param, TimeValue t) override;

  virtual bool SetValue(int param, TimeValue t, Color value);
  virtual bool GetValue(int param, TimeValue t, Color& value, Interval& valid);

  // Zero for a parameter that does not exist.
  float GetFloat(int param, TimeValue t = 0) { return Get<float>(param, t); }
  int GetInt(int param, TimeValue t = 0) { return Get<int>(param, t); }
  Point3 GetPoint3(int param, TimeValue t = 0) { return Get<Point3>(param, t); }
  Color GetColor(int param, TimeValue t = 0) { return Get<Color>(param, t); }

  virtual int GetVersion() const = 0;
  virtual int NumParams() const = 0;
  // A ParamType, or a further code of the block's class; -1 for a parameter that does not exist.
  virtual int GetParameterType(int param) const = 0;
  // The host's block asks its owner, with kRefGetParamName.
  virtual std::string GetParameterName(int param) = 0;

  virtual Control* GetController(int param) const = 0;
  // With preserve, the controller is given the parameter's value at time 0. A controller that the
  // parameter refuses is deleted, unless something else holds it.
  virtual void SetController(int param, Control* control, bool preserve = true) = 0;
  virtual void RemoveController(int param) = 0;
  // The super class of controller that a sub-anim takes; 0 when there is no such sub-anim.
  virtual SClass_ID GetAnimParamControlType(int subAnim) const = 0;

  // Between parameter, reference and sub-anim numbers; -1 when there is none.
  virtual int GetRefNum(int param) const = 0;
  virtual int GetAnimNum(int param) const = 0;
  virtual int AnimNumToParamNum(int subAnim) const = 0;
  virtual int LastNotifyParamNum() const = 0;

 private:
  template <class T>
  T Get(int param, TimeValue t) {
    T value{};
    Interval valid = kForever;
    GetValue(param, t, value, valid);
    return value;
  }
};

// The id names a parameter across layouts; its number in a block is its position.
struct ParamBlockDescID {
  ParamType type = ParamType::Float;
  bool animatable = false;
  int id = 0;
};

// The host's block. It starts at zero, stores what it is given (but no NaN or infinity), converts
// between float, int and bool, and can be undone. An animated int is its controller's value
// rounded down.
IParamBlock* CreateParameterBlock(std::span<const ParamBlockDescID> layout, int version);

// A new block of the new layout with the values and controllers of the parameters of equal id.
IParamBlock* UpdateParameterBlock(std::span<const ParamBlockDescID> oldLayout, IParamBlock& old,
                                  std::span<const ParamBlockDescID> newLayout, int newVersion);

struct ParamVersionDesc {
  std::vector<ParamBlockDescID> layout;
  int version = 0;
};

// Replaces a loaded host block of an older version by one of the current layout. A block of a
// version that is not listed is left as it is, for the owner's IsIntact to judge.
class ParamBlockPLCB : public PostLoadCallback {
 public:
  ParamBlockPLCB(std::vector<ParamVersionDesc> older, ParamVersionDesc current,
                 ReferenceTarget* owner, int slot)
      : older_(std::move(older)), current_(std::move(current)), owner_(owner), slot_(slot) {}

  void proc(ILoad& load) override;

 private:
  std::vector<ParamVersionDesc> older_;
  ParamVersionDesc current_;
  Weak<ReferenceTarget> owner_;
  int slot_;
};

}  // namespace host
