// Opening a scene, whichever of its two forms it has.
#pragma once

#include <string>
#include <string_view>

#include "host/core/core.h"

namespace backlot {

// Replaces the open scene by that of a description or of the host's own scene file. A failure is
// an Error that names the file, and leaves the open scene as it was.
//
// `sceneFile`, when given, receives the scene as the host stores it, without the renderer wrappers
// that install themselves on a server.
void OpenScene(host::Core& core, const std::string& path, host::Bytes* sceneFile = nullptr);

// The same for the text of a description. Its errors name no file.
void OpenDescription(host::Core& core, std::string_view text, host::Bytes* sceneFile = nullptr);

}  // namespace backlot
