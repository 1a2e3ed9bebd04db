#include "glintfx/filter/alpha_plane.h"

#include <algorithm>

namespace glintfx {

AlphaPlane::AlphaPlane(Bitmap& image)
    : image_(image), line_(image.Width()), plane_(line_.size() * image.Height()) {
  CopyAlphaToPlane();
}

void AlphaPlane::CopyAlphaToPlane() {
  auto kept = plane_.begin();
  for (int y = 0; y < image_.Height(); ++y) {
    image_.GetPixels(0, y, line_);
    kept = std::ranges::transform(line_, kept, &BMM_Color_64::a).out;
  }
}

void AlphaPlane::CopyPlaneToAlpha() {
  auto kept = plane_.cbegin();
  for (int y = 0; y < image_.Height(); ++y) {
    // A line that could not be read must not be overwritten with the one before.
    const bool read = image_.GetPixels(0, y, line_);
    for (BMM_Color_64& pixel : line_) pixel.a = *kept++;
    if (read) image_.PutPixels(0, y, line_);
  }
}

void AlphaPlane::AddGainToAlpha(const AlphaPlane& start) {
  auto kept = plane_.cbegin(), before = start.plane_.cbegin();
  for (int y = 0; y < image_.Height(); ++y) {
    const bool read = image_.GetPixels(0, y, line_);
    for (BMM_Color_64& pixel : line_) {
      // An effect may take a little alpha off in rounding, and that counts as well.
      const int gain = int{pixel.a} - int{*before++};
      pixel.a = static_cast<std::uint16_t>(std::clamp(int{*kept++} + gain, 0, 65535));
    }
    if (read) image_.PutPixels(0, y, line_);
  }
}

}  // namespace glintfx
