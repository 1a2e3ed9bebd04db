// The host's own classes.
#pragma once

#include <vector>

#include "host/sdk/module.h"

namespace host {

std::vector<ClassDesc*> HostClasses();

}  // namespace host
