#include "emberveil/ui/preview_picture.h"

#include <algorithm>
#include <cmath>

#include "common/simd_math.h"

namespace emberveil {
namespace {

using enum ClusterParam;

// Keeps an exponential finite, so that a zero factor beside it gives zero.
float Exp(float x) { return std::min(std::exp(Bounded(x)), kBound); }

// A division of the area that is never empty, however small the area.
int Cell(int length, int cells) { return std::max(length / cells, 1); }

}  // namespace

PreviewPicture PreviewPicture::Read(const ClusterReader& read) {
  return {.on = read.Switch(PreviewOn),
          .background = read.ColorOf(PreviewColor),
          .checker = read.Switch(ChessOn),
          .particle = read.Gradient(ParticleGradient),
          .fractal = Fractal::Read(read)};
}

Color PreviewPixel(const PreviewPicture& p, const PreviewArea& area, int x, int y) {
  // The disc's centre is half the area's size from the control's corner, and its radius half the
  // area's right edge; both in the control's pixels.
  const float cx = area.Width() / 2, cy = area.Height() / 2;
  const float dx = cx - x, dy = y - cy, d = std::sqrt(dx * dx + dy * dy);
  const float u = area.right / 2.f - d;

  Color color;
  float alpha = 0;
  if (u > 0) {
    const float r = 2 * d / area.right;
    const Color pc = p.particle.GetColor(r);
    const float a = p.particle.GetAlpha(r);
    const Fractal& f = p.fractal;
    const Point3 at{f.noiseScale * dx, f.noiseScale * dy, 0};
    float e = 0;
    f.Shape({&at, 1}, {&e, 1});
    if (f.colorOn) {
      const float mixed = std::min(1.f, Bounded(f.density * e)), rest = 1 - mixed;
      color = pc * rest + f.gradient.GetColor(1 - e) * (mixed * f.intensity);
      alpha = (1 - (1 - f.gradient.GetAlpha(rest)) * rest) * a;
    } else {
      color = p.particle.GetColor(1 - e) * f.intensity;
      alpha = f.density * e * a;
    }
    if (f.expBlend != 0) alpha *= Exp(-f.expBlend * r);
    alpha *= std::min(1.f, u);
  }
  alpha = common::Saturate(alpha);

  Color background = p.background;
  if (p.checker) {
    const int cell = x / Cell(area.Width(), 6) + y / Cell(area.Height(), 5);
    background = kCheckerColors[cell % std::size(kCheckerColors)];
  }
  color = Bounded(color);
  return {common::Saturate(color.r * alpha + background.r * (1 - alpha)),
          common::Saturate(color.g * alpha + background.g * (1 - alpha)),
          common::Saturate(color.b * alpha + background.b * (1 - alpha))};
}

}  // namespace emberveil
