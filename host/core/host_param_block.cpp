/*
 * Stores an object's parameters, each as a constant or through a controller. The SetValue and
 * GetValue overloads funnel into Set and Get, which check index and kind and choose between the
 * two sources. Changes to the block itself follow one order: HoldParam records the old state, the
 * state is altered, then Changed tells the dependents. Controllers are attached and detached
 * through the reference calls, which end in SetReference. Parameters and sub-animations are
 * numbered separately, because the latter skip those that are not animatable.
 */
#include "host/core/host_param_block.h"

#include <algorithm>
#include <utility>

#include "host/sdk/undo.h"

namespace host {
namespace {

constexpr ChunkID kVersionChunk = 1;
constexpr ChunkID kParamChunk = 2;

Point3 Narrow(const std::array<double, 3>& value) {
  return {static_cast<float>(value[0]), static_cast<float>(value[1]), static_cast<float>(value[2])};
}

// The time of the last key that is not after t; t itself when there is none.
TimeValue LatestKeyTime(const Control& control, TimeValue t) {
  // Keys are expected in ascending order, so the first hit from the end is the latest. With keys
  // at 0, 160 and 320, time 200 gives 160.
  for (int i = control.NumKeys() - 1; i >= 0; --i) {
    if (control.GetKeyTime(i) <= t) return control.GetKeyTime(i);
  }
  return t;
}

}  // namespace

HostParamBlock::HostParamBlock(std::span<const ParamBlockDescID> layout, int version)
    : version_(version) {
  for (const ParamBlockDescID& desc : layout) params_.push_back({desc.type, desc.animatable});
}

bool HostParamBlock::Set(int param, TimeValue t, Value value, bool triple) {
  // Exists comes first because it guards the indexing after it.
  if (!Exists(param) || params_[param].IsTriple() != triple || !IsFinite(Narrow(value))) {
    return false;
  }
  Param& p = params_[param];
  if (p.IsWhole()) value[0] = TruncToInt(value[0]);
  // The first change under Animate creates a controller that starts from the stored value. Going
  // from 5 to 9 at time 800 thus leaves a key of 5 at time 0 and a key of 9 at 800.
  if (!p.control && p.animatable && Animating()) {
    SetController(param, triple ? NewDefaultPoint3Controller() : NewDefaultFloatController(), true);
  }
  if (p.control) {
    p.control->SetValue(t, Narrow(value));
  } else {
    // Must precede the assignment, or undo would keep the new value.
    HoldParam(param);
    p.value = value;
    Changed(param);
  }
  return true;
}

bool HostParamBlock::Get(int param, TimeValue t, Value& value, Interval& valid, bool triple) const {
  if (!Exists(param) || params_[param].IsTriple() != triple) return false;
  const Param& p = params_[param];
  // Without a controller valid stays as the caller passed it, since a constant does not limit it.
  value = p.value;
  if (p.control) {
    Point3 v = p.control->GetValue(t, valid);
    // A switch must not blend between keys: with 0 at time 0 and 1 at time 160 it stays 0 until
    // 160.
    if (p.type == ParamType::Bool) v = p.control->ValueAt(LatestKeyTime(*p.control, t));
    // Interpolated whole numbers are rounded down, so 2.7 reads as 2 and -0.5 as -1.
    value = {p.IsWhole() ? std::floor(v.x) : v.x, v.y, v.z};
  }
  return true;
}

bool HostParamBlock::SetValue(int param, TimeValue t, float value) {
  return Set(param, t, {value}, false);
}

bool HostParamBlock::SetValue(int param, TimeValue t, int value) {
  return Set(param, t, {static_cast<double>(value)}, false);
}

bool HostParamBlock::SetValue(int param, TimeValue t, Point3 value) {
  return Set(param, t, {value.x, value.y, value.z}, true);
}

bool HostParamBlock::GetValue(int param, TimeValue t, float& value, Interval& valid) {
  Value v;
  if (!Get(param, t, v, valid, false)) return false;
  value = static_cast<float>(v[0]);
  return true;
}

bool HostParamBlock::GetValue(int param, TimeValue t, int& value, Interval& valid) {
  Value v;
  if (!Get(param, t, v, valid, false)) return false;
  value = TruncToInt(v[0]);
  return true;
}

bool HostParamBlock::GetValue(int param, TimeValue t, Point3& value, Interval& valid) {
  Value v;
  if (!Get(param, t, v, valid, true)) return false;
  value = Narrow(v);
  return true;
}

// Call it before the change. The recorded step swaps the kept state with the present one, so
// running it again reverses it.
void HostParamBlock::HoldParam(int param) {
  if (!theHold.Holding()) return;
  const Param& p = params_[param];
  theHold.PutSwap([self = Weak(this), param, value = p.value, control = Ref(p.control)]() mutable {
    // The step holds the block weakly, and the block may be gone by the time it runs.
    if (!self) return;
    Param& now = self->params_[param];
    std::swap(now.value, value);
    // The present controller moves into the step before ReplaceReference lets go of it, which
    // keeps it alive for the way back.
    const Ref<Control> restored = std::exchange(control, now.control);
    self->ReplaceReference(param, restored.get());
    self->Changed(param);
  });
}

void HostParamBlock::Changed(int param) {
  // Set before the notice goes out, so that a dependent asking LastNotifyParamNum during it gets
  // this parameter.
  lastNotified_ = param;
  NotifyChanged();
}

Control* HostParamBlock::GetController(int param) const {
  return Exists(param) ? params_[param].control : nullptr;
}

void HostParamBlock::SetController(int param, Control* control, bool preserve) {
  // Holds the controller from the start, so that a fresh one refused below is freed on return.
  const Ref<Control> offered = control;
  if (!control || !Exists(param)) return;
  const Param& p = params_[param];
  if (!p.animatable || control->SuperClassID() != p.ControlType()) return;
  if (preserve) {
    // With Animate off the value goes in without making a key at time 0.
    const AnimateMode notAnimating(false);
    control->SetValue(0, p.control ? p.control->ValueAt(0) : Narrow(p.value));
  }
  HoldParam(param);
  ReplaceReference(param, control);
  NotifyDependents(kForever, 0, kRefSubAnimStructureChanged);
  Changed(param);
}

void HostParamBlock::RemoveController(int param) {
  if (!GetController(param)) return;
  HoldParam(param);
  Interval valid = kForever;
  // Freezes the controller's value at time 0 into the constant while the controller is still
  // attached.
  Get(param, 0, params_[param].value, valid, params_[param].IsTriple());
  DeleteReference(param);
  NotifyDependents(kForever, 0, kRefSubAnimStructureChanged);
  Changed(param);
}

bool HostParamBlock::AssignController(Control* control, int subAnim) {
  // An unknown subAnim becomes -1, which both calls below ignore.
  const int param = AnimNumToParamNum(subAnim);
  if (control) {
    SetController(param, control, true);
  } else {
    RemoveController(param);
  }
  return param >= 0;
}

void HostParamBlock::SetReference(int i, ReferenceTarget* target) {
  // Null is let through to empty the slot; anything else must be of the controller type that the
  // parameter takes.
  if (Exists(i) && (!target || target->SuperClassID() == params_[i].ControlType())) {
    StoreIfA(params_[i].control, target);
  }
}

RefResult HostParamBlock::NotifyRefChanged(Interval, ReferenceTarget* sender, PartID&,
                                           RefMessage message) {
  if (message != kRefChange) return RefResult::Succeed;
  for (int i = 0; i < NumParams(); ++i) {
    if (params_[i].control == sender) lastNotified_ = i;
  }
  return RefResult::Succeed;
}

int HostParamBlock::NumSubs() const {
  return static_cast<int>(std::ranges::count_if(params_, &Param::animatable));
}

// Counts the animatable parameters before this one: if 0 and 2 are animatable and 1 is not,
// parameter 2 is sub-animation 1.
int HostParamBlock::GetAnimNum(int param) const {
  if (!Exists(param) || !params_[param].animatable) return -1;
  return static_cast<int>(
      std::ranges::count_if(params_.begin(), params_.begin() + param, &Param::animatable));
}

int HostParamBlock::AnimNumToParamNum(int subAnim) const {
  for (int i = 0; i < NumParams(); ++i) {
    // The countdown moves for animatable parameters only. A negative subAnim cannot reach 0 and
    // ends in -1.
    if (params_[i].animatable && subAnim-- == 0) return i;
  }
  return -1;
}

SClass_ID HostParamBlock::GetAnimParamControlType(int subAnim) const {
  const int param = AnimNumToParamNum(subAnim);
  return param >= 0 ? params_[param].ControlType() : 0;
}

int HostParamBlock::GetParameterType(int param) const {
  return Exists(param) ? static_cast<int>(params_[param].type) : -1;
}

std::string HostParamBlock::GetParameterName(int param) {
  // The message carries the address of this local, so a dependent must fill in the name during the
  // call. Without an answer it stays empty.
  GetParamName query{"", param};
  if (Exists(param)) NotifyDependents(kForever, reinterpret_cast<PartID>(&query), kRefGetParamName);
  return query.name;
}

// Asking the owner changes nothing, though it travels the way that changes do.
std::string HostParamBlock::SubAnimName(int i) const {
  return const_cast<HostParamBlock*>(this)->GetParameterName(AnimNumToParamNum(i));
}

ParamDimension* HostParamBlock::GetParamDimension(int subAnim) const {
  // The default dimension stands when no dependent supplies another.
  GetParamDim query{defaultDim, AnimNumToParamNum(subAnim)};
  if (query.index >= 0) {
    const_cast<HostParamBlock*>(this)->NotifyDependents(kForever, reinterpret_cast<PartID>(&query),
                                                        kRefGetParamDim);
  }
  return query.dim;
}

ReferenceTarget* HostParamBlock::Clone(RemapDir& remap) {
  auto clone = std::make_unique<HostParamBlock>();
  clone->version_ = version_;
  for (const Param& p : params_) {
    clone->params_.push_back({p.type, p.animatable, p.value});
    // The parameter is appended first, because SetReference ignores a slot that does not exist
    // yet.
    clone->MakeRefByID(clone->NumParams() - 1, remap.CloneRef(p.control));
  }
  return clone.release();
}

IOResult HostParamBlock::Save(ISave& save) {
  save.WriteChunk(kVersionChunk, std::int32_t{version_});
  for (const Param& p : params_) {
    // The position of the chunk is the parameter's index, so the order matters.
    save.WriteChunk(kParamChunk, static_cast<std::uint8_t>(p.type),
                    static_cast<std::uint8_t>(p.animatable), p.value);
  }
  return IOResult::Ok;
}

IOResult HostParamBlock::Load(ILoad& load) {
  // Everything is read into locals, so a failed load leaves the block as it was.
  std::int32_t version = 0;
  std::vector<Param> params;
  const IOResult result = load.ForEachChunk([&](ChunkID id) {
    if (id == kVersionChunk) return load.ReadValues(version);
    if (id != kParamChunk) return IOResult::Ok;
    std::uint8_t type = 0, animatable = 0;
    Value value{};
    // The type byte is checked before it is cast to the enum, and a value too large for a float is
    // refused.
    if (load.ReadValues(type, animatable, value) != IOResult::Ok ||
        type > static_cast<int>(ParamType::Bool) || !IsFinite(Narrow(value))) {
      return IOResult::Error;
    }
    params.push_back({static_cast<ParamType>(type), animatable != 0, value});
    return IOResult::Ok;
  });
  if (result != IOResult::Ok) return result;
  // The references belong to the slots of the old list and must go before it is replaced.
  DeleteAllRefsFromMe();
  params_ = std::move(params);
  version_ = version;
  return IOResult::Ok;
}

}  // namespace host
