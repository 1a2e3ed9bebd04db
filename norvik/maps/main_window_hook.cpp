#include "norvik/maps/main_window_hook.h"

#include <utility>

namespace norvik {

MainWindowHook::MainWindowHook(Proc hookProc) : proc_(std::make_shared<Proc>(std::move(hookProc))) {
  GetCOREInterface()->RegisterRedrawViewsCallback(this);
  proc(*GetCOREInterface());
}

MainWindowHook::~MainWindowHook() { GetCOREInterface()->UnRegisterRedrawViewsCallback(this); }

void MainWindowHook::proc(Interface& core) {
  if (core.GetMAXHWnd() == desktop::kNoWindow) return;
  core.UnRegisterRedrawViewsCallback(this);

  const auto previous = std::make_shared<desktop::WindowProc>();
  *previous = desktop::SetWindowProc(
      core.GetMAXHWnd(),
      [previous, weak = std::weak_ptr(proc_)](desktop::WindowHandle window, unsigned message,
                                              desktop::WParam wParam, desktop::LParam lParam) {
        const Next next = [&] { return (*previous)(window, message, wParam, lParam); };
        const auto hook = weak.lock();
        return hook ? (*hook)({message, wParam, lParam}, next) : next();
      });
}

}  // namespace norvik
