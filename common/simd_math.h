// Float functions without branches, tables or library calls, so that a loop over a row which calls
// them is vectorised. Each answers a finite number for every argument, NaN included.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace common {

// Each is one instruction and takes its arguments by value. A NaN in x gives the bound.
constexpr float AtLeast(float x, float low) { return x > low ? x : low; }
constexpr float AtMost(float x, float high) { return x < high ? x : high; }
// NaN gives low.
constexpr float Clamp(float x, float low, float high) { return AtMost(AtLeast(x, low), high); }
constexpr float Saturate(float x) { return Clamp(x, 0, 1); }

namespace simd_detail {

// Adding this to a float below 2^22 rounds it to a whole number, which the sum's low bits then
// hold.
inline constexpr float kRoundingBias = 0x1.8p23f;

// Beyond this, neighbouring floats are a quarter of a radian apart and an angle means nothing.
inline constexpr float kLargestAngle = 0x1p21f;

// sin(x - halfTurns pi) for a remainder within a quarter turn, negated when parity is odd.
inline float SinOfRemainder(float x, float halfTurns, std::uint32_t parity) {
  // Pi in three pieces, the first two short enough for their products to be exact.
  float r = x - halfTurns * 3.140625f;
  r -= halfTurns * 9.67502593994140625e-4f;
  r -= halfTurns * 1.509957990978376432e-7f;
  r = Clamp(r, -1.6f, 1.6f);
  const float s = r * r;
  const float series = -0.16666657f + s * (8.3330173e-3f + s * (-1.9806615e-4f + s * 2.600055e-6f));
  return std::bit_cast<float>(std::bit_cast<std::uint32_t>(r + r * s * series) ^ (parity << 31));
}

}  // namespace simd_detail

// e^x within 3e-7 of its size. It is 0 from -87 down and for NaN, and stays at e^88 above 88.
inline float FastExp(float x) {
  using simd_detail::kRoundingBias;
  const float bounded = Clamp(x, -87, 88);
  const float biased = bounded * 1.44269504f + kRoundingBias;
  const float doublings = biased - kRoundingBias;
  // ln 2 in two pieces.
  const float r = bounded - doublings * 0.693359375f + doublings * 2.12194440e-4f;
  const float series = 0.49999231f + r * (0.16667114f + r * (4.1890116e-2f + r * 8.3125273e-3f));
  const float power = std::bit_cast<float>((std::bit_cast<std::uint32_t>(biased) + 127) << 23);
  return x > -87 ? (1 + r + r * r * series) * power : 0;
}

// Within 2e-7 up to 1e4 radians, and from there on as good as the argument's own last bit. An
// argument beyond 2^21, or NaN, counts as the nearer end of that range.
inline float FastSin(float x) {
  using namespace simd_detail;
  x = Clamp(x, -kLargestAngle, kLargestAngle);
  const float biased = x * 0.318309886f + kRoundingBias;
  return SinOfRemainder(x, biased - kRoundingBias, std::bit_cast<std::uint32_t>(biased));
}

inline float FastCos(float x) {
  using namespace simd_detail;
  x = Clamp(x, -kLargestAngle, kLargestAngle);
  const float biased = (x * 0.318309886f + 0.5f) + kRoundingBias;
  return SinOfRemainder(x, (biased - kRoundingBias) - 0.5f, std::bit_cast<std::uint32_t>(biased));
}

// Exact; NaN gives 0.
inline float FastFloor(float x) {
  // From 2^23 on every float is whole.
  const bool small = std::abs(x) < 0x1p23f;
  const float whole = static_cast<float>(static_cast<int>(small ? x : 0));
  return std::abs(x) >= 0x1p23f ? Clamp(x, -3e38f, 3e38f) : whole - (whole > x ? 1.f : 0.f);
}

}  // namespace common
