#include "norvik/base/random.h"

#include <bit>
#include <cmath>

namespace norvik {
namespace {

constexpr double kMultiplier = 423.1966;

// About 0.7652346, but one step above the float nearest to it: the sequence is known by this seed.
constinit CRandom librarySequence(std::bit_cast<float>(0x3F43E66Bu));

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
