// The page "Glintwerk Settings" of the render dialog: the lens filter's set-up (setup_dialog.h)
// for the effects that run around an ordinary render, without OK and Cancel. Here also the two
// boxes of each effect, which say on which objects it works.
#pragma once

#include <optional>
#include <string_view>

#include "desktop/dialog_template.h"
#include "glintfx/filter/filter_config.h"
#include "glintfx/namespace.h"
#include "host/sdk/class_id.h"

namespace glintfx {

class NVKLensIMF;

// An effect's two boxes. Some effects need a helper object in the scene to do anything.
struct ScopeBoxes {
  std::string_view title;
  Scope FilterConfig::*scope;
  int objects, hiddenObjects;
  std::optional<Class_ID> helper;
};

extern const ScopeBoxes kScopeBoxes[9];

const desktop::DialogTemplate& SettingsPage();

void ShowScopes(desktop::WindowHandle page, const FilterConfig& config);
// Also makes the helpers that the chosen effects need; an effect whose helper cannot be made is
// switched off, and its box cleared.
void ApplyScopes(desktop::WindowHandle page, NVKLensIMF& filter);

}  // namespace glintfx
