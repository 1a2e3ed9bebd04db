// The rollups of the two lights.
#pragma once

#include <memory>

#include "glintfx/base/object_editor.h"
#include "norvik/maps/map_layout.h"

namespace glintfx {

// Shared by both globals layouts and the dialog procedure that answers the button.
inline constexpr int kExclusionButton = 3069;

// Each returns the same static layout on every call.
const norvik::MapLayout& ObjLightGlobalsLayout();
const norvik::MapLayout& ObjLightShadowsLayout();
const norvik::MapLayout& ParticleLightGlobalsLayout();
const norvik::MapLayout& ParticleMagicLayout();

// Each call makes a new editor.
std::shared_ptr<ObjectEditor> MakeObjLightEditor();
std::shared_ptr<ObjectEditor> MakeParticleLightEditor();

}  // namespace glintfx
