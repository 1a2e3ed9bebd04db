/*
 * Works out a pixel rectangle for each particle and files it under the horizontal bands that it
 * crosses, so that the squares near a row can be found without going through them all. Rectangles
 * are half open, and empty ones are dropped. Bands hold indices in rising order, which keeps the
 * order of the particle list.
 */
#include "emberveil/filter/screen_squares.h"

#include <utility>

namespace emberveil {
namespace {

float ScreenRadius(const RenderInfo& info, Point3 centre, float radius) {
  return std::abs(info.MapCamToScreen(centre + Point3{radius, 0, 0}).x -
                  info.MapCamToScreen(centre).x);
}

// A centre in the camera's own plane has no place on the screen, and may show anywhere.
std::pair<int, int> PixelsWithin(double centre, double reach, int count) {
  if (!std::isfinite(centre + reach)) return {0, count};
  // A centre of 10.3 with a reach of 2.5 gives 8 and 13, that is pixels 8 to 12.
  return {std::clamp(TruncToInt(std::ceil(centre - reach)), 0, count),
          std::clamp(TruncToInt(std::floor(centre + reach) + 1), 0, count)};
}

}  // namespace

ScreenSquares::ScreenSquares(ParticleList particles, const Bitmap& bitmap, const RenderInfo& info,
                             int field)
    : bandHeight_(bitmap.Height() / kBands + 1) {
  for (const ClusterParticle* particle : particles) {
    const Point3 centre = particle->position * info.worldToCam[field];
    const Point2 screen = info.MapCamToScreen(centre);
    const double reach = ScreenRadius(info, centre, particle->radius) * particle->Stretch() + 1;
    const auto [left, right] = PixelsWithin(screen.x, reach, bitmap.Width());
    const auto [top, bottom] = PixelsWithin(screen.y, reach * bitmap.Aspect(), bitmap.Height());
    if (left >= right || top >= bottom) continue;

    // The 1 added to bandHeight_ keeps it above 0 and the last row's band below kBands.
    for (int band = top / bandHeight_; band <= (bottom - 1) / bandHeight_; ++band) {
      bands_[band].push_back(static_cast<std::uint32_t>(squares_.size()));
    }
    squares_.push_back({particle, left, right, top, bottom});
  }
}

}  // namespace emberveil
