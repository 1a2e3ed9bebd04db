// The image filters of a description, and the settings of the ordinary render command.
#pragma once

#include "backlot/description/entry.h"
#include "host/core/scene.h"

namespace backlot {

void ReadFilter(host::FilterQueue& queue, const Entry& entry);

// The configuration with which the lens filter runs when it wraps the renderer.
void ReadRenderConfig(const Entry& entry);

}  // namespace backlot
