// Setting a number, a switch or a triple of a parameter block, plainly or as keys.
#pragma once

#include "backlot/description/entry.h"
#include "host/sdk/param_block.h"

namespace backlot {

// A pair is a triple of which only x and y count.
enum class ValueForm { Number, Whole, Switch, Pair, Triple };

ValueForm FormOf(host::ParamType type);

// The G-buffer keeps a node's object id in 16 bits, and a helper's object channel names one.
inline constexpr int kMaxObjectId = 0xFFFF;

// The entry is one value of that form, or {"keys": [[frame, value], ...]}. Answers whether it was
// the latter.
bool SetValue(host::IParamBlock& block, int id, ValueForm form, const Entry& entry);

// For one of the host's own objects, whose parameters are named like their keys: sets each that is
// among the members.
void TakeHostParams(host::Animatable& owner, Members& members);

}  // namespace backlot
