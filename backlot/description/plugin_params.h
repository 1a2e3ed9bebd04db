// The keys `params` and `channels`, which a plug-in's objects have.
#pragma once

#include "backlot/description/entry.h"
#include "host/sdk/reference.h"

namespace backlot {

// In the order in which they are written, as a user would go through them.
void ReadParams(host::Animatable& object, const Entry& params);

void ReadChannels(host::Animatable& object, const Entry& channels);

}  // namespace backlot
