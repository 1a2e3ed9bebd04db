// One image line of flare light, a plane for each channel. It is black outside its span, where its
// memory is neither cleared nor read.
#pragma once

#include <vector>

#include "glintfx/base/span.h"
#include "host/sdk/color.h"

namespace glintfx {

// Far beyond white, yet small enough for any sum of such levels to stay finite.
inline constexpr float kBrightest = 1e15f;

// What wild settings make of a level is made harmless: NaN and negative light become none.
constexpr float BoundedLevel(float level) { return common::Clamp(level, 0, kBrightest); }
constexpr Color BoundedColor(Color c) {
  return {BoundedLevel(c.r), BoundedLevel(c.g), BoundedLevel(c.b)};
}
constexpr float Brightest(Color c) { return common::AtLeast(common::AtLeast(c.r, c.g), c.b); }

class ColorRow {
 public:
  // It has room for whole lanes, so a span may end a little beyond the width.
  explicit ColorRow(int width);

  int Width() const { return width_; }
  Span Lit() const { return lit_; }

  void Clear() { lit_ = {}; }
  // The caller sets every pixel of the span.
  void Overwrite(Span span) { lit_ = span; }
  // Makes the span part of what is lit; new pixels are black.
  void Include(Span span);

  // For pixels that are lit.
  Color Get(int x) const { return {r_[x], g_[x], b_[x]}; }
  void Set(int x, Color c) { r_[x] = c.r, g_[x] = c.g, b_[x] = c.b; }
  void Add(int x, Color c) { Set(x, Get(x) + c); }
  // For any pixel.
  Color At(int x) const { return lit_.Contains(x) ? Get(x) : kBlack; }

  // Adds reflections, which show less the brighter this row is: by e^-brightness.
  void AddReflections(const ColorRow& reflections);
  // Adds another flare, which counts less the brighter the sum already is. With luminous 0 the sum
  // is a plain one.
  void AddFlare(const ColorRow& flare, float luminous);

 private:
  void Blacken(Span span);

  int width_;
  Span lit_;
  std::vector<float> r_, g_, b_;
};

}  // namespace glintfx
