// Colours as floats for shading and as 16-bit channels for pictures. There is no gamma.
#pragma once

#include <algorithm>
#include <cstdint>

#include "desktop/types.h"
#include "host/sdk/math.h"

namespace host {

struct Color {
  float r = 0, g = 0, b = 0;

  constexpr float operator[](int channel) const { return channel == 0 ? r : channel == 1 ? g : b; }
  constexpr float& operator[](int channel) { return channel == 0 ? r : channel == 1 ? g : b; }
  bool operator==(const Color&) const = default;

  // Both turn a NaN into 0.
  constexpr void ClampMin() { *this = {std::max(0.f, r), std::max(0.f, g), std::max(0.f, b)}; }
  constexpr void ClampMinMax() {
    ClampMin();
    *this = {std::min(r, 1.f), std::min(g, 1.f), std::min(b, 1.f)};
  }
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{1, 1, 1};

constexpr Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
constexpr Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
constexpr Color operator*(Color a, float s) { return {a.r * s, a.g * s, a.b * s}; }
constexpr Color operator*(float s, Color a) { return a * s; }
constexpr Color operator/(Color a, float s) { return {a.r / s, a.g / s, a.b / s}; }
constexpr Color& operator+=(Color& a, Color b) { return a = a + b; }
constexpr Color& operator*=(Color& a, Color b) { return a = a * b; }
constexpr Color& operator*=(Color& a, float s) { return a = a * s; }

constexpr float MaxVal(Color c) { return std::max(std::max(c.r, c.g), c.b); }
constexpr float MinVal(Color c) { return std::min(std::min(c.r, c.g), c.b); }

constexpr Color ToColor(Point3 p) { return {p.x, p.y, p.z}; }
constexpr Point3 ToPoint3(Color c) { return {c.r, c.g, c.b}; }

constexpr Color FromColorRef(desktop::ColorRef c) {
  return {desktop::RedOf(c) / 255.f, desktop::GreenOf(c) / 255.f, desktop::BlueOf(c) / 255.f};
}
// Rounds each channel and keeps its low eight bits.
constexpr desktop::ColorRef ToColorRef(Color c) {
  return desktop::Rgb(TruncToInt(c.r * 255 + 0.5f), TruncToInt(c.g * 255 + 0.5f),
                      TruncToInt(c.b * 255 + 0.5f));
}

struct AColor {
  float r = 0, g = 0, b = 0, a = 0;

  constexpr Color Rgb() const { return {r, g, b}; }
  bool operator==(const AColor&) const = default;
};

// A pixel of a picture.
struct BMM_Color_64 {
  std::uint16_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const BMM_Color_64&) const = default;
};

struct Color24 {
  std::uint8_t r = 0, g = 0, b = 0;
};

// A pixel's colour before it was clamped.
using RealPixel = Color;

// The display's gamma table, which here is the identity.
struct GammaMgr {
  constexpr std::uint8_t DisplayGamma(std::uint8_t level) const { return level; }
};
inline constexpr GammaMgr gammaMgr;

}  // namespace host
