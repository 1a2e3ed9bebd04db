// Four floats that are worked on together, with the functions of simd_math.h lane by lane. Each
// lane answers bit for bit what the float function answers, so a sum may go either way.
#pragma once

#include <cmath>
#include <cstdint>
#include <experimental/simd>

#include "common/simd_math.h"
#include "host/sdk/math.h"

namespace common {

namespace float4_detail {

// Bounds that the functions below compare with, read from memory rather than written as
// constants: the compiler makes one min or max instruction of a compare and a select only where
// the bound that is compared and the one that is chosen are the same register, and it puts a
// constant into two, which then costs a blend of three instructions. Never written.
struct Bounds {
  float zero = 0, one = 1;
  float leastExp = -87, mostExp = 88;  // FastExp's
  // Not a bound, but read from here for a like reason: a loop that is short of registers makes a
  // constant anew at each turn, in two instructions, where a value from memory costs it one.
  float three = 3;
};
inline Bounds gBounds;

}  // namespace float4_detail

class Float4 {
  template <class T>
  using FourOf = std::experimental::simd<T, std::experimental::simd_abi::deduce_t<T, 4>>;
  using Lanes = FourOf<float>;
  using Bits = FourOf<std::uint32_t>;

 public:
  Float4() : v_(0.f) {}
  Float4(float x) : v_(x) {}  // NOLINT: a float stands for four alike.

  // 1 and 3, read from the bounds.
  static Float4 One() { return Float4(float4_detail::gBounds.one); }
  static Float4 Three() { return Float4(float4_detail::gBounds.three); }

  // From 16-byte aligned memory.
  static Float4 Load(const float* p) { return Float4(Lanes(p, std::experimental::vector_aligned)); }
  void Store(float* p) const { v_.copy_to(p, std::experimental::vector_aligned); }

  friend Float4 operator+(Float4 a, Float4 b) { return Float4(a.v_ + b.v_); }
  friend Float4 operator-(Float4 a, Float4 b) { return Float4(a.v_ - b.v_); }
  friend Float4 operator*(Float4 a, Float4 b) { return Float4(a.v_ * b.v_); }
  friend Float4 operator/(Float4 a, Float4 b) { return Float4(a.v_ / b.v_); }
  friend Float4 operator-(Float4 a) { return Float4(-a.v_); }
  Float4& operator+=(Float4 b) { return *this = *this + b; }

  friend Float4 Sqrt(Float4 a) { return Float4(std::experimental::sqrt(a.v_)); }
  // The float functions in a loop over the lanes, which the compiler turns into one instruction
  // each. Through the library's max, min and where they would cost more: its max and min are built
  // to ignore NaN and the sign of zero, which keeps the functions that call them from being
  // inlined, and its where blends bit by bit.
  friend Float4 AtLeast(Float4 x, Float4 low) {
    return EachLane(x, low, low, [](float x, float low, float) { return common::AtLeast(x, low); });
  }
  friend Float4 AtMost(Float4 x, Float4 high) {
    return EachLane(x, high, high,
                    [](float x, float high, float) { return common::AtMost(x, high); });
  }
  // a > b ? yes : 0, which is 0 where either is NaN.
  friend Float4 IfGreater(Float4 a, Float4 b, Float4 yes) {
    return EachLane(a, b, yes, [](float a, float b, float yes) { return a > b ? yes : 0.f; });
  }

  // The steps of the float FastExp, in four lanes at once.
  friend Float4 FastExp(Float4 x) {
    using simd_detail::kRoundingBias;
    using std::experimental::__proposed::simd_bit_cast;
    const Float4 bounded =
        AtMost(AtLeast(x, float4_detail::gBounds.leastExp), float4_detail::gBounds.mostExp);
    const Float4 biased = bounded * 1.44269504f + kRoundingBias;
    const Float4 doublings = biased - kRoundingBias;
    const Float4 r = bounded - doublings * 0.693359375f + doublings * 2.12194440e-4f;
    const Float4 series =
        Float4(0.49999231f) +
        r * (Float4(0.16667114f) + r * (Float4(4.1890116e-2f) + r * 8.3125273e-3f));
    const Bits bits = (simd_bit_cast<Bits>(biased.v_) + 127u) << 23;
    const Float4 power(simd_bit_cast<Lanes>(bits));
    return IfGreater(x, -87.f, (Float4(1) + r + r * r * series) * power);
  }

 private:
  explicit Float4(Lanes v) : v_(v) {}

  template <class Lane>
  static Float4 EachLane(Float4 a, Float4 b, Float4 c, Lane lane) {
    alignas(16) float x[4], y[4], z[4], out[4];
    a.Store(x), b.Store(y), c.Store(z);
    for (int i = 0; i < 4; ++i) out[i] = lane(x[i], y[i], z[i]);
    return Load(out);
  }

  Lanes v_;
};

// For qualified calls, as common::AtLeast.
Float4 Sqrt(Float4 a);
Float4 AtLeast(Float4 x, Float4 low);
Float4 AtMost(Float4 x, Float4 high);
Float4 IfGreater(Float4 a, Float4 b, Float4 yes);
Float4 FastExp(Float4 x);

inline Float4 Clamp(Float4 x, Float4 low, Float4 high) { return AtMost(AtLeast(x, low), high); }
inline Float4 Saturate(Float4 x) {
  return Clamp(x, float4_detail::gBounds.zero, float4_detail::gBounds.one);
}

// A point or a vector in each lane.
struct Point4 {
  Float4 x, y, z;
};

inline Point4 operator+(const Point4& a, const Point4& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Point4 operator*(const Point4& a, Float4 s) { return {a.x * s, a.y * s, a.z * s}; }
inline Point4 operator-(const Point4& a, host::Point3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Point4 operator-(host::Point3 a, const Point4& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Float4 DotProd(const Point4& a, const Point4& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Float4 DotProd(const Point4& a, host::Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Float4 DotProd(host::Point3 a, const Point4& b) { return DotProd(b, a); }
inline Float4 LengthSquared(const Point4& a) { return DotProd(a, a); }
inline Float4 Length(const Point4& a) { return Sqrt(DotProd(a, a)); }
// In the order of host::VectorTransform, which makes each lane its equal.
inline Point4 VectorTransform(const host::Matrix3& m, const Point4& v) {
  const host::Point3 a = m.GetRow(0), b = m.GetRow(1), c = m.GetRow(2);
  return {v.x * a.x + v.y * b.x + v.z * c.x, v.x * a.y + v.y * b.y + v.z * c.y,
          v.x * a.z + v.y * b.z + v.z * c.z};
}

}  // namespace common
