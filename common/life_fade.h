// The fade of whatever a particle carries over the last quarter of its life.
#pragma once

#include "common/namespace.h"
#include "host/sdk/math.h"

namespace common {

// Age and life are in ticks.
constexpr float ParticleLifeFade(float age, float life, float value) {
  constexpr float kFadeStart = 0.75f;
  const float lived = age / life;
  return lived > kFadeStart ? value * (1 - smoothstep(kFadeStart, 1, lived)) : value;
}

}  // namespace common
