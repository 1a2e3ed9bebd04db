/*
 * Fills and resizes a surface's picture under its lock, and signals an event descriptor that all
 * surfaces share.
 */
#include "desktop/core/surface.h"

#include <sys/eventfd.h>

#include <algorithm>

namespace desktop::core {

Surface::Surface(Size size, ColorRef background) : background_(background) { Resize(size); }

void Surface::Erase() {
  Write([this](Picture& picture) { std::ranges::fill(picture.Pixels(), ToPixel(background_)); });
}

void Surface::Resize(Size size) {
  Write([&](Picture& picture) {
    // The pixels stay, though Write still marks the surface as changed.
    if (size == Size{picture.Width(), picture.Height()}) return;
    picture = Picture(size.width, size.height);
    std::ranges::fill(picture.Pixels(), ToPixel(background_));
  });
}

int Surface::WakeDescriptor() {
  static const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  return descriptor;
}

void Surface::MarkChanged() {
  // Many writes between two calls of TakeChanged signal only once.
  if (!changed_.exchange(true)) eventfd_write(WakeDescriptor(), 1);
}

}  // namespace desktop::core
