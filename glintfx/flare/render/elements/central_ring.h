// A ring around the source. Unless it is static, it shows only as much as the elements before it.
#pragma once

#include "glintfx/flare/render/elements/sample_run.h"

namespace glintfx {

struct CentralRing {
  float middle, halfWidth;
  bool isStatic;
  Emission emission;

  static CentralRing Read(const BlockReader& block, const SourceScale& source);
  float Reach() const { return middle + halfWidth; }
  void Shade(SampleRun& run) const;
};

}  // namespace glintfx
