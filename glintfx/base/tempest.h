// The fractal cloud of a "Fractal Tempest" block, which flares and glowing edges both draw. Where
// its noise is sampled, and what it lights, is up to them.
#pragma once

#include <span>

#include "common/simd_math.h"
#include "glintfx/base/block_reader.h"
#include "glintfx/flare/model/fractal_params.h"

namespace glintfx {

// What stands in for a "Scale" that is too small to divide by: glowing edges raise every scale to
// the smallest one, flares replace only one that is not above 0.
enum class SmallScale { Raised, ReplacedIfNotPositive };

class Tempest {
 public:
  explicit Tempest(const BlockReader& block, SmallScale small = SmallScale::Raised);

  // Units of noise across the thing that it is laid on.
  float Frequency() const { return frequency_; }

  // How much of the pattern shows, q running from 0 at the source to 1 at the rim.
  float Cloud(float q) const {
    constexpr float kThinnest = 1e-4f;
    const float off = q - densest_;
    const float cloud = common::FastExp(thinning_ * off * off) * (1 - q) * (1 - q);
    return (q < 1) & (cloud > kThinnest) ? cloud : 0;
  }

  // The noise with its peaks sharpened: finite, and zero for an unknown type. The radii are the
  // distances from the pattern's centre.
  void Pattern(std::span<const Point3> points, std::span<const float> radii,
               std::span<float> pattern) const;

 private:
  FractalType type_;
  float peakBlend_, detail_, phase_, frequency_;
  // The cloud thins as e^(thinning (q - densest)^2).
  float thinning_, densest_;
};

}  // namespace glintfx
