// The page "Glintwerk Settings" of the render dialog: which of the lens filter's effects run around
// an ordinary render, and on which objects. The filter's set-up dialog (setup_dialog.h) shows the
// same boxes under the same ids, beside the intensities, the colour and the view.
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
