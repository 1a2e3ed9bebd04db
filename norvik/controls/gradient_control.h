// The gradient control: a colour ramp that, by its style, shows a gradient, lets the mouse edit
// its keys, or opens the gradient editor when clicked. gradient_messages.h has how a dialog talks
// to it. Everything here belongs to the user-interface thread.
#pragma once

#include "desktop/types.h"
#include "norvik/api.h"
#include "norvik/gradient/gradient_file.h"

namespace norvik {

// Registers the window class; it may be called again.
NORVIK_API void InitGradientControl();
NORVIK_API bool IsGradientControl(desktop::WindowHandle window);

// The lists that a control shows, for GC_SHARELISTS and its files; null for one that it does not
// show.
using ShownLists = GradientFileLists;
NORVIK_API ShownLists GetShownLists(desktop::WindowHandle control);

// The control whose keys were selected last, or kNoWindow.
NORVIK_API desktop::WindowHandle GetActiveGradientControl();

}  // namespace norvik
