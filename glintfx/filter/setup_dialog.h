// The filter's set-up dialog and its about box.
#pragma once

#include "desktop/dialog_template.h"
#include "desktop/types.h"
#include "glintfx/namespace.h"

namespace glintfx {

class NVKLensIMF;

const desktop::DialogTemplate& SetupDialogTemplate();
const desktop::DialogTemplate& AboutDialogTemplate();

// True after OK, which also gives the automatic effects their helpers.
bool RunSetupDialog(NVKLensIMF& filter, desktop::WindowHandle parent);
void RunAboutBox(desktop::WindowHandle parent);

}  // namespace glintfx
