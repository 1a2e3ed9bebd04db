// Keys a parameter through its controller's own keys, as the older form of the maps does in Animate
// mode. A parameter without a controller gets one, with its present value as a key at time 0.
#pragma once

#include "host/sdk/param_block.h"
#include "norvik/api.h"

namespace norvik {

// False, with nothing changed, for a parameter that cannot be keyed this way.
bool WriteKey(IParamBlock& block, int pid, TimeValue t, int value);
bool WriteKey(IParamBlock& block, int pid, TimeValue t, float value);
bool WriteKey(IParamBlock& block, int pid, TimeValue t, Point3 color);

}  // namespace norvik
