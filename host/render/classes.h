// The classes that come with the renderer: itself, lights, materials, maps and atmospherics.
#pragma once

#include <vector>

#include "host/sdk/module.h"

namespace host {

std::vector<ClassDesc*> RenderClasses();

}  // namespace host
