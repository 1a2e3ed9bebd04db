// How a cluster helper is created: by a click on the particle system that it is to dress.
#pragma once

#include "common/pick_create_mode.h"
#include "desktop/mouse.h"

namespace emberveil {

inline constexpr common::PickKind kClusterPick{
    .modeID = 70982,
    .accepts = common::IsParticleSystem,
    .showCursor = [] { desktop::SetCursor(desktop::Cursor::Cross); },
    .undoName = "Create Emberveil",
    .namePrefix = "EV_",
};

}  // namespace emberveil
