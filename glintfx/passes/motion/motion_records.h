// How the objects and particles that carry a MotionBlur helper moved over the last frame.
#pragma once

#include <cstdint>
#include <vector>

#include "glintfx/filter/stage.h"
#include "glintfx/passes/motion/smear.h"

namespace glintfx {

struct MotionRecord {
  std::uint16_t objectId;
  SmearShape shape;
};

// In the order of the scene's helpers, and of each one's particles. The picture needs its render
// information.
std::vector<MotionRecord> GatherMotion(const Interface& core, Scope scope, const Bitmap& image,
                                       const Field& field);

}  // namespace glintfx
