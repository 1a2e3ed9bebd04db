#include "glintfx/passes/edges/edge_noise.h"

#include <cmath>

namespace glintfx {
namespace {

using Param = FractalParam;

// How many times a tempest's own frequency fits across the picture.
constexpr float kRepeatsPerWidth = 4;

// An amount or a screen position beyond this only risks overflow.
constexpr float kLargest = 1e9f;

float Limited(float value) { return common::Clamp(value, -kLargest, kLargest); }

}  // namespace

EdgeNoise::EdgeNoise(const BlockReader& block, const Bitmap& image, Point2 anchor)
    : density(Limited(block.Float(Param::Density))),
      brightness(Limited(block.Float(Param::Brightness))),
      color(block.Bool(Param::ColorOn) ? block.Color(Param::Color) : kBlack),
      tempest_(block),
      intensity_(block.Float(Param::Intensity)),
      radius_(block.Float(Param::Radius)),
      drift_(block.Float(Param::Drift)),
      cos_(std::cos(DegToRad(block.Float(Param::Angle)))),
      sin_(std::sin(DegToRad(block.Float(Param::Angle)))),
      // A helper in the plane of the eye has no place on the screen.
      origin_(std::isfinite(anchor.x + anchor.y) ? Point2{Limited(anchor.x), Limited(anchor.y)}
                                                 : Point2{}),
      shown_(image.Width()),
      points_(image.Width()),
      distance_(image.Width()),
      pattern_(image.Width()) {
  const float width = static_cast<float>(image.Width());
  float perPixel = kRepeatsPerWidth * tempest_.Frequency() / width;
  if (block.Bool(Param::PositionStaticOn)) {
    origin_ = {width / 2, width / 2 * image.Aspect()};
    perPixel = -perPixel;
  }
  scale_ = {perPixel, perPixel / image.Aspect()};
}

// How far into the cloud a pixel lies. A negative radius counts from the glow's rim inward.
float EdgeNoise::Depth(float nearness) const {
  return radius_ > 0 ? (1 - nearness) / radius_ : radius_ < 0 ? nearness / -radius_ : 1;
}

void EdgeNoise::Sample(int y, std::span<const int> columns, std::span<const float> nearness,
                       std::span<float> amounts) {
  std::ranges::transform(nearness, amounts.begin(),
                         [this](float near) { return tempest_.Cloud(Depth(near)); });

  // The noise is by far the dearest part, so it is made only where it shows.
  const float down = (static_cast<float>(y) - origin_.y) * scale_.y;
  std::size_t count = 0;
  for (int i = 0; i < std::ssize(columns); ++i) {
    if (amounts[i] == 0) continue;
    const float across = (static_cast<float>(columns[i]) - origin_.x) * scale_.x;
    shown_[count] = i;
    points_[count] = {down * sin_ - across * cos_ + drift_, down * cos_ + across * sin_, 0};
    distance_[count++] = std::sqrt(across * across + down * down);
  }
  const auto used = [count](auto& values) { return std::span(values).first(count); };
  tempest_.Pattern(used(points_), used(distance_), used(pattern_));
  for (std::size_t i = 0; i < count; ++i) {
    amounts[shown_[i]] = Limited(amounts[shown_[i]] * pattern_[i] * intensity_);
  }
}

}  // namespace glintfx
