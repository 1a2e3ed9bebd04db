// The Glow Edges helper's rollups.
#pragma once

#include <memory>

#include "glintfx/base/object_editor.h"
#include "norvik/maps/map_layout.h"

namespace glintfx {

const norvik::MapLayout& EdgesGlowLayout();
// Over the helper's "Fractal Tempest" block.
const norvik::MapLayout& EdgesFractalLayout();
std::shared_ptr<ObjectEditor> MakeEdgesGlowEditor();

}  // namespace glintfx
