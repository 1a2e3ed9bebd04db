// What the elements of a flare know about the source that they are set up for. Their radii are in
// flare sizes and their widths in pixels.
#pragma once

#include "common/hsv.h"
#include "glintfx/base/block_reader.h"
#include "glintfx/flare/model/element_params.h"
#include "glintfx/flare/render/flare_view.h"

namespace glintfx {

struct SourceScale {
  FlareView view;
  // In pixels, with y multiplied by yScale. That makes the flare round, and so all distances below.
  Point2 center;
  float yScale = 1;
  // How much wider than high an anamorphic lens draws it.
  float stretch = 1;
  float intensity = 1;
  // Pixels for each flare size.
  float size = 1;
  common::Hsv color;
  float rotation = 0;
  // Blur widens every element and dims it.
  float blurPixels = 0, blurDivisor = 1;
  float screenFade = 1, lensFade = 1;
  // The radius of the lens and the source's distance from its middle, 1 at a corner of the picture.
  float objectiveRadius = 1, offCenter = 0;
  float halfDiagonal = 1;

  // How far an image line lies below the source.
  float Below(int y) const { return static_cast<float>(y) * yScale - center.y; }
  float Fade(FadeType type) const {
    return type == FadeType::OffScreen ? screenFade : type == FadeType::OffLens ? lensFade : 1;
  }
  // An element's intensity after blur and its fade.
  template <class Param>
  float Strength(const BlockReader& block) const {
    return block.Float(Param::Intensity) / blurDivisor *
           Fade(block.Choice<FadeType>(Param::FadeType));
  }
  float Blurred(float radius) const { return radius + blurPixels / size; }
  // Widths are set in tenths of the flare size.
  float BlurredWidth(float tenths) const { return blurPixels + tenths * size * 0.1f; }
  // The turn of an element that follows the source and the zoom, in degrees.
  float Turned(float degrees, float zoomDegrees) const {
    return rotation + degrees + zoomDegrees * view.projectionScale;
  }
};

}  // namespace glintfx
