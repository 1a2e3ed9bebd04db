// Four floats that are worked on together, with the functions of simd_math.h lane by lane. Each
// lane answers bit for bit what the float function answers, so a sum may go either way.
#pragma once

#include <cmath>
#include <cstdint>
#include <experimental/simd>

#include "common/simd_math.h"
#include "host/sdk/math.h"

namespace common {

class Float4 {
  template <class T>
  using FourOf = std::experimental::simd<T, std::experimental::simd_abi::deduce_t<T, 4>>;
  using Lanes = FourOf<float>;
  using Bits = FourOf<std::uint32_t>;

 public:
  Float4() : v_(0.f) {}
  Float4(float x) : v_(x) {}  // NOLINT: a float stands for four alike.

  // From 16-byte aligned memory.
  static Float4 Load(const float* p) { return Float4(Lanes(p, std::experimental::vector_aligned)); }
  void Store(float* p) const { v_.copy_to(p, std::experimental::vector_aligned); }

  friend Float4 operator+(Float4 a, Float4 b) { return Float4(a.v_ + b.v_); }
  friend Float4 operator-(Float4 a, Float4 b) { return Float4(a.v_ - b.v_); }
  friend Float4 operator*(Float4 a, Float4 b) { return Float4(a.v_ * b.v_); }
  friend Float4 operator/(Float4 a, Float4 b) { return Float4(a.v_ / b.v_); }
  Float4& operator+=(Float4 b) { return *this = *this + b; }

  friend Float4 Sqrt(Float4 a) { return Float4(std::experimental::sqrt(a.v_)); }
  // x > low ? x : low and x < high ? x : high, lane by lane, NaN and zeros included. That is how
  // this library's max and min are written, which the standard leaves open: the tests hold it.
  friend Float4 AtLeast(Float4 x, Float4 low) {
    return Float4(std::experimental::max(x.v_, low.v_));
  }
  friend Float4 AtMost(Float4 x, Float4 high) {
    return Float4(std::experimental::min(x.v_, high.v_));
  }
  // a > b ? yes : 0, which is 0 where either is NaN.
  friend Float4 IfGreater(Float4 a, Float4 b, Float4 yes) {
    return Pick(a.v_ > b.v_, yes.v_, Lanes(0.f));
  }

  // The steps of the float FastExp, in four lanes at once.
  friend Float4 FastExp(Float4 x) {
    using simd_detail::kRoundingBias;
    using std::experimental::__proposed::simd_bit_cast;
    const Float4 bounded = AtMost(AtLeast(x, -87.f), 88.f);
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

  static Float4 Pick(Lanes::mask_type where, Lanes yes, Lanes no) {
    std::experimental::where(where, no) = yes;
    return Float4(no);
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
inline Float4 Saturate(Float4 x) { return Clamp(x, 0.f, 1.f); }

// A point or a vector in each lane.
struct Point4 {
  Float4 x, y, z;
};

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
inline Float4 Length(const Point4& a) { return Sqrt(DotProd(a, a)); }

}  // namespace common
