#include "glintfx/filter/alpha_plane.h"

#include <algorithm>

namespace glintfx {

AlphaPlane::AlphaPlane(Bitmap& image)
    : image_(image), line_(image.Width()), plane_(line_.size() * image.Height()) {
  CopyAlphaToPlane();
}

template <class Combine>
void AlphaPlane::ReadAlpha(Combine combine) {
  auto kept = plane_.begin();
  for (int y = 0; y < image_.Height(); ++y) {
    image_.GetPixels(0, y, line_);
    for (const BMM_Color_64& pixel : line_) {
      *kept = static_cast<std::uint16_t>(combine(*kept, pixel.a));
      ++kept;
    }
  }
}

void AlphaPlane::CopyAlphaToPlane() {
  ReadAlpha([](int /*kept*/, int alpha) { return alpha; });
}

void AlphaPlane::AddAlphaToPlane() {
  ReadAlpha([](int kept, int alpha) { return std::min(kept + alpha, 65535); });
}

void AlphaPlane::CopyPlaneToAlpha() {
  auto kept = plane_.begin();
  for (int y = 0; y < image_.Height(); ++y) {
    // A line that could not be read must not be overwritten with the one before.
    const bool read = image_.GetPixels(0, y, line_);
    for (BMM_Color_64& pixel : line_) pixel.a = *kept++;
    if (read) image_.PutPixels(0, y, line_);
  }
}

}  // namespace glintfx
