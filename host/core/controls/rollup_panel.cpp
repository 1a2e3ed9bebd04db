#include "host/core/controls/rollup_panel.h"

#include <utility>

#include "desktop/dialog.h"

namespace host {

using desktop::WindowHandle;

RollupPanel::RollupPanel(WindowHandle parent) : column_(desktop::CreateScrollColumn(parent)) {}

WindowHandle RollupPanel::AddRollupPage(const desktop::DialogTemplate& dialog,
                                        desktop::WindowProc proc, const std::string& title,
                                        desktop::LParam param, unsigned flags) {
  const WindowHandle section = desktop::CreateSection(Window(), title, !(flags & kRollupClosed));
  const WindowHandle page = desktop::CreateChildDialog(dialog, section, std::move(proc), param);
  if (page == desktop::kNoWindow) desktop::DestroyWindow(section);
  desktop::SetWindowText(page, title);
  return page;
}

void RollupPanel::DeleteRollupPage(WindowHandle page) {
  const WindowHandle section = desktop::GetParent(page);
  if (desktop::GetParent(section) == Window()) desktop::DestroyWindow(section);
}

bool IsRollupPageOpen(WindowHandle page) {
  return desktop::IsSectionOpen(desktop::GetParent(page));
}

}  // namespace host
