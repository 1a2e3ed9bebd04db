#include "common/float4.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <vector>

namespace common {
namespace {

using Limits = std::numeric_limits<float>;

// Signed zeros, NaN, infinities, the bounds of the functions and ordinary numbers.
const std::vector<float> kAwkward = {0.f,
                                     -0.f,
                                     1.f,
                                     -1.f,
                                     0.5f,
                                     -87.f,
                                     -86.99f,
                                     88.f,
                                     88.5f,
                                     -100,
                                     1e30f,
                                     -1e30f,
                                     3e-39f,
                                     Limits::quiet_NaN(),
                                     Limits::infinity(),
                                     -Limits::infinity(),
                                     2.75f,
                                     -0.3f};

// Every NaN is one, since which operand's NaN an instruction passes on is the machine's choice.
std::uint32_t Bits(float x) { return x == x ? std::bit_cast<std::uint32_t>(x) : 0x7fc00000; }

// Each of the four lanes against the float function, bit for bit.
template <class Lanes, class Floats>
void ExpectLanesAgree(Lanes lanes, Floats floats) {
  for (float a : kAwkward) {
    for (float b : kAwkward) {
      alignas(16) float in[2][4] = {{a, b, -a, 0.25f}, {b, a, b, -b}}, out[4];
      lanes(Float4::Load(in[0]), Float4::Load(in[1])).Store(out);
      for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(Bits(out[i]), Bits(floats(in[0][i], in[1][i]))) << in[0][i] << ", " << in[1][i];
      }
    }
  }
}

TEST(Float4, AgreesWithTheFloatFunctionsBitForBit) {
  ExpectLanesAgree([](Float4 a, Float4 b) { return a + b * a - b / a; },
                   [](float a, float b) { return a + b * a - b / a; });
  // Each bound on its own, since a sum would hide which NaN or which zero was chosen.
  ExpectLanesAgree([](Float4 a, Float4 b) { return AtLeast(a, b); },
                   [](float a, float b) { return AtLeast(a, b); });
  ExpectLanesAgree([](Float4 a, Float4 b) { return AtMost(a, b); },
                   [](float a, float b) { return AtMost(a, b); });
  ExpectLanesAgree([](Float4 a, Float4) { return Saturate(a); },
                   [](float a, float) { return Saturate(a); });
  ExpectLanesAgree([](Float4 a, Float4) { return Clamp(a, -1.f, 0.5f); },
                   [](float a, float) { return Clamp(a, -1.f, 0.5f); });
  ExpectLanesAgree([](Float4 a, Float4 b) { return IfGreater(a, b, Sqrt(b)); },
                   [](float a, float b) { return a > b ? std::sqrt(b) : 0.f; });
  ExpectLanesAgree([](Float4 a, Float4) { return FastExp(a); },
                   [](float a, float) { return FastExp(a); });
}

TEST(Float4, VectorsMatchThePointFunctions) {
  const host::Point3 p{1.5f, -2.25f, 7.f}, q{-0.1f, 3.f, 1e-3f};
  const Point4 lanes{p.x, p.y, p.z};
  alignas(16) float out[4];
  Length(q - lanes).Store(out);
  EXPECT_EQ(Bits(out[0]), Bits(Length(q - p)));
  DotProd(lanes - q, q).Store(out);
  EXPECT_EQ(Bits(out[3]), Bits(DotProd(p - q, q)));
}

}  // namespace
}  // namespace common
