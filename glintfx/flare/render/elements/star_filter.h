// The straight streaks that a star filter draws through a source, each with settings of its own.
#pragma once

#include <vector>

#include "glintfx/flare/render/elements/sample_run.h"

namespace glintfx {

class StarFilter {
 public:
  static StarFilter Read(const BlockReader& block, std::span<const BlockReader> stars,
                         const SourceScale& source);
  float Reach() const { return reach_; }
  void Shade(SampleRun& run) const;

 private:
  struct Star {
    Heading heading;
    // In pixels: to each side, and along the heading and against it.
    float width, forward, backward;
    float radius;
    StreakProfile profile;
    Emission emission;

    void Shade(SampleRun& run) const;
  };

  std::vector<Star> stars_;
  float reach_ = 0;
};

}  // namespace glintfx
