/*
 * Handles the controls on the flare pages that need more than their parameter map. A dialog object
 * may be given its flare before or after its window exists, so both SetObject and the init message
 * bring the controls up to date. The helpers they call do nothing while there is no window. Clicks
 * go the other way, from the control to the flare or to the callback that opens the Properties
 * window.
 */
#include "glintfx/flare/ui/flare_dialogs.h"

#include "desktop/controls.h"
#include "desktop/dialog.h"
#include "glintfx/flare/model/flare_classes.h"
#include "glintfx/flare/ui/flare_services.h"
#include "glintfx/flare/ui/rollup_tables.h"

namespace glintfx {

using desktop::WindowHandle;

void FlareMainDlgProc::SetObject(LensFlareObject* flare) {
  FlareDialog::SetObject(flare);
  EnableSelectable();
}

void FlareMainDlgProc::EnableSelectable() const {
  if (dialog_ == desktop::kNoWindow) return;
  // The automatic flares have no node to pick.
  const bool attached = Flare() && Flare()->ClassID() == kLensflareClass.id;
  // Box and label change together; without a flare both are disabled.
  desktop::EnableDlgItem(dialog_, flare_ids::kSelectable, attached);
  desktop::EnableDlgItem(dialog_, flare_ids::kSelectableLabel, attached);
}

int FlareMainDlgProc::DlgProc(TimeValue, norvik::ParamMap*, WindowHandle dialog, unsigned message,
                              desktop::WParam wParam, desktop::LParam) {
  if (message == desktop::msg::kInitDialog) {
    dialog_ = dialog;
    EnableSelectable();
    return norvik::kHandled;
  }
  // From here on SetObject may still be called, and the helpers must not use the handle of a
  // window that is gone.
  if (message == desktop::msg::kDestroy) dialog_ = desktop::kNoWindow;
  if (message == desktop::msg::kCommand && desktop::LowWord(wParam) == flare_ids::kProperties &&
      desktop::HighWord(wParam) == desktop::kClicked) {
    openProperties_();
    return norvik::kHandled;
  }
  return norvik::kIgnored;
}

void ShowUseDlgProc::Enable(bool on) const {
  if (dialog_ == desktop::kNoWindow) return;
  // Only the "Show" boxes are touched; the "Use" boxes keep their state.
  for (const Boxes& boxes : boxes_) desktop::EnableDlgItem(dialog_, boxes.show, on);
}

void ShowUseDlgProc::SetObject(LensFlareObject* flare) {
  FlareDialog::SetObject(flare);
  ShowFlags();
}

void ShowUseDlgProc::ShowFlags() const {
  // With no flare the check marks stay as they were.
  if (dialog_ == desktop::kNoWindow || !Flare()) return;
  const LensFlareObject::RangeDisplay& ranges = Flare()->Ranges();
  for (const Boxes& boxes : boxes_) {
    desktop::CheckDlgButton(dialog_, boxes.show,
                            boxes.attenuation ? ranges.showAttenuation : ranges.showRadius);
  }
}

int ShowUseDlgProc::DlgProc(TimeValue, norvik::ParamMap*, WindowHandle dialog, unsigned message,
                            desktop::WParam wParam, desktop::LParam) {
  if (message == desktop::msg::kInitDialog) {
    dialog_ = dialog;
    ShowFlags();
    return norvik::kHandled;
  }
  if (message == desktop::msg::kDestroy) dialog_ = desktop::kNoWindow;
  // Lets through only clicks; the checks below can then rely on the low word being a control's id.
  if (message != desktop::msg::kCommand || desktop::HighWord(wParam) != desktop::kClicked) {
    return norvik::kIgnored;
  }
  LensFlareObject* flare = Flare();
  const int id = desktop::LowWord(wParam);
  for (const Boxes& boxes : boxes_) {
    // Without a flare every entry is skipped, and the click ends up as ignored.
    if (!flare || (id != boxes.show && id != boxes.use)) continue;
    const bool on = desktop::IsDlgButtonChecked(dialog, id);
    if (id == boxes.show) {
      boxes.attenuation ? flare->SetShowAttenuation(on, true) : flare->SetShowRadius(on, true);
    } else {
      boxes.attenuation ? flare->SetUseAttenuation(on, true) : flare->SetUseRadius(on, true);
    }
    // The first entry that matches ends the search, so an id should belong to one entry only.
    return norvik::kRedrawViews;
  }
  return norvik::kIgnored;
}

int PreviewParamCallback(norvik::ParamMap& map, unsigned code) {
  FlareServices& services = Services();
  if (!services.IsPreviewOpen()) return norvik::kHandled;
  // A change of time hands over the map's new time; any other code asks for a redraw at the time
  // already set.
  if (code == norvik::kOldTimeChanged) {
    services.SetPreviewTime(map.getTime());
  } else {
    services.RedrawPreview();
  }
  return norvik::kHandled;
}

}  // namespace glintfx
