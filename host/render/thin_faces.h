// Finds the faces that are thin enough on the screen to slip between the centres of the pixels.
#pragma once

#include <vector>

#include "host/render/world.h"

namespace host {

// Row by row, whether such a face may touch the pixel.
std::vector<bool> PixelsNearThinFaces(const World& world, const CameraView& view);

}  // namespace host
