// The standard controls. What the user does to one reaches its dialog as msg::kCommand (kClicked,
// kSelectionChanged) or msg::kNotify; what the program does to it sends nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "desktop/picture.h"
#include "desktop/window.h"

namespace desktop {

// Check boxes, radio buttons and latching tool buttons. Checking one never unchecks another.
void SetChecked(WindowHandle button, bool checked);
bool IsChecked(WindowHandle button);
inline void CheckDlgButton(WindowHandle dialog, int id, bool checked) {
  SetChecked(GetDlgItem(dialog, id), checked);
}
inline bool IsDlgButtonChecked(WindowHandle dialog, int id) {
  return IsChecked(GetDlgItem(dialog, id));
}
// Checks `id` and unchecks the other radio buttons with ids from `first` to `last`.
void CheckRadioButton(WindowHandle dialog, int first, int last, int id);

// Tool buttons. One that has pictures shows them in place of its text.
struct ButtonPictures {
  Picture out, in, outDisabled, inDisabled;
};
void SetButtonPictures(WindowHandle button, const ButtonPictures& pictures);
void SetButtonLatching(WindowHandle button, bool latching);
// The colour of its face while it is checked.
void SetButtonHighlight(WindowHandle button, std::optional<ColorRef> color);

// Combo boxes and list boxes alike. An index of -1, or any that is out of range, means none.
int AddString(WindowHandle list, std::string_view text);
void DeleteString(WindowHandle list, int index);
void ResetContent(WindowHandle list);
int GetCount(WindowHandle list);
std::string GetString(WindowHandle list, int index);
int GetCurSel(WindowHandle list);
void SetCurSel(WindowHandle list, int index);

// Tab controls. AddString appends a tab, and GetCount, GetString, GetCurSel and SetCurSel apply
// too. The dialog shows and hides the pages itself, at NotifyCode::TabChanged.

enum class TreeItem : std::uintptr_t {};
inline constexpr TreeItem kNoItem{};

enum class NotifyCode {
  TabChanged,
  TreeSelectionChanged,  // Also sent by TreeView::Select, but not when items are deleted.
  TreeBeginEdit,
  TreeEndEdit,    // The item keeps its old text unless the dialog gives it the new one.
  TreeBeginDrag,  // The dialog goes on from here, with the mouse capture.
};

// What msg::kNotify points to.
struct Notification {
  WindowHandle from;
  int id;
  NotifyCode code;
  TreeItem item = kNoItem;
  std::optional<std::string> text;  // TreeEndEdit: nothing when the edit was cancelled.
};

}  // namespace desktop
