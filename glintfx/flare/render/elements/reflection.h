// One image of the aperture, reflected between the glasses of the lens.
#pragma once

#include "glintfx/flare/render/elements/sample_run.h"

namespace glintfx {

// Toward the rim of the lens, reflections are drawn out along the flare's axis. This symmetric
// matrix takes an offset on the screen back to the one that it has without that.
struct EdgeStretch {
  float xx = 1, xy = 0, yy = 1;
};

// The picture of the source's glow that a reflection carries inside it. As it starts out, it leaves
// the reflection as it is.
struct LensLighting {
  // Of its middle, in radii of the reflection.
  Point2 offset;
  float size = 1;
  // The rest are those of a glow, in units of its size.
  float coreRadius = 1, drop = 0;
  float depth = 0, rise = 0;
  float selfIllumination = 1;
};

struct Reflection {
  // In pixels, y being scaled as for the source.
  Point2 center;
  float radius;
  ReflectionShape shape;
  Heading turn;

  // Measured inward, from 0 on the outline to 1 in the middle.
  float rimWidth, blurWidth;
  // The outer colour becomes the inner one over blendWidth, from blendStart on.
  float blendStart, blendWidth;
  Color outerColor, innerColor;
  // The level just inside the rim and in the middle.
  float rimDepth, middleDepth;

  LensLighting lighting;
  // A preview frames the reflection that is being edited.
  bool isFramed;

  // The lines, as scaled positions, lie within this of its middle.
  float VerticalReach(const EdgeStretch& stretch) const;
  void Draw(float scaledY, const EdgeStretch& stretch, ColorRow& row) const;
};

}  // namespace glintfx
