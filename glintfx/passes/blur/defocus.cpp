/*
 * Turns a row of depths into a layer flag and a blur amount for each pixel. Read first reduces the
 * helper's parameters to plain settings; Layers then compares each depth with the focus, and
 * Amounts measures how far from it the depth lies, by camera ranges or by a ratio, before adding
 * the blur that grows off centre. AutoFocusDepth can supply the focus from the picture itself.
 * Both row methods pass depths through InFront, so they agree on sign and on what counts as
 * background.
 */
#include "glintfx/passes/blur/defocus.h"

#include <cmath>

#include "common/simd_math.h"
#include "glintfx/passes/blur/blur_object.h"
#include "glintfx/passes/picture.h"
#include "norvik/base/spline.h"

namespace glintfx {
namespace {

using common::AtMost, common::Saturate;

// The cosine of 10 degrees: how steeply the camera-range curves leave the focus.
constexpr float kSlopeAtFocus = 0.98481f;

// Either sign of z ends up in front, 50 and -50 both as -50, and nothing lies farther than the
// empty depth.
float InFront(float z) { return common::AtLeast(-std::abs(z), kEmptyDepth); }

}  // namespace

BlurSettings BlurSettings::Read(const BlockReader& block) {
  using enum BlurParam;
  // A depth of field that is switched off becomes 0, which Amounts takes as its sign to stop
  // early.
  return {.blur = block.Float(Blur),
          .backgroundBlurOn = block.Bool(BackgroundBlurOn),
          .backgroundBlur = block.Float(BackgroundBlur),
          .depthOfField = block.Bool(DepthOfFieldOn) ? block.Float(DepthOfField) : 0,
          .autoFocusOn = block.Bool(AutoFocusOn),
          .autoFocus = Saturate(block.Float(AutoFocus)),
          .cameraRangeOn = block.Bool(CameraRangeOn),
          .nearBlur = block.Float(NearBlur) * 0.01f,
          .farBlur = block.Float(FarBlur) * 0.01f};
}

void Defocus::Layers(std::span<const float> z, std::span<std::uint8_t> far) const {
  const float plane = focus;
  // Background with a blur of its own lies behind any focus, and without one before it.
  const float forced = settings.backgroundBlur > 0 ? 0 : kEmptyDepth;
  const float planeForBackground = settings.backgroundBlurOn ? forced : plane;
  std::ranges::transform(z, far.begin(), [=](float own) {
    // The comparison is strict, so a pixel exactly in focus belongs to the near layer.
    const float depth = InFront(own);
    return depth < (depth > kEmptyDepth ? plane : planeForBackground);
  });
}

float Defocus::CameraRangeAmount(float depth) const {
  const float near = settings.nearBlur, far = settings.farBlur;
  // With near 0.5, far 1, ranges 100 and 500 and a focus of -200, a depth of -50 gives 0.5 and one
  // of -600 gives 1; between the ranges a curve falls to 0 at the focus.
  if (depth > focus) {
    if (depth > -nearRange) return near;
    return norvik::spline({-nearRange, near}, 0, {focus, 0}, -kSlopeAtFocus * near, depth);
  }
  if (depth < -farRange) return far;
  return norvik::spline({focus, 0}, kSlopeAtFocus * far, {-farRange, far}, 0, depth);
}

void Defocus::Amounts(std::span<const float> z, float offCentre, std::span<float> amounts) const {
  // A copy, which the compiler knows that no store below can change.
  const Defocus lens = *this;
  const int width = static_cast<int>(z.size());
  // Depths are floored at kEmptyDepth, so twice that is never reached and no pixel takes the fixed
  // amount.
  const float fixedBeyond = settings.backgroundBlurOn ? kEmptyDepth : 2 * kEmptyDepth;
  const auto fill = [&](auto amountAt) {
    for (int x = 0; x < width; ++x) {
      const float depth = InFront(z[x]), byDepth = amountAt(depth);
      const bool fixed = depth <= fixedBeyond;
      // This also makes 0 / 0, a depth of 0 at a focus of 0, sharp.
      amounts[x] = Saturate(fixed ? lens.settings.backgroundBlur : byDepth);
    }
  };
  if (settings.cameraRangeOn) {
    fill([&](float depth) { return lens.CameraRangeAmount(depth); });
  } else {
    // At a focus of -100, a depth of -300 gives 200 / 400 = 0.5, and the amount nears 1 with
    // distance.
    fill([&](float depth) { return std::abs((depth - lens.focus) / (depth + lens.focus)); });
  }

  if (settings.depthOfField == 0) return;
  const int centre = width / 2;
  // The divisor is kept at 1 or more for a picture one pixel wide.
  const float growth = settings.depthOfField / static_cast<float>(std::max(centre, 1));
  for (int x = 0; x < width; ++x) {
    const float across = static_cast<float>(x - centre);
    const float added = AtMost(std::sqrt(across * across + offCentre * offCentre) * growth, 1);
    // Only the sharp remainder is blurred further: 0.2 with 0.5 added gives 0.2 + 0.5 * 0.8 = 0.6.
    amounts[x] = Saturate(amounts[x] + added * (1 - amounts[x]));
  }
}

float AutoFocusDepth(const Bitmap& image, const Field& field, float share) {
  int width = TruncToInt(static_cast<float>(image.Width()) * share);
  int height = TruncToInt(static_cast<float>(image.Height()) * share);
  // A share too small for one column still meters one: 0.001 of 640 by 480 truncates to 0 by 0 and
  // becomes 1 by 1.
  if (width == 0) {
    width = 1;
    height = std::min(height + 1, image.Height());
  }
  const int left = (image.Width() - width) / 2, top = (image.Height() - height) / 2;
  double sum = 0;
  int count = 0;
  for (int d = field.firstLine; d < height; d += field.lineStep) {
    for (const float z : ChannelLine(image.Channels().z, image, top + d).subspan(left, width)) {
      // Empty pixels would drag the mean far behind the objects.
      if (IsEmptyDepth(z)) continue;
      sum += z;
      ++count;
    }
  }
  return count > 0 ? static_cast<float>(sum / count) : kEmptyDepth;
}

}  // namespace glintfx
