// The faces of the cluster rollups' buttons, drawn in code.
#pragma once

#include "desktop/picture.h"

namespace emberveil {

// Load, save and reset, 22 pixels square.
desktop::ImageList SettingsButtonPictures();
// Off and on, 15 x 14: an eye shut and open, and a plain and a checkered square.
desktop::ImageList PreviewSwitchPictures();
desktop::ImageList CheckerSwitchPictures();

}  // namespace emberveil
