// The rollup of the two glow helpers.
#pragma once

#include <memory>

#include "glintfx/base/object_editor.h"
#include "norvik/maps/map_layout.h"

namespace glintfx {

const norvik::MapLayout& GlowLayout();
std::shared_ptr<ObjectEditor> MakeGlowEditor();

}  // namespace glintfx
