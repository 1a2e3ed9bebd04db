/*
 * Builds the filter's three dialogs and moves the four render switches between their check boxes
 * and the parameter block. One window procedure serves both the set-up dialog and the rollup: it
 * fills the boxes when the window opens, and in the set-up dialog OK writes them back through
 * Store. The rollup writes nothing by itself, but waits for AcceptValues. The filter remembers the
 * rollup's window and the dialog that holds it, so that it can remove the page later.
 */
#include "emberveil/ui/filter_dialogs.h"

#include "desktop/controls.h"
#include "desktop/dialog.h"
#include "desktop/mouse.h"
#include "emberveil/registry_values.h"

namespace emberveil {
namespace {

using namespace desktop::rows;
using desktop::DialogTemplate, desktop::Row;

// Used by both the set-up dialog and the rollup, so that the same ids can be read and written in
// either. The labels go with the entries of kSwitchBoxes by position: reordering that table would
// put a label on the wrong switch.
std::vector<Row> SwitchRows() {
  return {Group("Render Objects", {Check("Render Objects", kSwitchBoxes[0].id),
                                   Check("Render Hidden Objects", kSwitchBoxes[1].id)}),
          Group("Channels", {Check("Affect to Alpha", kSwitchBoxes[2].id),
                             Check("Affect to Z", kSwitchBoxes[3].id)})};
}

// Three glowing puffs.
desktop::Picture Emblem() {
  constexpr int kSize = 64;
  desktop::Picture picture(kSize, kSize);
  const struct {
    desktop::PointF centre;
    float radius;
    desktop::Ink ink;
  } puffs[] = {{{24, 38}, 17, {0.75f, 0.15f, 0.05f}},
               {{41, 34}, 15, {0.95f, 0.45f, 0.05f}},
               {{32, 22}, 13, {1, 0.8f, 0.25f}}};
  for (const auto& puff : puffs) {
    // The puffs overlap and are slightly transparent, so the colours of those beneath show
    // through.
    picture.FillCircle(puff.centre, puff.radius, {puff.ink.r, puff.ink.g, puff.ink.b, 0.85f});
  }
  // A bright core at the centre of the last, topmost puff.
  return picture.FillCircle({32, 22}, 5, {1, 1, 0.85f, 0.9f});
}

DialogTemplate About() {
  return {kAboutDialogId,
          "About Emberveil-Filter",
          {Image(Emblem()), Heading("Emberveil"), Text("Version 1.0"),
           Text("Volumetric particle clusters, by the Norvik team"),
           Line({Stretch(), Button("OK", desktop::kIdOk).Default()})}};
}

DialogTemplate Setup() {
  std::vector<Row> rows = SwitchRows();
  rows.push_back(OkCancel());
  return {kSetupDialogId, "Emberveil", std::move(rows)};
}

}  // namespace

const DialogTemplate& FilterDialog(int id) {
  // Made at the first call and kept, so callers may hold on to the reference. Any id other than
  // the first two gives the rollup.
  static const DialogTemplate kAbout = About(), kSetup = Setup(),
                              kRollup{kRenderRollupId, "Emberveil Settings", SwitchRows()};
  return id == kAboutDialogId ? kAbout : id == kSetupDialogId ? kSetup : kRollup;
}

ClusterFilterWithDialogs::~ClusterFilterWithDialogs() {
  // The owner is a plain pointer that may outlast its dialog, so it is used only while the
  // rollup's window still exists.
  if (rollupOwner_ && desktop::IsWindow(rollup_)) rollupOwner_->DeleteRollupPage(rollup_);
}

void ClusterFilterWithDialogs::ShowAbout(desktop::WindowHandle parent) {
  desktop::DialogBoxParam(
      FilterDialog(kAboutDialogId), parent,
      [](desktop::WindowHandle dialog, unsigned message, desktop::WParam wParam, desktop::LParam) {
        if (message == desktop::msg::kInitDialog) {
          desktop::SetCursor(desktop::Cursor::Arrow);
          return desktop::LResult{1};
        }
        const int id = desktop::LowWord(wParam);
        // Cancel closes the box too, although it has no such button.
        if (message != desktop::msg::kCommand ||
            (id != desktop::kIdOk && id != desktop::kIdCancel)) {
          return desktop::LResult{0};
        }
        desktop::EndDialog(dialog, id);
        return desktop::LResult{1};
      });
}

bool ClusterFilterWithDialogs::ShowControl(desktop::WindowHandle parent) {
  // The procedure ends the dialog with 1 for OK and 0 for Cancel, so only OK gives true.
  return desktop::DialogBoxParam(FilterDialog(kSetupDialogId), parent, Procedure()) == 1;
}

// The set-up dialog and the rollup share it. Only the set-up dialog has OK and Cancel.
desktop::WindowProc ClusterFilterWithDialogs::Procedure() {
  // The window may live longer than the filter. The weak reference then turns empty and messages
  // are left unhandled.
  return [self = Weak(this)](desktop::WindowHandle dialog, unsigned message, desktop::WParam wParam,
                             desktop::LParam) -> desktop::LResult {
    if (!self) return 0;
    switch (message) {
      case desktop::msg::kInitDialog: {
        norvik::ParameterBlock* block = RenderSwitchBlock();
        if (!block) return 0;
        desktop::SetCursor(desktop::Cursor::Arrow);
        for (const auto& [which, id] : kSwitchBoxes) {
          desktop::CheckDlgButton(dialog, id, block->Read<int>(which) != 0);
        }
        return 1;
      }
      case desktop::msg::kCommand:
        // The template's id tells the two windows apart. A click in the rollup changes only the
        // box, and the switch itself follows when AcceptValues runs.
        if (desktop::GetTemplateId(dialog) != kSetupDialogId) return 1;
        if (desktop::LowWord(wParam) == desktop::kIdOk) {
          self->Store(dialog);
          desktop::EndDialog(dialog, 1);
        } else if (desktop::LowWord(wParam) == desktop::kIdCancel) {
          desktop::EndDialog(dialog, 0);
        }
        return 1;
      case desktop::msg::kHelp:
        ShowHelp();
        return 1;
      default:
        return 0;
    }
  };
}

void ClusterFilterWithDialogs::AddRollup(IRendParams& dialog) {
  // Only one rollup can be remembered, so an earlier one has to go before its handle is
  // overwritten.
  DeleteRollup(dialog);
  rollupOwner_ = &dialog;
  rollup_ = dialog.AddRollupPage(FilterDialog(kRenderRollupId), Procedure(), "Emberveil Settings",
                                 0, kRollupClosed);
}

void ClusterFilterWithDialogs::DeleteRollup(IRendParams& dialog) {
  if (desktop::IsWindow(rollup_)) dialog.DeleteRollupPage(rollup_);
  // With both members cleared, the destructor and AcceptValues find nothing left to do.
  rollup_ = desktop::kNoWindow;
  rollupOwner_ = nullptr;
}

void ClusterFilterWithDialogs::AcceptValues() {
  // Without a rollup there are no boxes to read, and the switches keep their values.
  if (desktop::IsWindow(rollup_)) Store(rollup_);
}

void ClusterFilterWithDialogs::Store(desktop::WindowHandle dialog) {
  norvik::ParameterBlock* block = RenderSwitchBlock();
  if (!block) return;
  for (const auto& [which, id] : kSwitchBoxes) {
    // Writes all four switches, changed or not, each as 0 or 1.
    block->SetValue(static_cast<int>(which), 0, desktop::IsDlgButtonChecked(dialog, id) ? 1 : 0);
  }
}

}  // namespace emberveil
