// Windows: things with a handle, a procedure and a user-data word. What is declared here needs no
// display and may be called from any thread, except that a window on the screen is destroyed on the
// user-interface thread.
#pragma once

#include <string>

#include "desktop/messages.h"
#include "desktop/types.h"

namespace desktop {

// A window that is never shown and only receives messages.
WindowHandle CreateMessageWindow(WindowProc proc);

// Sends msg::kDestroy, then destroys the window's children and the windows that it owns. A
// procedure may destroy its own window.
void DestroyWindow(WindowHandle window);
bool IsWindow(WindowHandle window);

// Calls the window's procedure on the calling thread. A window that is gone answers 0.
LResult SendMessage(WindowHandle window, unsigned message, WParam wParam = 0, LParam lParam = 0);

// Sends msg::kCommand from a control to its parent.
LResult SendCommand(WindowHandle control, int code, LParam lParam);
inline LResult SendCommand(WindowHandle control, int code) {
  return SendCommand(control, code, ToParam(control));
}

// What a procedure does with a message that it has no use for: msg::kClose destroys the window.
LResult DefWindowProc(WindowHandle window, unsigned message, WParam wParam, LParam lParam);

// Subclasses a window. Answers the procedure that was in place, which can always be called and may
// be put back. A procedure that is replaced while it runs lives until it returns.
WindowProc SetWindowProc(WindowHandle window, WindowProc proc);

// One word that belongs to the window's procedure; it starts as 0.
LParam GetUserData(WindowHandle window);
void SetUserData(WindowHandle window, LParam data);

// The parent of a control is its dialog, whatever groups lie between. For a top-level window this
// is its owner.
WindowHandle GetParent(WindowHandle window);
WindowHandle GetDlgItem(WindowHandle dialog, int id);
int GetDlgCtrlID(WindowHandle control);

// The name of a registered class; empty for any other window.
std::string GetClassName(WindowHandle window);

// Destroys a window at the end of a scope.
class OwnedWindow {
 public:
  explicit OwnedWindow(WindowHandle window = kNoWindow) : window_(window) {}
  OwnedWindow(const OwnedWindow&) = delete;
  OwnedWindow& operator=(const OwnedWindow&) = delete;
  ~OwnedWindow() { DestroyWindow(window_); }

  WindowHandle Get() const { return window_; }
  void Reset(WindowHandle window = kNoWindow) {
    const WindowHandle old = window_;
    window_ = window;
    DestroyWindow(old);
  }

 private:
  WindowHandle window_;
};

}  // namespace desktop
