// How many particles a frame gives birth to.
#pragma once

#include <cstdint>

#include "emberveil/namespace.h"
#include "host/sdk/time.h"

namespace emberveil {

inline constexpr int kMaxBirthsPerFrame = 20'000;

// The span over which "Fire" stays on, and the ramps at its ends, in ticks.
struct Burst {
  Interval span;
  double attack = 0, sustain = 0;

  // From 0 to 1.
  double Envelope(TimeValue t) const;
  // In the frame that ends at t, when the full rate is so many particles a tick.
  int Births(TimeValue t, double fullRate) const;
};

}  // namespace emberveil
