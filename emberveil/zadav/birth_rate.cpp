#include "emberveil/zadav/birth_rate.h"

#include <algorithm>
#include <cmath>

#include "host/sdk/math.h"

namespace emberveil {

// Differences of times are taken in double: an endless span's do not fit 32 bits.
double Burst::Envelope(TimeValue t) const {
  const double elapsed = static_cast<double>(t) - span.start;
  const double remaining = static_cast<double>(span.end) - t;
  double level = remaining < sustain ? remaining / sustain : 1;
  if (elapsed < attack) level *= elapsed / attack;
  return level < 1 ? level * std::exp(-3 * (1 - level)) : level;
}

int Burst::Births(TimeValue t, double fullRate) const {
  constexpr double kFrame = GetTicksPerFrame();
  const double wanted = Envelope(t) * fullRate;
  if (!(wanted > 0)) return 0;
  const double rate = std::min(wanted, kMaxBirthsPerFrame / kFrame);
  // The clock starts one birth's wait ahead, so that a burst begins at once.
  const double clock = static_cast<double>(t) - span.start + std::trunc(1 / rate);
  return TruncToInt(std::trunc(rate * clock) - std::trunc(rate * (clock - kFrame)));
}

}  // namespace emberveil
