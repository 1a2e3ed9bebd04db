// The Glow Edges helper's rollup.
#pragma once

#include <memory>

#include "glintfx/base/object_editor.h"
#include "norvik/maps/map_layout.h"

namespace glintfx {

const norvik::MapLayout& EdgesGlowLayout();
std::shared_ptr<ObjectEditor> MakeEdgesGlowEditor();

}  // namespace glintfx
