// Fine rays of noise around the source.
#pragma once

#include <memory>
#include <vector>

#include "glintfx/flare/render/elements/sample_run.h"

namespace glintfx {

// The octave sum of unsigned noise.
float TurbulenceNoise3D(Point3 p, float phase, float levels);

// The noise of one flare's rays, which all its sources share. A pixel at r flare sizes reads it on
// a circle of radius count (1 + structure r). Without structure that is one circle for all pixels,
// so the noise depends on the direction alone and can come from a table.
class RayNoise {
 public:
  explicit RayNoise(const BlockReader& block);

  // Announces pixels that will be shaded. The table is made once they outnumber its entries.
  void Expect(float pixels);
  void Sample(const SampleRun& run, Span span, SampleRun::Plane& noise) const;

 private:
  // Of a direction, which need not be of unit length.
  float Evaluate(Point2 direction, float r) const;
  void LookUp(const SampleRun& run, Span span, SampleRun::Plane& noise) const;

  float count_, structure_, detail_, phase_;
  Heading turn_;
  float expected_ = 0;
  // Evenly spaced around the square |x| + |y| = 1, where a place is found without an arc tangent.
  std::vector<float> table_;
  float entriesPerSide_ = 0;
};

class InterferenceStreaks {
 public:
  InterferenceStreaks(const BlockReader& block, const SourceScale& source,
                      const std::shared_ptr<RayNoise>& noise);
  float Reach() const { return radius_; }
  void Shade(SampleRun& run) const;

 private:
  std::shared_ptr<const RayNoise> noise_;
  float radius_;
  bool blends_;
  float blend_;
  Emission emission_;
};

}  // namespace glintfx
