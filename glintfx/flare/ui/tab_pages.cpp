#include "glintfx/flare/ui/tab_pages.h"

#include "desktop/controls.h"
#include "desktop/dialog.h"

namespace glintfx {

void TabPageHelper::Init(desktop::WindowHandle dialog) {
  windows_.clear();
  const desktop::WindowHandle tabs = desktop::GetDlgItem(dialog, tabId_);
  for (const Page& page : pages_) desktop::AddString(tabs, page.label);
  for (const Page& page : pages_) {
    const desktop::WindowHandle window = desktop::CreateChildDialog(
        page.dialog, tabs, [](desktop::WindowHandle, unsigned, desktop::WParam, desktop::LParam) {
          return desktop::LResult{0};
        });
    if (window == desktop::kNoWindow) return;
    windows_.push_back(window);
  }
  current_ = 0;
  desktop::SetCurSel(tabs, 0);
  Select(0);
}

void TabPageHelper::Select(int index) {
  if (index < 0 || index >= std::ssize(windows_)) return;
  desktop::ShowWindow(windows_[current_], false);
  current_ = index;
  desktop::ShowWindow(windows_[current_], true);
}

void TabPageHelper::Proc(desktop::WindowHandle, unsigned message, desktop::WParam,
                         desktop::LParam lParam) {
  if (message == desktop::msg::kNotify) {
    const auto& note = *desktop::PointerOf<const desktop::Notification>(lParam);
    if (note.id == tabId_ && note.code == desktop::NotifyCode::TabChanged) {
      Select(desktop::GetCurSel(note.from));
    }
  } else if (message == desktop::msg::kDestroy) {
    for (desktop::WindowHandle window : windows_) desktop::DestroyWindow(window);
    windows_.clear();
  }
}

desktop::WindowHandle TabPageHelper::PageWindow(int index) const {
  if (index < 0 || index >= std::ssize(windows_) || !desktop::IsWindow(windows_[index])) {
    return desktop::kNoWindow;
  }
  return windows_[index];
}

}  // namespace glintfx
