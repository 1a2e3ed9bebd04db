// The values that a star or a reflection starts with, chosen by its place in its list or set.
#pragma once

#include "glintfx/namespace.h"
#include "host/sdk/param_block.h"

namespace glintfx {

// Both write every parameter, at time 0 and never as a key. A null block is ignored.
void ApplyStarPreset(IParamBlock* block, int index);
void ApplyReflectionPreset(IParamBlock* block, int index);

}  // namespace glintfx
