// A piece of one image line near a source, on which the elements gather their light. It is short
// enough to stay in the processor's first cache while all of them pass over it.
#pragma once

#include "glintfx/flare/render/color_row.h"
#include "glintfx/flare/render/elements/source_scale.h"

namespace glintfx {

// A direction on the screen.
struct Heading {
  float cos = 1, sin = 0;

  static Heading FromDegrees(float degrees) {
    return {std::cos(DegToRad(degrees)), std::sin(DegToRad(degrees))};
  }
  float Along(float dx, float dy) const { return dx * cos + dy * sin; }
  float Across(float dx, float dy) const { return dy * cos - dx * sin; }
  Heading TurnedBy(Heading by) const {
    return {cos * by.cos - sin * by.sin, sin * by.cos + cos * by.sin};
  }
};

// What an element adds where its pattern is 1.
struct Emission {
  // Density raises the value of the source's colour, and brightness whitens the result.
  float density = 0, brightness = 0;
  Color color;

  template <class Param>
  static Emission Read(const BlockReader& block, float strength, bool colored = true) {
    return {block.Float(Param::Density) * strength, block.Float(Param::Brightness) * strength,
            colored ? block.Color(Param::Color) * strength : kBlack};
  }
};

// The fall of a streak from its middle, 0, to its edge, 1. A positive blend sharpens the middle and
// a negative one splits the streak in two.
class StreakProfile {
 public:
  explicit StreakProfile(float blend) : ridge_(blend < 0 ? 0.5f : 0), rate_(-std::abs(blend)) {}

  float operator()(float q) const {
    return (1 - q) * common::FastExp(rate_ * std::abs(q - ridge_));
  }

 private:
  float ridge_, rate_;
};

class SampleRun {
 public:
  static constexpr int kCapacity = 512;
  using Plane = float[kCapacity];

  // Starts without light, on columns that are whole lanes and no more than the capacity.
  SampleRun(const SourceScale& source, int y, Span columns);

  // Spans of samples, in whole lanes. Each may hold a few more than it is asked for.
  Span All() const { return {0, count_}; }
  Span Within(float radius) const { return Around(0, HalfChord(radius * size_, dy)); }
  // Where a streak through the source is nearer than this many pixels.
  Span Beside(Heading streak, float width) const;

  void Emit(int i, const Emission& emission, float amount) {
    density[i] += emission.density * amount;
    Tint(i, emission, amount);
  }
  // The same, for the elements whose density acts on the value directly.
  void Tint(int i, const Emission& emission, float amount) {
    brightness[i] += emission.brightness * amount;
    red[i] += emission.color.r * amount;
    green[i] += emission.color.g * amount;
    blue[i] += emission.color.b * amount;
  }

  // Turns what was gathered into colours of the source's hue, and sets these pixels of the row.
  void Resolve(common::Hsv source, ColorRow& row) const;

  // From the source: dx and dy in pixels, r in flare sizes.
  const float dy;
  alignas(16) Plane dx, r;
  // Of the source's colour. The glow may take away a share of its saturation.
  Plane value, paleness;
  Plane density, brightness, red, green, blue;

 private:
  Span Around(float offset, float reach) const {
    return All().Around(offset - dx[0], reach).WholeLanes();
  }

  float size_;
  int firstColumn_, count_;
};

}  // namespace glintfx
