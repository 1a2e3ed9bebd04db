// How the two lights are created: by a click on the mesh or the particle system that is to shine.
#pragma once

#include "common/pick_create_mode.h"

namespace glintfx {

extern const common::PickKind kObjectLightPick;
extern const common::PickKind kParticleLightPick;

}  // namespace glintfx
