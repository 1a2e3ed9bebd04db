#include "norvik/base/random.h"

#include <cmath>

namespace norvik {
namespace {

constexpr double kMultiplier = 423.1966;

constinit CRandom librarySequence(0.7652346f);

template <class Real>
Real Fraction(Real x) {
  return std::isfinite(x) ? x - std::trunc(x) : 0;
}

}  // namespace

float Frac(float x) { return Fraction(x); }

float CRandom::Rand() { return seed_ = Fraction(seed_ * static_cast<float>(kMultiplier)); }

void InitRand(float seed) { librarySequence.InitRand(seed); }

float Rand() { return librarySequence.Rand(); }

float FlareRandom::Rand() {
  seed_ = Fraction(seed_ * kMultiplier);
  return static_cast<float>(seed_);
}

}  // namespace norvik
