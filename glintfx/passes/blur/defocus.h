// How far out of focus a pixel is. Depths are camera-space z, which is negative in front.
#pragma once

#include <cstdint>
#include <span>

#include "glintfx/base/block_reader.h"
#include "glintfx/filter/stage.h"

namespace glintfx {

// As they stand they apply to a scene without a helper.
struct BlurSettings {
  float blur = 1;  // The largest radius, in 128ths of the picture's width.
  bool backgroundBlurOn = false;
  float backgroundBlur = 0;
  float depthOfField = 0;  // How quickly the blur grows away from the picture's centre.
  bool autoFocusOn = false;
  float autoFocus = 0;  // The share of the width and height that is metered.
  bool cameraRangeOn = false;
  float nearBlur = 0, farBlur = 0;  // The amounts at the camera's two ranges.

  static BlurSettings Read(const BlockReader& block);
};

struct Defocus {
  BlurSettings settings;
  float focus = 0;
  float nearRange = 0, farRange = 0;

  // 1 for what lies behind the focus, and so must not spread over what lies before it.
  void Layers(std::span<const float> z, std::span<std::uint8_t> far) const;
  // From 0 to 1, for a row that lies so many pixel widths from the picture's centre.
  void Amounts(std::span<const float> z, float offCentre, std::span<float> amounts) const;

 private:
  float CameraRangeAmount(float depth) const;
};

// The mean depth of the objects in a centred window; infinitely far when there are none.
float AutoFocusDepth(const Bitmap& image, const Field& field, float share);

}  // namespace glintfx
