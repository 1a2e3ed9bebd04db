/*
 * Reads the fractal settings once, at construction, and derives the frequency and the two numbers
 * that shape Cloud. Pattern then fills a buffer with the noise of the chosen type and sharpens it
 * through a shared exponential.
 */
#include "glintfx/base/tempest.h"

#include <algorithm>

#include "norvik/base/noise.h"

namespace glintfx {
namespace {

using common::FastExp;

constexpr float kSmallestScale = 1e-4f;

// Far beyond what saturates a pixel, and far below what overflows when it is scaled.
constexpr float kHighestPeak = 1e20f;

// A scale of 0.00001 is raised to 0.0001, for a frequency of 100000, but ReplacedIfNotPositive
// keeps it, for 1000000.
float DivisibleScale(float scale, SmallScale small) {
  if (small == SmallScale::ReplacedIfNotPositive) return scale > 0 ? scale : kSmallestScale;
  return std::max(scale, kSmallestScale);
}

}  // namespace

Tempest::Tempest(const BlockReader& block, SmallScale small)
    : type_(block.Choice<FractalType>(FractalParam::Type)),
      peakBlend_(block.Float(FractalParam::PeakBlend)),
      detail_(block.Float(FractalParam::Detail)),
      phase_(block.Float(FractalParam::Phase)),
      frequency_(10 / DivisibleScale(block.Float(FractalParam::Scale), small)) {
  // A positive blend draws the cloud toward the source, a negative one into a ring half way out.
  const float blend = block.Float(FractalParam::ExpBlend);
  // Never above 0, so the exponent in Cloud can only thin. A blend of 1 gives about -0.43 around q
  // = 0, a blend of -1 about -1.72 around q = 0.5, and 0 no thinning.
  thinning_ = (1 - FastExp(std::abs(blend))) * (blend > 0 ? 0.25f : 1);
  densest_ = blend > 0 ? 0 : 0.5f;
}

void Tempest::Pattern(std::span<const Point3> points, std::span<const float> radii,
                      std::span<float> pattern) const {
  const auto peak = [blend = peakBlend_](float height) {
    return common::AtMost(FastExp(height * blend), kHighestPeak);
  };
  switch (type_) {
    case FractalType::Gaseous:
      norvik::FlareGasousNoise(points, -phase_, detail_, radii, pattern);
      // Noise of 2 yields 1 whatever the blend. With a blend of 2, noise of 1 yields e^-1 / 2,
      // about 0.18.
      for (float& n : pattern) n = peak(n / 2 - 1) * n / 2;
      return;
    case FractalType::Electric:
      norvik::ElectricNoise(points, phase_, detail_, radii, pattern);
      // The noise is only in the exponent: 0 gives full strength, and a positive blend darkens
      // higher noise.
      for (float& n : pattern) n = peak(-n / 2);
      return;
    case FractalType::Fire:
      // Fire takes one point at a time and ignores the radii.
      for (std::size_t i = 0; i < pattern.size(); ++i) {
        pattern[i] = norvik::FlareFireNoise3D(points[i], -phase_, detail_);
      }
      for (float& n : pattern) n = peak(2 * std::abs(n) - 1) * n;
      return;
  }
  std::ranges::fill(pattern, 0.f);
}

}  // namespace glintfx
