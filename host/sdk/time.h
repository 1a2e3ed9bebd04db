// Time in ticks, and the intervals over which values stay valid.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace host {

using TimeValue = std::int32_t;

inline constexpr TimeValue kTicksPerSecond = 4800;
inline constexpr TimeValue kTimeNegInfinity = std::numeric_limits<TimeValue>::min();
inline constexpr TimeValue kTimePosInfinity = std::numeric_limits<TimeValue>::max();

constexpr TimeValue GetTicksPerFrame() { return 160; }

// Both ends are included. It starts empty.
struct Interval {
  TimeValue start = kTimeNegInfinity;
  TimeValue end = kTimeNegInfinity;

  constexpr bool Empty() const { return end == kTimeNegInfinity || end < start; }
  constexpr bool InInterval(TimeValue t) const { return !Empty() && t >= start && t <= end; }
  constexpr Interval& operator&=(Interval other) {
    *this = {std::max(start, other.start), std::min(end, other.end)};
    return Empty() ? *this = {} : *this;
  }
  bool operator==(const Interval&) const = default;
};

inline constexpr Interval kForever{kTimeNegInfinity, kTimePosInfinity};
inline constexpr Interval kNever{};

}  // namespace host
