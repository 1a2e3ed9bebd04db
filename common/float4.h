// Four floats that are worked on together, with the functions of simd_math.h lane by lane. Each
// lane answers bit for bit what the float function answers, so a sum may go either way.
#pragma once

#include <cmath>
#include <cstdint>

#include "common/simd_math.h"
#include "host/sdk/math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace common {

#if defined(__SSE2__)

class Float4 {
 public:
  Float4() : v_(_mm_setzero_ps()) {}
  Float4(float x) : v_(_mm_set1_ps(x)) {}  // NOLINT: a float stands for four alike.

  // From 16-byte aligned memory.
  static Float4 Load(const float* p) { return Float4(_mm_load_ps(p)); }
  void Store(float* p) const { _mm_store_ps(p, v_); }

  friend Float4 operator+(Float4 a, Float4 b) { return Float4(_mm_add_ps(a.v_, b.v_)); }
  friend Float4 operator-(Float4 a, Float4 b) { return Float4(_mm_sub_ps(a.v_, b.v_)); }
  friend Float4 operator*(Float4 a, Float4 b) { return Float4(_mm_mul_ps(a.v_, b.v_)); }
  friend Float4 operator/(Float4 a, Float4 b) { return Float4(_mm_div_ps(a.v_, b.v_)); }
  Float4& operator+=(Float4 b) { return *this = *this + b; }

  friend Float4 Sqrt(Float4 a) { return Float4(_mm_sqrt_ps(a.v_)); }
  // a > b ? a : b and a < b ? a : b, which is what these instructions do, NaN and zeros included.
  friend Float4 AtLeast(Float4 x, Float4 low) { return Float4(_mm_max_ps(x.v_, low.v_)); }
  friend Float4 AtMost(Float4 x, Float4 high) { return Float4(_mm_min_ps(x.v_, high.v_)); }
  // a > b ? yes : 0, which is 0 where either is NaN.
  friend Float4 IfGreater(Float4 a, Float4 b, Float4 yes) {
    return Float4(_mm_and_ps(_mm_cmpgt_ps(a.v_, b.v_), yes.v_));
  }

  friend Float4 FastExp(Float4 x) {
    using simd_detail::kRoundingBias;
    const Float4 bounded = AtMost(AtLeast(x, -87.f), 88.f);
    const Float4 biased = bounded * 1.44269504f + kRoundingBias;
    const Float4 doublings = biased - kRoundingBias;
    const Float4 r = bounded - doublings * 0.693359375f + doublings * 2.12194440e-4f;
    const Float4 series =
        Float4(0.49999231f) +
        r * (Float4(0.16667114f) + r * (Float4(4.1890116e-2f) + r * 8.3125273e-3f));
    const __m128i bits =
        _mm_slli_epi32(_mm_add_epi32(_mm_castps_si128(biased.v_), _mm_set1_epi32(127)), 23);
    const Float4 power(_mm_castsi128_ps(bits));
    return IfGreater(x, -87.f, (Float4(1) + r + r * r * series) * power);
  }

 private:
  explicit Float4(__m128 v) : v_(v) {}

  __m128 v_;
};

#else

class Float4 {
 public:
  Float4() = default;
  Float4(float x) : v_{x, x, x, x} {}  // NOLINT: a float stands for four alike.

  static Float4 Load(const float* p) {
    return Each([p](int i) { return p[i]; });
  }
  void Store(float* p) const {
    for (int i = 0; i < 4; ++i) p[i] = v_[i];
  }

  friend Float4 operator+(Float4 a, Float4 b) {
    return Each([&](int i) { return a.v_[i] + b.v_[i]; });
  }
  friend Float4 operator-(Float4 a, Float4 b) {
    return Each([&](int i) { return a.v_[i] - b.v_[i]; });
  }
  friend Float4 operator*(Float4 a, Float4 b) {
    return Each([&](int i) { return a.v_[i] * b.v_[i]; });
  }
  friend Float4 operator/(Float4 a, Float4 b) {
    return Each([&](int i) { return a.v_[i] / b.v_[i]; });
  }
  Float4& operator+=(Float4 b) { return *this = *this + b; }

  friend Float4 Sqrt(Float4 a) {
    return Each([&](int i) { return std::sqrt(a.v_[i]); });
  }
  friend Float4 AtLeast(Float4 x, Float4 low) {
    return Each([&](int i) { return common::AtLeast(x.v_[i], low.v_[i]); });
  }
  friend Float4 AtMost(Float4 x, Float4 high) {
    return Each([&](int i) { return common::AtMost(x.v_[i], high.v_[i]); });
  }
  friend Float4 IfGreater(Float4 a, Float4 b, Float4 yes) {
    return Each([&](int i) { return a.v_[i] > b.v_[i] ? yes.v_[i] : 0.f; });
  }
  friend Float4 FastExp(Float4 x) {
    return Each([&](int i) { return common::FastExp(x.v_[i]); });
  }

 private:
  template <class Lane>
  static Float4 Each(Lane lane) {
    Float4 result;
    for (int i = 0; i < 4; ++i) result.v_[i] = lane(i);
    return result;
  }

  float v_[4] = {};
};

#endif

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
