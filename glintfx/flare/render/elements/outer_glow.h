// A second glow, in a colour of its own.
#pragma once

#include "glintfx/flare/render/elements/sample_run.h"

namespace glintfx {

struct OuterGlow {
  float radius;
  Emission emission;

  static OuterGlow Read(const BlockReader& block, const SourceScale& source);
  float Reach() const { return radius; }
  void Shade(SampleRun& run) const;
};

}  // namespace glintfx
