// The whole channel levels of a picture from the floats that the plug-ins compute. The host stores
// a colour rounded; where a Part asks for the level below instead, the plug-ins truncate here.
#pragma once

#include <cstdint>
#include <limits>

#include "common/simd_math.h"

namespace common {

// trunc(clamp(level, 0, full)), full being 65535 for a 16-bit channel. NaN gives 0.
template <class Channel = std::uint16_t>
constexpr Channel TruncatedLevel(float level) {
  constexpr float kFull = std::numeric_limits<Channel>::max();
  return static_cast<Channel>(Clamp(level, 0, kFull));
}

// The same for a value of 0 to 1: trunc(full clamp(value, 0, 1)).
template <class Channel = std::uint16_t>
constexpr Channel TruncatedChannel(float value) {
  constexpr float kFull = std::numeric_limits<Channel>::max();
  return TruncatedLevel<Channel>(value * kFull);
}

}  // namespace common
