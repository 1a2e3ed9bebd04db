// The module as the host sees it.
#pragma once

#include "host/sdk/module.h"
#include "norvik/api.h"

namespace norvik {

const host::ModuleExports& Exports();

// The first descriptor of that class in any loaded module, or null.
NORVIK_API ClassDesc* IsClassPlugged(SClass_ID superClass, Class_ID id);

}  // namespace norvik
