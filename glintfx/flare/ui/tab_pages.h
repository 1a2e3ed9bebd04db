// The pages of a tab control, each a child dialog, of which the selected one shows.
#pragma once

#include <string>
#include <vector>

#include "desktop/dialog_template.h"

namespace glintfx {

class TabPageHelper {
 public:
  struct Page {
    std::string label;
    desktop::DialogTemplate dialog;
  };

  TabPageHelper(int tabId, std::vector<Page> pages) : tabId_(tabId), pages_(std::move(pages)) {}

  // Makes the tabs and the pages in a dialog that has been made: tabs added while the dialog is
  // being initialised do not show.
  void Init(desktop::WindowHandle dialog);
  // The owning dialog passes on every message.
  void Proc(desktop::WindowHandle dialog, unsigned message, desktop::WParam wParam,
            desktop::LParam lParam);

  // kNoWindow when the index is not below the page count or the page is not open.
  desktop::WindowHandle PageWindow(int index) const;
  int NumPages() const { return static_cast<int>(pages_.size()); }
  // Whether every page was made.
  bool HasPages() const { return !windows_.empty() && std::ssize(windows_) == NumPages(); }
  int Current() const { return current_; }

 private:
  void Select(int index);

  int tabId_;
  std::vector<Page> pages_;
  std::vector<desktop::WindowHandle> windows_;
  int current_ = 0;
};

}  // namespace glintfx
