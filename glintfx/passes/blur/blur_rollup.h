// The Distance Blur helper's rollup.
#pragma once

#include <memory>

#include "glintfx/base/object_editor.h"
#include "norvik/maps/map_layout.h"

namespace glintfx {

const norvik::MapLayout& DistanceBlurLayout();
std::shared_ptr<ObjectEditor> MakeDistanceBlurEditor();

}  // namespace glintfx
