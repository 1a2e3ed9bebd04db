// A scene description: the JSON form of a scene, as docs/scene-format.md lays it out.
#pragma once

#include "backlot/description/entry.h"
#include "host/core/core.h"

namespace backlot {

// Fills the core's scene, which is empty. Throws an Error at the first thing that is wrong.
void BuildScene(host::Core& core, const Entry& description);

}  // namespace backlot
