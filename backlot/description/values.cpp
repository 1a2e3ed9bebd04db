/*
 * Stores a description's values in parameter blocks. SetValue takes an entry that is either one
 * value, stored at time 0, or a track, which ReadKeys turns into a map from ticks to values; Store
 * converts each value as its form demands. TakeHostParams runs this over an object's first block,
 * with the parameter names as keys.
 */
#include "backlot/description/values.h"

#include <cmath>
#include <map>

#include "host/render/render_job.h"

namespace backlot {
namespace {

using namespace host;

bool Store(IParamBlock& block, int id, ValueForm form, TimeValue t, const Entry& value) {
  switch (form) {
    case ValueForm::Number:
      return block.SetValue(id, t, value.AsFloat());
    case ValueForm::Whole:
      // Some plug-ins keep a switch in a plain integer.
      return block.SetValue(id, t,
                            value.Is(JsonValue::Kind::Boolean) ? value.AsBool() : value.AsInt());
    case ValueForm::Switch:
      return block.SetValue(id, t, int{value.AsBool()});
    case ValueForm::Pair:
      return block.SetValue(id, t, value.AsPoint(2));
    case ValueForm::Triple:
      // The form does not tell a point from a colour, so a block that refuses the one is offered
      // the other.
      return block.SetValue(id, t, value.AsPoint()) || block.SetValue(id, t, value.AsColor());
  }
  return false;
}

std::map<TimeValue, Entry> ReadKeys(const Entry& track) {
  Members members(track);
  const Entry list = members.Require("keys");
  members.Finish();

  std::map<TimeValue, Entry> keys;
  for (const Entry& key : list.AsList()) {
    const auto [frame, value] = key.AsPair("[frame, value]");
    const double ticks = frame.AsNumber(FrameRange::kMaxFrame) * GetTicksPerFrame();
    // The map sorts the keys, so they may be written in any order. Duplicates are judged after
    // rounding to ticks, so two fractional frames that round to one tick clash as well.
    if (!keys.emplace(std::lround(ticks), value).second) key.Fail("a second key at that frame");
  }
  // SetValue reads the first key without a test and relies on this.
  if (keys.empty()) list.Fail("expected at least one key");
  return keys;
}

}  // namespace

ValueForm FormOf(ParamType type) {
  if (type == ParamType::Float) return ValueForm::Number;
  if (type == ParamType::Int) return ValueForm::Whole;
  // Any type besides float, int and bool counts as a triple; Pair is never answered, so a caller
  // must ask for it by name.
  return type == ParamType::Bool ? ValueForm::Switch : ValueForm::Triple;
}

bool SetValue(IParamBlock& block, int id, ValueForm form, const Entry& entry) {
  const auto set = [&](TimeValue t, const Entry& value) {
    if (!Store(block, id, form, t, value)) value.Fail("the parameter refuses this value");
  };
  if (!entry.Is(JsonValue::Kind::Object)) {
    set(0, entry);
    return false;
  }

  const std::map<TimeValue, Entry> keys = ReadKeys(entry);
  // A track starts from the value that it had unkeyed, which must not be the default if it is to
  // hold its first key. A switch does keep its default until a key turns it.
  if (form != ValueForm::Switch) set(0, keys.begin()->second);
  // Has to follow the unkeyed store above, and lasts until the function returns.
  const AnimateMode animating(true);
  for (const auto& [t, value] : keys) set(t, value);
  return true;
}

void TakeHostParams(Animatable& owner, Members& members) {
  // The cast is unchecked: the owner's first sub-object must be a parameter block.
  auto& block = static_cast<IParamBlock&>(*owner.SubAnim(0));
  for (int id = 0; id < block.NumParams(); ++id) {
    if (const auto entry = members.Take(block.GetParameterName(id))) {
      SetValue(block, id, FormOf(static_cast<ParamType>(block.GetParameterType(id))), *entry);
    }
  }
}

}  // namespace backlot
