// `backlot edit`: the editor's window on a scene.
#pragma once

#include <optional>
#include <string>

namespace backlot {

// Runs until the window is closed. Without a display it is an Error.
void RunEditor(const std::optional<std::string>& scene);

}  // namespace backlot
