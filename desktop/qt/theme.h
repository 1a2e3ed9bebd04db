// The look of every window. Private to the desktop layer.
#pragma once

namespace desktop::qt {

// Fusion, compact, with one background colour throughout, so that drawing in the menu colour
// erases.
void ApplyTheme();

}  // namespace desktop::qt
