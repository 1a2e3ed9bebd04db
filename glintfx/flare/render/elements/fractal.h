// A cloud of gas, fire or lightning around the source.
#pragma once

#include "glintfx/base/tempest.h"
#include "glintfx/flare/render/elements/sample_run.h"

namespace glintfx {

class FlareFractal {
 public:
  FlareFractal(const BlockReader& block, const SourceScale& source);
  float Reach() const { return radius_; }
  void Shade(SampleRun& run) const;

 private:
  void SamplePattern(const SampleRun& run, Span span, SampleRun::Plane& pattern) const;

  Tempest tempest_;
  float drift_;
  Heading turn_;
  // From pixels off the source to the plane of the noise: first the factor, then the shift.
  Point2 toNoise_, shift_;
  float radius_;
  Emission emission_;
};

}  // namespace glintfx
