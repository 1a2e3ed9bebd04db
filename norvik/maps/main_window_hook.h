// Hears the messages of the host's main window before the window does. Hooks chain: the newest
// hears a message first.
#pragma once

#include <functional>
#include <memory>

#include "host/sdk/interface.h"
#include "norvik/maps/map_item.h"

namespace norvik {

class NORVIK_API MainWindowHook final : private RedrawViewsCallback {
 public:
  // Passes the message on, and answers what the rest of the chain did.
  using Next = std::function<desktop::LResult()>;
  using Proc = std::function<desktop::LResult(const DialogMessage&, const Next&)>;

  // It takes hold as soon as there is a main window: now, or at a later redraw.
  explicit MainWindowHook(Proc proc);
  MainWindowHook(const MainWindowHook&) = delete;
  MainWindowHook& operator=(const MainWindowHook&) = delete;
  ~MainWindowHook() override;

 private:
  void proc(Interface& core) override;

  // The window's procedure watches this, and only passes messages on once it has gone.
  std::shared_ptr<Proc> proc_;
};

}  // namespace norvik
