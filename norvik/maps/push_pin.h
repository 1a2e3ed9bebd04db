// The button beside an item that makes its parameter static: a pin that lies loose or is pushed in.
#pragma once

#include "desktop/types.h"

namespace norvik {

// Turns one of the library's custom buttons into such a pin.
void SetUpPushPin(desktop::WindowHandle button);

}  // namespace norvik
