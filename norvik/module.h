// The module as the host sees it.
#pragma once

#include "host/sdk/module.h"

namespace norvik {

const host::ModuleExports& Exports();

}  // namespace norvik
