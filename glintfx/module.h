// The module as the host sees it.
#pragma once

#include "host/sdk/module.h"

namespace glintfx {

const host::ModuleExports& Exports();

}  // namespace glintfx
