#include "norvik/base/noise.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "common/simd_math.h"
#include "host/sdk/noise.h"

namespace norvik {
namespace {

constexpr float kQuarterTurn = 1.5707964f;
constexpr float kLargestTerm = 2;

// The two sets of circular functions that the terms are evaluated with.
struct Exact {
  // An angle that overflowed has no sine.
  static float Sin(float x) { return std::isfinite(x) ? std::sin(x) : 0; }
  static float Cos(float x) { return std::isfinite(x) ? std::cos(x) : 0; }
};
// Within 1e-6 and the angle's own rounding. It has no range checks, which makes it three times as
// fast as common::FastSin and lets it answer anything beyond 1e7 radians: bound what comes of it.
struct Vectorised {
  static float Sin(float x) { return OfHalfTurns(x * (1 / kPi)); }
  static float Cos(float x) { return OfHalfTurns(x * (1 / kPi) + 0.5f); }

  static float OfHalfTurns(float t) {
    // The sum is rounded to whole half turns, and its last bit says whether they are odd.
    constexpr float kRoundingBias = 0x1.8p23f;
    const float biased = t + kRoundingBias;
    const float r = t - (biased - kRoundingBias), s = r * r;
    const float sine = r * (3.141582f + s * (-5.1671414f + s * (2.5418882f + s * -0.55461645f)));
    return std::bit_cast<float>(std::bit_cast<std::uint32_t>(sine) ^
                                (std::bit_cast<std::uint32_t>(biased) << 31));
  }
};

// In each term p is the point times the octave's frequency. The pattern slides sideways by the
// drift g, ten times more slowly than the phase churns it.
template <class F>
struct Terms {
  explicit Terms(float phase) : phase(phase), g(0.1f * phase) {}

  float Electric(Point3 p, float radius, float bendU = 1, float bendV = 1) const {
    const float u = p.x + g, v = p.y - g, w = radius - phase;
    return std::abs(F::Sin(g + kPi * bendU * F::Sin(w) * F::Cos(u) + F::Sin(u) + p.y) +
                    F::Cos(p.x + kPi * bendV * F::Sin(v) * F::Cos(w) + F::Cos(v) - g));
  }
  float Electric3D(Point3 p, float radius) const {
    return Electric(p, radius, F::Cos(p.z + g), F::Sin(p.z - g));
  }

  float Gasous(Point3 p, float radius, float liftA = 0, float liftB = 0) const {
    const float o = radius + phase;
    const float a = F::Cos(o + kQuarterTurn * (F::Cos(p.x + g) + liftA));
    const float b = F::Sin(o + kQuarterTurn * (F::Sin(p.y + g) + liftB));
    return std::abs(F::Cos(p.x - g + kQuarterTurn * b) * b +
                    F::Sin(p.y + kQuarterTurn * a + g) * a);
  }
  float Gasous3D(Point3 p, float radius) const {
    return Gasous(p, radius, F::Cos(p.z + g), F::Sin(p.z + g));
  }

  float phase, g;
};

// Some points side by side, padded to whole vectors, and the sums of their octaves so far.
class PointLanes {
 public:
  static constexpr std::size_t kCapacity = 64;

  explicit PointLanes(std::span<const Point3> points)
      : count_((points.size() + kVector - 1) / kVector * kVector) {
    for (std::size_t i = 0; i < count_; ++i) {
      const Point3 p = points[std::min(i, points.size() - 1)];
      x_[i] = p.x, y_[i] = p.y, z_[i] = p.z;
    }
    for (std::size_t i = 0; i < count_; ++i) {
      radius_[i] = Length({x_[i], y_[i], z_[i]});
      sum_[i] = 0;
    }
  }

  // They take the place of the points' own lengths.
  void SetRadii(std::span<const float> radii) { std::ranges::copy(radii, radius_); }

  // Flattened, since the loop is vectorised only with every call in it inlined.
  template <class Term>
  [[gnu::flatten]] void AddOctave(Term term, float h, float radiusFactor, float weight) {
    for (std::size_t i = 0; i < count_; ++i) {
      const float value = term(Point3{x_[i], y_[i], z_[i]} * h, radius_[i] * radiusFactor);
      sum_[i] += common::AtMost(value, kLargestTerm) * weight;
    }
  }

  const float* Sums() const { return sum_; }

 private:
  static constexpr std::size_t kVector = 4;

  std::size_t count_;
  float x_[kCapacity], y_[kCapacity], z_[kCapacity], radius_[kCapacity], sum_[kCapacity];
};

// With scaleRadius, the full octaves multiply the radius by their frequency too.
template <class Term>
void SumOctavesOver(std::span<const Point3> points, float levels, bool scaleRadius, Term term,
                    std::span<float> values, std::span<const float> radii = {}) {
  const Octaves octaves(levels);
  for (std::size_t first = 0; first < points.size(); first += PointLanes::kCapacity) {
    const std::size_t count = std::min(points.size() - first, PointLanes::kCapacity);
    PointLanes lanes(points.subspan(first, count));
    if (!radii.empty()) lanes.SetRadii(radii.subspan(first, count));
    float h = 1;
    for (int i = 0; i < octaves.full; ++i, h *= 2) {
      lanes.AddOctave(term, h, scaleRadius ? h : 1, 1 / h);
    }
    if (octaves.fraction > 0) lanes.AddOctave(term, h, 1, octaves.fraction / h);
    std::copy_n(lanes.Sums(), count, &values[first]);
  }
}

}  // namespace

float FireNoise3D(Point3 p, float phase, float levels, bool invert) {
  const float sum = SumOctaves(levels, [&](float h) { return noise4(p * h, phase); });
  return invert ? -std::min(sum, 0.5f) : sum;
}

float FlareFireNoise3D(Point3 p, float phase, float levels, bool invert) {
  const auto term = [&](float h) { return noise4(p * h, phase); };
  const float sum = SumOctaves(levels, term, [&](float h) { return std::abs(term(h)); });
  return invert ? std::max(0.5f - sum, 0.f) : sum;
}

float ElectricNoise(Point3 p, float phase, float levels, float radius) {
  const Terms<Exact> terms(phase);
  return SumOctaves(
      levels, [&](float h) { return terms.Electric(p * h, radius * h); },
      [&](float h) { return terms.Electric(p * h, radius); });
}

void ElectricNoise(std::span<const Point3> points, float phase, float levels,
                   std::span<const float> radii, std::span<float> values) {
  const auto term = [terms = Terms<Vectorised>(phase)](Point3 p, float radius) {
    return terms.Electric(p, radius);
  };
  SumOctavesOver(points, levels, /*scaleRadius=*/true, term, values, radii);
}

float ElectricNoise3D(Point3 p, float phase, float levels) {
  const Terms<Exact> terms(phase);
  return SumOctaves(
      levels, [&](float h) { return terms.Electric3D(p * h, Length(p) * h); },
      [&](float h) { return terms.Electric3D(p * h, Length(p)); });
}

void ElectricNoise3D(std::span<const Point3> points, float phase, float levels,
                     std::span<float> values) {
  const auto term = [terms = Terms<Vectorised>(phase)](Point3 p, float radius) {
    return terms.Electric3D(p, radius);
  };
  SumOctavesOver(points, levels, /*scaleRadius=*/true, term, values);
}

float GasousNoise(Point3 p, float phase, float levels, float radius) {
  const Terms<Exact> terms(phase);
  return SumOctaves(levels, [&](float h) { return terms.Gasous(p * h, radius); });
}

float FlareGasousNoise(Point3 p, float phase, float levels, float radius) {
  return GasousNoise(p, phase, FlareGasousLevels(levels), radius);
}

void FlareGasousNoise(std::span<const Point3> points, float phase, float levels,
                      std::span<const float> radii, std::span<float> values) {
  const auto term = [terms = Terms<Vectorised>(phase)](Point3 p, float radius) {
    return terms.Gasous(p, radius);
  };
  SumOctavesOver(points, FlareGasousLevels(levels), /*scaleRadius=*/false, term, values, radii);
}

float GasousNoise3D(Point3 p, float phase, float levels) {
  const Terms<Exact> terms(phase);
  return SumOctaves(levels, [&](float h) { return terms.Gasous3D(p * h, Length(p)); });
}

void GasousNoise3D(std::span<const Point3> points, float phase, float levels,
                   std::span<float> values) {
  const auto term = [terms = Terms<Vectorised>(phase)](Point3 p, float radius) {
    return terms.Gasous3D(p, radius);
  };
  SumOctavesOver(points, levels, /*scaleRadius=*/false, term, values);
}

}  // namespace norvik
