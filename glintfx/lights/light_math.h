// The curves that shape both lights. Each is safe for any setting and has no branch, so that a sum
// over many samples is vectorised.
#pragma once

#include "common/float4.h"
#include "common/simd_math.h"
#include "glintfx/namespace.h"
#include "host/sdk/light.h"

namespace glintfx {

// Runs from 0 at the rim of a cone to 1 on its axis, evenly in the cosine.
struct LightCone {
  float limit = 1;  // The cosine at the rim.
  float gain = 0;   // 0 for a cone of no width, which lets nothing through.

  static LightCone OfLimit(float limit) { return {limit, limit < 1 ? 1 / (1 - limit) : 0}; }
  // The angle is in degrees, from rim to rim.
  static LightCone OfAngle(float angle) {
    constexpr double kHalfDegree = 0.008726646;
    return OfLimit(static_cast<float>(std::cos(angle * kHalfDegree)));
  }

  // NaN gives 0.
  float At(float cosine) const { return common::Saturate((cosine - limit) * gain); }

  // Of four lights.
  struct Lanes {
    common::Float4 limit, gain;

    common::Float4 At(common::Float4 cosine) const {
      return common::Saturate((cosine - limit) * gain);
    }
  };
};

inline float Three(float) { return 3; }
inline common::Float4 Three(common::Float4) { return common::Float4::Three(); }

// A smooth step from 1 at the start of a light's range to 0 at its end.
struct RangeFade {
  static constexpr float kEndless = 1e30f;

  float end = kEndless;
  float gain = 1;

  static RangeFade Of(const LightState& state, float startScale = 1, float endScale = 1) {
    if (!state.useAtten) return {};
    const float end = state.attenEnd * endScale, span = end - state.attenStart * startScale;
    // A range that does not start before its end stops sharply there.
    return {end, span > 0 ? 1 / span : kEndless};
  }

  template <class Float>
  Float At(Float distance) const {
    const Float a = common::Saturate((Float(end) - distance) * gain);
    return a * a * (Three(a) - Float(2) * a);
  }
};

// NaN becomes 0, and the rest is held to a size at which sums and products of two stay finite.
inline Color Bounded(Color color) {
  constexpr float kBrightest = 1e15f;
  const auto bound = [](float x) { return x == x ? common::Clamp(x, -kBrightest, kBrightest) : 0; };
  return {bound(color.r), bound(color.g), bound(color.b)};
}

// The box with a cube around each of its corners.
inline Box3 Grown(Box3 box, float halfEdge) {
  box.EnlargeBy(std::abs(halfEdge));
  return box;
}

}  // namespace glintfx
