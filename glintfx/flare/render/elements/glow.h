// The body of a flare: a bright core, and around it a halo that ends at one flare size.
#pragma once

#include "glintfx/flare/render/elements/sample_run.h"

namespace glintfx {

struct FlareGlow {
  float radius;  // Of the core.
  // The level at the source is depth + rise; the halo alone would have depth there.
  float depth, rise;
  float whiteness;
  float sourceValue;

  static FlareGlow Read(const BlockReader& block, const SourceScale& source);
  float Reach() const { return 1; }
  // It must be the first element on the run.
  void Shade(SampleRun& run) const;
};

}  // namespace glintfx
