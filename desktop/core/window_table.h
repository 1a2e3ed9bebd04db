// The record behind a window handle. Private to the desktop layer.
#pragma once

#include <memory>
#include <string>

#include "desktop/types.h"

namespace desktop::core {

// The part of a window that is on the screen. A message-only window has none.
class Peer {
 public:
  virtual ~Peer() = default;

  // Takes it off the screen, once its handle has ceased to be valid.
  virtual void Close() = 0;
};

struct WindowSpec {
  WindowProc proc;
  WindowHandle parent = kNoWindow;
  int id = 0;
  std::string className;
  std::shared_ptr<Peer> peer;
};

WindowHandle AddWindow(WindowSpec spec);
std::shared_ptr<Peer> FindPeer(WindowHandle window);

}  // namespace desktop::core
