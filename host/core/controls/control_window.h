// What the host's three controls share: an object that lives in a window's procedure.
#pragma once

#include <memory>

#include "desktop/screen.h"
#include "host/sdk/controls.h"

namespace host {

// The window keeps the object alive, and so does whoever was handed its interface.
template <class Interface>
class ControlWindow : public Interface {
 public:
  explicit ControlWindow(desktop::WindowHandle window) : window_(window) {}

  desktop::WindowHandle GetHwnd() const override { return window_; }
  void Enable(bool enable) override { desktop::EnableWindow(window_, enable); }

 protected:
  // Sends one of host::msg to the dialog, in the name of the control with the given id.
  void TellDialog(unsigned message, int id, bool flag) {
    desktop::SendMessage(desktop::GetParent(window_), message, desktop::MakeWParam(id, flag),
                         desktop::ToParam(static_cast<Interface*>(this)));
  }
  void TellDialog(unsigned message, bool flag) {
    TellDialog(message, desktop::GetDlgCtrlID(window_), flag);
  }

  const desktop::WindowHandle window_;
};

// Asks a window for its object. wParam: the kind wanted; lParam: std::shared_ptr<Control>*.
inline constexpr unsigned kGetControl = 1600;
enum class ControlKind { Spinner, Swatch, Button };

// Makes a Control the window's procedure; its Handle gets every message.
template <class Control>
void InstallControl(desktop::WindowHandle window) {
  desktop::SetWindowProc(window, [control = std::make_shared<Control>(window)](
                                     desktop::WindowHandle, unsigned message,
                                     desktop::WParam wParam, desktop::LParam lParam) {
    if (message == kGetControl && wParam == static_cast<desktop::WParam>(Control::kKind)) {
      *desktop::PointerOf<std::shared_ptr<Control>>(lParam) = control;
    }
    return control->Handle(message, wParam, lParam);
  });
}

template <class Control>
std::shared_ptr<Control> FindControl(desktop::WindowHandle window) {
  std::shared_ptr<Control> control;
  desktop::SendMessage(window, kGetControl, static_cast<desktop::WParam>(Control::kKind),
                       desktop::ToParam(&control));
  return control;
}

// The procedure of a window class whose windows are Controls.
template <class Control>
desktop::LResult ControlClassProc(desktop::WindowHandle window, unsigned message, desktop::WParam,
                                  desktop::LParam) {
  if (message == desktop::msg::kCreate) InstallControl<Control>(window);
  return 0;
}

desktop::WindowClass SpinnerClass();
desktop::WindowClass SwatchClass();

}  // namespace host
