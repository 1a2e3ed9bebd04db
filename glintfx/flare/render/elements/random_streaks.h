// A fan of evenly spaced streaks whose lengths, widths and strengths vary at random.
#pragma once

#include <memory>
#include <vector>

#include "glintfx/flare/render/elements/sample_run.h"

namespace glintfx {

// The dice of one flare, which all its sources share.
struct StreakFan {
  // Any more would lie less than a pixel apart at the rim of the largest picture.
  static constexpr int kMostStreaks = 32767;

  // Each number says where the streak lies in that range, from 0 to 1.
  struct Streak {
    Heading heading;
    float length, density, brightness, width;
  };
  std::vector<Streak> streaks;

  static StreakFan Read(const BlockReader& block);
};

class RandomStreaks {
 public:
  RandomStreaks(const BlockReader& block, const SourceScale& source,
                std::shared_ptr<const StreakFan> fan);
  float Reach() const { return reach_; }
  void Shade(SampleRun& run) const;

 private:
  struct Range {
    float low, high;

    float At(float t) const { return low + t * (high - low); }
  };

  std::shared_ptr<const StreakFan> fan_;
  Heading rotation_;
  Range length_, density_, brightness_, width_;
  float reach_ = 0;
};

}  // namespace glintfx
