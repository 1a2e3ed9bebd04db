/*
 * Ties each effect's two check boxes to its scope word, and to the class of the helper it needs,
 * if any. Both the set-up dialog and the render dialog's page use the table, so they share control
 * ids and behaviour. ShowScopes fills the boxes from a record; ApplyScopes reads them back and may
 * add nodes to the scene.
 */
#include "glintfx/filter/settings_page.h"

#include "desktop/controls.h"
#include "glintfx/filter/lens_filter.h"
#include "glintfx/filter/setup_dialog.h"
#include "glintfx/flare/model/flare_classes.h"
#include "glintfx/passes/blur/blur_object.h"
#include "glintfx/passes/glow/glow_object.h"

namespace glintfx {

// The helpers are made in this order.
const ScopeBoxes kScopeBoxes[9] = {
    {"Automatic Glow", &FilterConfig::autoGlowScope, 1127, 1137, kAutoGlowClass.id},
    {"Automatic Lensflares", &FilterConfig::autoFlareScope, 1124, 1139, kAutoFlareClass.id},
    {"Automatic Highlights", &FilterConfig::autoHighlightScope, 1123, 1138, kAutoHighLightClass.id},
    {"Glow Objects", &FilterConfig::glowScope, 1129, 1133},
    {"Highlight Objects", &FilterConfig::highlightScope, 1130, 1135},
    {"Lensflare Objects", &FilterConfig::lensflareScope, 1136, 1125},
    {"Distance Blur", &FilterConfig::distanceBlurScope, 1126, 1140, kDistanceBlurClass.id},
    {"Glow Edges Objects", &FilterConfig::glowEdgesScope, 1132, 1134},
    {"Motion Blur", &FilterConfig::motionBlurScope, 1144, 1145},
};

const desktop::DialogTemplate& SettingsPage() {
  // Built on the first call and kept, so the reference stays valid.
  static const desktop::DialogTemplate page{216, "Glintwerk Settings", SetupRows()};
  return page;
}

void ShowScopes(desktop::WindowHandle page, const FilterConfig& config) {
  for (const ScopeBoxes& boxes : kScopeBoxes) {
    // The word holds one bit per box: 3 ticks both, 2 only the one for hidden objects, 0 neither.
    const Scope scope = config.*boxes.scope;
    desktop::CheckDlgButton(page, boxes.objects, (scope & kRenderObjects) != 0);
    desktop::CheckDlgButton(page, boxes.hiddenObjects, (scope & kRenderHiddenObjects) != 0);
  }
}

void ApplyScopes(desktop::WindowHandle page, NVKLensIMF& filter) {
  FilterConfig& config = filter.config;
  for (const ScopeBoxes& boxes : kScopeBoxes) {
    // The word is built from nothing but the two boxes, so other bits in a loaded scope are
    // dropped here.
    config.*boxes.scope =
        (desktop::IsDlgButtonChecked(page, boxes.hiddenObjects) ? kRenderHiddenObjects : 0) |
        (desktop::IsDlgButtonChecked(page, boxes.objects) ? kRenderObjects : 0);
  }
  for (const ScopeBoxes& boxes : kScopeBoxes) {
    // The tests run from left to right, so the scene is touched only for an effect that is
    // switched on and names a helper class.
    if (!boxes.helper || config.*boxes.scope == 0 || filter.EnsureHelperInScene(*boxes.helper)) {
      continue;
    }
    config.*boxes.scope = 0;
    desktop::CheckDlgButton(page, boxes.objects, false);
  }
}

}  // namespace glintfx
