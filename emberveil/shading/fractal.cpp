/*
 * Reads the fractal settings and turns raw noise into shapes that say how dense a particle is at
 * each point. Read converts the scale once, and HitBatch multiplies its points by the result
 * before it calls Shape.
 */
#include "emberveil/shading/fractal.h"

#include "common/simd_math.h"
#include "norvik/base/noise.h"

namespace emberveil {
namespace {

// Keeps a shape, which is at most twice this, bounded.
float Peak(float exponent) { return common::AtMost(common::FastExp(exponent), kBound / 2); }

}  // namespace

Fractal Fractal::Read(const ClusterReader& read) {
  using enum ClusterParam;
  const float scale = read.Number(Scale);
  // A scale of 20 gives 0.1 / 20 = 0.005. Zero and negative scales are replaced by 0.0001, which
  // avoids a division by zero.
  return {.kind = static_cast<FractalKind>(read.Choice(FractalType)),
          .noiseScale = Bounded(0.1f / (scale > 0 ? scale : 0.0001f)),
          .peakBlend = read.Number(PeakBlend),
          .detail = read.Number(Detail),
          .phase = read.Number(Phase),
          .staticPosition = read.Switch(StaticPosition),
          .intensity = read.Number(Intensity),
          .density = read.Number(Density),
          .expBlend = read.Number(ExpBlend),
          .colorOn = read.Switch(ColorOn),
          .gradient = read.Gradient(FractalGradient)};
}

void Fractal::Shape(std::span<const Point3> points, std::span<float> shapes) const {
  const float blend = peakBlend;
  switch (kind) {
    case FractalKind::Gaseous:
      norvik::GasousNoise3D(points, -phase, detail, shapes);
      // Noise of 2 gives a shape of about 1 whatever the blend. With blend 1, noise of 1 gives 0.5
      // * exp(-0.5), about 0.3.
      for (float& n : shapes) n = n / 2 * Peak(-blend * (1 - n / 2));
      break;
    case FractalKind::Fire:
      for (std::size_t i = 0; i < points.size(); ++i) {
        shapes[i] = norvik::FireNoise3D(points[i], -phase, detail);
      }
      // A noise strength of 0.5 passes unchanged; a positive blend weakens what is below and
      // strengthens what is above.
      for (float& n : shapes) n = n * Peak(-blend * (1 - 2 * std::abs(n)));
      break;
    case FractalKind::Electric:
      norvik::ElectricNoise3D(points, phase, detail, shapes);
      // The shape is densest where the noise is 0, and a positive blend thins it as the noise
      // grows.
      for (float& n : shapes) n = Peak(-blend * n / 2);
      break;
  }
}

}  // namespace emberveil
