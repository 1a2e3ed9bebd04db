/*
 * Records depths for the cluster filter while the renderer shades, without touching colour or
 * transparency. The first Shade of a render sizes the buffer from the global context; later calls
 * write to it.
 */
#include "emberveil/atmos/vpost_atmos.h"

#include <new>

#include "host/sdk/bitmap.h"

namespace emberveil {

int VPostAtmos::RenderBegin(TimeValue, unsigned) {
  firstCall_ = true;
  return 0;
}

int VPostAtmos::RenderEnd(TimeValue) {
  context_ = nullptr;
  return 0;
}

void VPostAtmos::StartCapture(const RenderGlobalContext* context) {
  context_ = context;
  previous_ = {-1, -1};
  // Zero sizes make Shade reject every pixel, so it stays off an empty buffer.
  width_ = height_ = 0;
  depth_.clear();
  if (!context) return;
  try {
    depth_.resize(static_cast<std::size_t>(context->devWidth) * context->devHeight, kEmptyDepth);
    width_ = context->devWidth;
    height_ = context->devHeight;
  } catch (const std::bad_alloc&) {
    // The filter then estimates the depths from the pixels around each edge.
  }
}

void VPostAtmos::Shade(ShadeContext& sc, Point3, Point3 p1, Color&, Color&, bool) {
  if (std::exchange(firstCall_, false)) StartCapture(sc.globContext);
  const IPoint2 pixel = sc.ScreenCoord();
  if (pixel.x < 0 || pixel.x >= width_ || pixel.y < 0 || pixel.y >= height_) return;
  // A pixel's first segment is skipped, and later ones overwrite each other.
  if (pixel == previous_) depth_[static_cast<std::size_t>(pixel.y) * width_ + pixel.x] = p1.z;
  previous_ = pixel;
}

}  // namespace emberveil
