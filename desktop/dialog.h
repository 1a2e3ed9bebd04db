// Dialogs made from templates.
//
// A dialog's procedure is its window procedure. It gets msg::kInitDialog with `param` once the
// controls exist, and answers 0 to what it does not handle. Escape and the close box arrive as
// msg::kCommand with kIdCancel. A layout may move controls at any time, and msg::kPaint follows
// when it has: ask for a control's rectangle when painting, not once at the start.
#pragma once

#include <string_view>

#include "desktop/dialog_template.h"
#include "desktop/screen.h"

namespace desktop {

// Runs a modal dialog, centred on its owner, and answers what EndDialog was given; 0 when the
// dialog was destroyed instead or there is no display.
LResult DialogBoxParam(const DialogTemplate& layout, WindowHandle owner, WindowProc proc,
                       LParam param = 0);
void EndDialog(WindowHandle dialog, LResult result);

// Opens a modeless dialog, which stays until DestroyWindow.
WindowHandle CreateDialogParam(const DialogTemplate& layout, WindowHandle owner, WindowProc proc,
                               LParam param = 0);

// Makes a dialog inside a tab control, a panel or a section. A tab's page starts hidden.
WindowHandle CreateChildDialog(const DialogTemplate& layout, WindowHandle parent, WindowProc proc,
                               LParam param = 0);

// The id of the template that a dialog was made from; 0 for any other window.
int GetTemplateId(WindowHandle dialog);

// A control's rectangle in its dialog's client coordinates; empty when it is missing or hidden.
Rect GetDlgItemRect(WindowHandle dialog, int id);

inline void EnableDlgItem(WindowHandle dialog, int id, bool enable) {
  EnableWindow(GetDlgItem(dialog, id), enable);
}
inline void SetDlgItemText(WindowHandle dialog, int id, std::string_view text) {
  SetWindowText(GetDlgItem(dialog, id), text);
}

// A column of sections that scrolls, made inside a panel or another window; without a parent it is
// a top-level window, shown at once.
WindowHandle CreateScrollColumn(WindowHandle parent);

// Appends a title bar that rolls a child dialog up and down. Its window text is the title.
WindowHandle CreateSection(WindowHandle column, std::string_view title, bool open);
bool IsSectionOpen(WindowHandle section);
void SetSectionOpen(WindowHandle section, bool open);

}  // namespace desktop
