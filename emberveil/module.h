// The module as the host sees it.
#pragma once

#include "host/sdk/module.h"

namespace emberveil {

const host::ModuleExports& Exports();

}  // namespace emberveil
