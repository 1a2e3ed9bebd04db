// Colours as hue, saturation and value. Neither conversion branches, so rows of them vectorise.
#pragma once

#include "common/namespace.h"
#include "common/simd_math.h"
#include "host/sdk/color.h"

namespace common {

struct Hsv {
  float h = 0;  // In sixths of the circle, below 6: red is 0, green 2, blue 4.
  float s = 0;
  float v = 0;  // May exceed 1.
};

inline constexpr float kHueCircle = 6;

// A grey has hue 0. Where two channels tie for the largest, red wins, then green.
inline Hsv RGBtoHSV(Color rgb) {
  const float largest = AtLeast(AtLeast(rgb.r, rgb.g), rgb.b);
  const float spread = largest - AtMost(AtMost(rgb.r, rgb.g), rgb.b);
  const float saturation = largest != 0 ? spread / largest : 0;
  const float lean = rgb.r == largest   ? rgb.g - rgb.b
                     : rgb.g == largest ? rgb.b - rgb.r
                                        : rgb.r - rgb.g;
  const float primary = rgb.r == largest ? 0.f : rgb.g == largest ? 2.f : 4.f;
  float hue = saturation != 0 ? lean / spread + primary : 0;
  hue = hue < 0 ? hue + kHueCircle : hue;
  // A tiny negative hue rounds up to the full circle.
  return {hue < kHueCircle ? hue : 0, saturation, largest};
}

// How far each channel lies below the value at full saturation, from 0 to 1.
inline Color HueShortfall(float hue) {
  return {Saturate(2 - std::abs(hue - 3)), Saturate(std::abs(hue - 2) - 1),
          Saturate(std::abs(hue - 4) - 1)};
}

// The hue must lie within the circle.
inline Color HSVtoRGB(Hsv hsv) { return (kWhite - HueShortfall(hsv.h) * hsv.s) * hsv.v; }

// Leaves rgb as it is for a hue outside the circle.
inline void HSVtoRGB(Color& rgb, Hsv hsv) {
  if (hsv.h >= 0 && hsv.h < kHueCircle) rgb = HSVtoRGB(hsv);
}

// Brings any hue into the circle.
inline float WrapHue(float hue) {
  const float wrapped = hue - kHueCircle * FastFloor(hue / kHueCircle);
  return wrapped >= 0 && wrapped < kHueCircle ? wrapped : 0;
}

}  // namespace common
