/*
 * Computes the factors that weaken a flare by its source's distance, by what covers it, and by its
 * place in the lens and the picture. The functions keep no state and can be called in any order.
 * Occlusion compares two counts over the same disc, one of its covered pixels inside the picture
 * and one of all its pixels, and DiscRows makes both follow the same rows.
 */
#include "glintfx/flare/render/fades.h"

#include <cstdint>

namespace glintfx {
namespace {

// From this radius on, a disc's area is within a hundred-thousandth of the count of its pixels.
constexpr int kLargestCountedDisc = 1 << 14;

float Squared(float x) { return x * x; }

// A disc's square runs from -radius up to, but not including, +radius in both directions.
class DiscRows {
 public:
  DiscRows(const SourceDisc& disc, int lineStep) : disc_(disc), step_(lineStep) {}

  double CountAll() const {
    const int radius = disc_.radius;
    // Dividing by the step matches the loop below, which counts one row in step_.
    if (radius > kLargestCountedDisc) return double{kPi} * radius * radius / step_;
    double count = 0;
    // For a radius of 2 and a step of 1 the rows hold 1, 3, 4 and 3 pixels, 11 in all.
    for (int dy = -radius; dy < radius; dy += step_) count += Left(dy) + Right(dy);
    return count;
  }

  int CountCovered(const FlareView& view) const {
    // Wide integers keep a centre far outside the picture from overflowing before Clip brings the
    // range back into it.
    const std::int64_t top = std::int64_t{disc_.center.y} - disc_.radius;
    const Span lines = Clip(top, top + 2 * std::int64_t{disc_.radius}, view.height);
    int covered = 0;
    for (int y = lines.begin; y < lines.end; ++y) {
      // Rows are counted from the disc's top, not the picture's, so that these are the ones
      // CountAll takes.
      if ((y - top) % step_ != 0) continue;
      const std::int64_t dy = std::int64_t{y} - disc_.center.y, x = disc_.center.x;
      const Span columns = Clip(x - Left(dy), x + Right(dy), view.width);
      const float* depths = view.DepthRow(y);
      for (int i = columns.begin; i < columns.end; ++i) covered += Covers(depths[i], disc_.depth);
    }
    return covered;
  }

 private:
  static Span Clip(std::int64_t begin, std::int64_t end, std::int64_t size) {
    return {static_cast<int>(std::clamp<std::int64_t>(begin, 0, size)),
            static_cast<int>(std::clamp<std::int64_t>(end, 0, size))};
  }
  // The pixels of a row before the centre's column, and from that column on.
  std::int64_t Left(std::int64_t dy) const {
    return static_cast<std::int64_t>(std::sqrt((disc_.radius - dy) * (disc_.radius + dy)));
  }
  // Away from the middle row the centre's column comes on top of the mirrored half. On the middle
  // row the half is the radius itself, and +radius is left out.
  std::int64_t Right(std::int64_t dy) const { return Left(dy) + (dy != 0); }

  SourceDisc disc_;
  int step_;
};

float BorderFade(int pixel, int size, float margin) {
  if (!(margin > 0)) return 1;
  const float at = static_cast<float>(pixel), farBorder = static_cast<float>(size) - margin;
  // With a margin of 10, pixel 0 gives 0, pixel 5 gives 0.75 and pixel 10 gives 1.
  if (at <= margin) return 1 - Squared(1 - at / margin);
  return at > farBorder ? 1 - Squared((at - farBorder) / margin) : 1;
}

}  // namespace

float ComputeDistanceFade(Point3 cameraPos, float start, float end) {
  const float distance = Length(cameraPos);
  if (!(cameraPos.z < 0) || distance > end) return 0;
  // If start equals end, smoothstep is not reached, so it never divides by an empty range.
  return distance > start ? 1 - smoothstep(start, end, distance) : 1;
}

float ComputeOcclusion(const FlareView& view, const SourceDisc& disc, float cover) {
  const DiscRows rows(disc, view.lineStep);
  const int covered = rows.CountCovered(view);
  if (covered == 0) return 1;
  // With 11 pixels, a cover of 0.5 and 3 covered, this is 1 - 3 / 5.5, about 0.45. The lower bound
  // of 1 keeps a tiny disc or a cover of 0 from dividing by 0.
  return static_cast<float>(1 - covered / std::max(rows.CountAll() * cover, 1.0));
}

float CenterFade(float offCenter, float radius, float atRim) {
  const float root = std::sqrt(atRim);
  // The root falls linearly and is then squared: an atRim of 0.25 gives 0.75 squared, 0.5625,
  // halfway out. Past the rim it goes on falling, and without the bound its square would rise
  // again.
  return Squared(common::AtLeast(root + (1 - root) * (1 - offCenter / radius), 0));
}

float LensFade(float offCenter, float radius, float margin) {
  const float start = radius - margin;
  if (offCenter <= start) return 1;
  // A margin of 0 never gets to the division, as start is then the radius itself.
  return offCenter < radius ? Squared(1 - (offCenter - start) / margin) : 0;
}

float ScreenFade(const FlareView& view, IPoint2 pixel, float margin) {
  if (!view.Holds(pixel)) return 0;
  const float across = static_cast<float>(view.width / 2) * margin;
  return BorderFade(pixel.x, view.width, across) *
         BorderFade(pixel.y, view.height, across / view.pixelAspect);
}

}  // namespace glintfx
