// A pixel's four channels as one vector, on the scale of the picture's 16 bits.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <experimental/simd>

#include "common/simd_math.h"
#include "glintfx/namespace.h"
#include "host/sdk/color.h"

namespace glintfx {

inline constexpr float kFullChannel = 65535;

template <class T>
using Lanes = std::experimental::simd<T, std::experimental::simd_abi::deduce_t<T, 4>>;
using Rgba = Lanes<float>;

template <class T>
Lanes<T> LoadLanes(const T* values) {
  return {values, std::experimental::element_aligned};
}

template <class To, class From>
Lanes<To> ConvertLanes(const Lanes<From>& lanes) {
  return std::experimental::static_simd_cast<Lanes<To>>(lanes);
}

inline Rgba MakeRgba(Color c, float alpha) {
  return Rgba([&](auto lane) { return lane < 3 ? c[lane] : alpha; });
}

inline Rgba ToRgba(BMM_Color_64 pixel) {
  return ConvertLanes<float>(LoadLanes(std::bit_cast<std::array<std::uint16_t, 4>>(pixel).data()));
}

// The library's own min and max are not inlined. A NaN gives the bound.
inline Rgba NoLessThan(Rgba color, float low) {
  where(!(color > low), color) = low;
  return color;
}
inline Rgba NoMoreThan(Rgba color, float high) {
  where(!(color < high), color) = high;
  return color;
}

// A weighted mean of equal values can land a rounding error below them, and must not lose a step.
inline constexpr float kRoundingSlack = 1.f / 64;

// Clamps and truncates; NaN gives 0.
inline BMM_Color_64 TruncatedPixel(Rgba color) {
  const Rgba clamped = NoMoreThan(NoLessThan(color, 0), kFullChannel);
  std::array<std::uint16_t, 4> channels;
  ConvertLanes<int>(clamped).copy_to(channels.data(), std::experimental::element_aligned);
  return std::bit_cast<BMM_Color_64>(channels);
}

// The same after the slack.
inline BMM_Color_64 ToPixel(Rgba color) { return TruncatedPixel(color + kRoundingSlack); }

// A computed alpha, which already holds the pixel's own, laid over that like a screen: what it adds
// to the own alpha counts as much as the pixel is open. So the own alpha counts once, an alpha that
// the stage left as it was stays, and an opaque pixel stays opaque, whatever was computed.
inline float ScreenedAlpha(float alpha, float own) {
  return own + (common::Clamp(alpha, 0, kFullChannel) - own) * (1 - own * (1 / kFullChannel));
}

// ToPixel, with the alpha screened over the pixel's own.
inline BMM_Color_64 ToPixelScreened(Rgba color, std::uint16_t ownAlpha) {
  Rgba clamped = NoMoreThan(NoLessThan(color, 0), kFullChannel);
  clamped[3] = ScreenedAlpha(color[3], ownAlpha);
  return ToPixel(clamped);
}

}  // namespace glintfx
