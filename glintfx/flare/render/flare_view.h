// The picture that flares are drawn into, as one field of it sees them.
#pragma once

#include <limits>
#include <span>

#include "glintfx/base/span.h"
#include "host/sdk/bitmap.h"

namespace glintfx {

// The depth in a pixel, such that the larger of two is the nearer and an empty pixel is farthest.
inline float Surface(float z) {
  return IsEmptyDepth(std::abs(z)) ? -std::numeric_limits<float>::infinity() : z;
}
// Whether the surface in a pixel lies in front of something at this camera-space depth.
inline bool Covers(float z, float depth) { return Surface(z) > depth; }

struct FlareView {
  int width = 0, height = 0;
  // A pixel's height over its width.
  float pixelAspect = 1;
  // Flares grow with it as the camera zooms in.
  float projectionScale = 1;
  // 2 where the picture is made of two fields.
  int lineStep = 1;
  // The depth of every pixel; empty in a preview, where nothing covers a source.
  std::span<const float> depths;

  Span Columns() const { return {0, width}; }
  Span Lines() const { return {0, height}; }
  bool Holds(IPoint2 pixel) const {
    return Columns().Contains(pixel.x) && Lines().Contains(pixel.y);
  }
  const float* DepthRow(int y) const { return &depths[static_cast<std::size_t>(y) * width]; }
  float DepthAt(IPoint2 pixel) const {
    return !depths.empty() && Holds(pixel) ? DepthRow(pixel.y)[pixel.x] : kEmptyDepth;
  }
};

}  // namespace glintfx
