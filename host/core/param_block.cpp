/*
 * Creates parameter blocks and carries the contents of an old block over into a newer layout.
 * After a load, ParamBlockPLCB looks up the old block's version among the known ones, has
 * UpdateParameterBlock convert it, and puts the result in its place. Parameters are matched by id,
 * so a layout may reorder, add or drop them.
 */
#include "host/sdk/param_block.h"

#include <algorithm>

#include "host/core/host_param_block.h"

namespace host {
namespace {

template <class T>
bool CopyValue(IParamBlock& from, int fromParam, IParamBlock& to, int toParam) {
  T value{};
  Interval valid = kForever;
  return from.GetValue(fromParam, 0, value, valid) && to.SetValue(toParam, 0, value);
}

void CopyParam(IParamBlock& from, int fromParam, IParamBlock& to, int toParam) {
  switch (static_cast<ParamType>(from.GetParameterType(fromParam))) {
    case ParamType::Float:
      CopyValue<float>(from, fromParam, to, toParam);
      break;
    case ParamType::Int:
    case ParamType::Bool:
      CopyValue<int>(from, fromParam, to, toParam);
      break;
    case ParamType::Color:
    case ParamType::Point3:
      CopyValue<Point3>(from, fromParam, to, toParam);
      break;
  }
  // The value above was read at time 0 alone; the controller carries what changes over time.
  to.SetController(toParam, from.GetController(fromParam), false);
}

}  // namespace

bool IParamBlock::KeyFrameAtTime(int param, TimeValue t) {
  const Control* control = GetController(param);
  return control && control->GetKeyIndex(t) >= 0;
}

bool IParamBlock::SetValue(int param, TimeValue t, Color value) {
  return SetValue(param, t, ToPoint3(value));
}

bool IParamBlock::GetValue(int param, TimeValue t, Color& value, Interval& valid) {
  Point3 triple;
  // On failure the caller's colour stays untouched.
  if (!GetValue(param, t, triple, valid)) return false;
  value = ToColor(triple);
  return true;
}

IParamBlock* CreateParameterBlock(std::span<const ParamBlockDescID> layout, int version) {
  return new HostParamBlock(layout, version);
}

IParamBlock* UpdateParameterBlock(std::span<const ParamBlockDescID> oldLayout, IParamBlock& old,
                                  std::span<const ParamBlockDescID> newLayout, int newVersion) {
  // Without this, writing the copied values could set keys.
  const AnimateMode notAnimating(false);
  Ref<IParamBlock> block = CreateParameterBlock(newLayout, newVersion);
  for (int i = 0; i < std::ssize(oldLayout); ++i) {
    const auto match = std::ranges::find(newLayout, oldLayout[i].id, &ParamBlockDescID::id);
    // With old ids 0, 1, 2 and new ids 2, 0, the old parameter 2 goes to index 0 and 0 to index 1,
    // while 1 is dropped.
    if (match != newLayout.end()) {
      CopyParam(old, i, *block, static_cast<int>(match - newLayout.begin()));
    }
  }
  return block.release();
}

void ParamBlockPLCB::proc(ILoad& load) {
  auto* old = owner_ ? dynamic_cast<HostParamBlock*>(owner_->GetReference(slot_)) : nullptr;
  if (!old || old->GetVersion() == current_.version) return;
  const auto known = std::ranges::find(older_, old->GetVersion(), &ParamVersionDesc::version);
  // A version that is not listed has no known layout to read by, so the block stays as it is.
  if (known == older_.end()) return;
  const Ref<IParamBlock> block =
      UpdateParameterBlock(known->layout, *old, current_.layout, current_.version);
  // Only now is the old block replaced, since the conversion above still reads from it.
  owner_->ReplaceReference(slot_, block.get());
  load.SetObsolete();
}

}  // namespace host
