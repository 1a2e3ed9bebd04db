// The Motion Blur helper's rollup.
#pragma once

#include <memory>

#include "glintfx/base/object_editor.h"
#include "norvik/maps/map_layout.h"

namespace glintfx {

// Part 0 shows the helper's block, part 1 the helper itself.
const norvik::MapLayout& MotionBlurLayout();
std::shared_ptr<ObjectEditor> MakeMotionBlurEditor();

}  // namespace glintfx
