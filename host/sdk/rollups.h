// The places where a plug-in may add a rollup page.
#pragma once

#include <string>

#include "desktop/types.h"
#include "host/sdk/time.h"

namespace host {

inline constexpr unsigned kRollupOpen = 0;
inline constexpr unsigned kRollupClosed = 1;

class RollupHost {
 public:
  virtual ~RollupHost() = default;

  // The procedure gets the parameter with its init-dialog message. Answers the page's window, or
  // kNoWindow when there is nowhere to show it.
  virtual desktop::WindowHandle AddRollupPage(const desktop::DialogTemplate& dialog,
                                              desktop::WindowProc proc, const std::string& title,
                                              desktop::LParam param = 0,
                                              unsigned flags = kRollupOpen) = 0;
  virtual void DeleteRollupPage(desktop::WindowHandle page) = 0;
  // A mouse message on a page's bare background, by which the panel can be dragged.
  virtual void RollupMouseMessage(desktop::WindowHandle page, unsigned message, desktop::WParam,
                                  desktop::LParam) = 0;
};

// The render dialog and the material editor offer no more than their rollups.
using IRendParams = RollupHost;
using IMtlParams = RollupHost;

}  // namespace host
