// The preview window and the settings files, as the flare dialogs reach them.
#pragma once

#include <memory>

#include "glintfx/flare/ui/flare_services.h"

namespace glintfx {

std::shared_ptr<FlareServices> MakeFlareServices();

}  // namespace glintfx
