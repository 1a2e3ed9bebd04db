// How a plug-in's own code takes part in a mapped dialog, and what the map tells it.
#pragma once

#include <functional>

#include "desktop/types.h"
#include "host/sdk/time.h"
#include "norvik/api.h"

namespace norvik {

class ParamMap;
class ParamMapItem;

// The library's maps send these to the dialog procedure and the dialog object, and the first three
// to the value procedure as well.
inline constexpr unsigned PM_TIME_CHANGED = 2024;
inline constexpr unsigned PM_MAPPED = 2025;    // The controls were given the parameters' values.
inline constexpr unsigned PM_REMAPPED = 2026;  // The parameters were given the controls' values.
// To the dialog object only, and without a map. wParam: the PID.
inline constexpr unsigned PM_ITEM_MAPPED = 2027;
inline constexpr unsigned PM_ITEM_REMAPPED = 2028;
// wParam: the control's id, or 0. Non-zero answers it.
inline constexpr unsigned PM_HELP_REQUEST = 2029;

// Maps of the older form (see map_policy.h) send only these, and only to the value procedure.
inline constexpr unsigned kOldTimeChanged = 1;
inline constexpr unsigned kOldMapped = 2;
inline constexpr unsigned kOldRemapped = 3;

// What a procedure answers.
inline constexpr int kIgnored = 0;
inline constexpr int kHandled = 1;
inline constexpr int kRedrawViews = 2;

// Any of these may rebind or destroy maps, its own too.
using UserDlgProc = std::function<int(TimeValue, ParamMap*, desktop::WindowHandle, unsigned message,
                                      desktop::WParam, desktop::LParam)>;
using UserValProc = std::function<int(ParamMap&, unsigned code)>;
using ValItemProc = std::function<void(ParamMapItem&)>;

// Hears every message of the map's window, after the items. It must not answer kIgnored to
// msg::kInitDialog, or the map does not keep it.
class NORVIK_API ParamMapUserDlg {
 public:
  virtual ~ParamMapUserDlg() = default;
  virtual int DlgProc(TimeValue t, ParamMap* map, desktop::WindowHandle dialog, unsigned message,
                      desktop::WParam wParam, desktop::LParam lParam) = 0;
};

}  // namespace norvik
