// Cheap repeatable sequences: each value is the fraction of 423.1966 times the one before. Saved
// scenes look as they do only with exactly this rounding.
#pragma once

#include "norvik/api.h"

namespace norvik {

// What is left of x without its integer part, with the sign of x; 0 for what is not finite.
NORVIK_API float Frac(float x);

// In single precision. A seed in [0, 1) gives values in [0, 1).
class NORVIK_API CRandom {
 public:
  CRandom() = default;
  explicit constexpr CRandom(float seed) : seed_(seed) {}

  void InitRand(float seed) { seed_ = seed; }
  float Rand();
  static float Frac(float x) { return norvik::Frac(x); }

 private:
  float seed_ = 0;
};

// The library's own sequence, for one thread at a time.
NORVIK_API void InitRand(float seed);
NORVIK_API float Rand();

// The sequence that the flares and lights of glintfx draw from, in double precision.
class NORVIK_API FlareRandom {
 public:
  FlareRandom() = default;
  explicit constexpr FlareRandom(float seed) : seed_(seed) {}

  void InitRand(float seed) { seed_ = seed; }
  float Rand();

 private:
  double seed_ = 0;
};

}  // namespace norvik
