// The factors by which a source's place in the scene and in the picture weakens its flare.
#pragma once

#include "glintfx/flare/render/flare_view.h"

namespace glintfx {

// From 1 at the start of the range smoothly to 0 at its end; 0 behind the camera.
float ComputeDistanceFade(Point3 cameraPos, float start, float end);

// The disc of pixels over which a source of some size is tested.
struct SourceDisc {
  IPoint2 center;
  int radius = 0;
  float depth = 0;
};
// 1 for a disc that is free, and 0 when that share of it is covered; below 0 when more is. What
// lies outside the picture is free.
float ComputeOcclusion(const FlareView& view, const SourceDisc& disc, float cover);

// The source is offCenter from the middle of a lens of this radius.
// From 1 in the middle to atRim on the rim.
float CenterFade(float offCenter, float radius, float atRim);
// From 1 to 0 over a margin inside the rim.
float LensFade(float offCenter, float radius, float margin);

// From 1 to 0 over a margin, in half widths of the picture, inside its border.
float ScreenFade(const FlareView& view, IPoint2 pixel, float margin);

}  // namespace glintfx
