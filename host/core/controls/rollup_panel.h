// A scrolling column of rollup pages: the command panel, and the body of the render dialog.
#pragma once

#include "desktop/window.h"
#include "host/sdk/rollups.h"

namespace host {

class RollupPanel final : public RollupHost {
 public:
  // Made inside a template's Panel row or another window, or with no parent as a window of its own.
  // Without a display it has no window and refuses every page.
  explicit RollupPanel(desktop::WindowHandle parent = desktop::kNoWindow);

  desktop::WindowHandle Window() const { return column_.Get(); }

  desktop::WindowHandle AddRollupPage(const desktop::DialogTemplate& dialog,
                                      desktop::WindowProc proc, const std::string& title,
                                      desktop::LParam param = 0,
                                      unsigned flags = kRollupOpen) override;
  void DeleteRollupPage(desktop::WindowHandle page) override;
  // The column is moved by its scroll bar and the wheel.
  void RollupMouseMessage(desktop::WindowHandle, unsigned, desktop::WParam,
                          desktop::LParam) override {}

 private:
  desktop::OwnedWindow column_;
};

// Whether a page of any panel is open, not rolled up.
bool IsRollupPageOpen(desktop::WindowHandle page);

}  // namespace host
