// The level streak of an anamorphic lens, with a bulge at the source.
#pragma once

#include "glintfx/flare/render/elements/sample_run.h"

namespace glintfx {

struct AnamorphicStreaks {
  float bulgeRadius, radius;
  float bulgeWidth, width;
  StreakProfile profile;
  Emission emission;

  static AnamorphicStreaks Read(const BlockReader& block, const SourceScale& source);
  float Reach() const { return std::max(bulgeRadius, radius); }
  void Shade(SampleRun& run) const;
};

}  // namespace glintfx
