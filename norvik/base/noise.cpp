#include "norvik/base/noise.h"

#include <algorithm>
#include <cmath>
#include <experimental/simd>

#include "common/simd_math.h"
#include "host/sdk/noise.h"

namespace norvik {
namespace {

namespace stdx = std::experimental;
using std::abs;

constexpr float kQuarterTurn = 1.5707964f;
constexpr float kLargestTerm = 2;

// An angle that overflowed has no sine.
float Sin(float x) { return std::isfinite(x) ? std::sin(x) : 0; }
float Cos(float x) { return std::isfinite(x) ? std::cos(x) : 0; }

template <int kCount>
using Lanes = stdx::fixed_size_simd<float, kCount>;

// Within 1e-6 and the angle's own rounding. Having no range checks makes it three times as fast as
// common::FastCos, and lets it answer anything beyond 1e7 radians: bound what comes of it.
template <int kCount>
Lanes<kCount> CosOfTurns(Lanes<kCount> turns) {
  // Adding this rounds to whole turns.
  constexpr float kRoundingBias = 0x1.8p23f;
  const auto r = 0.25f - abs(turns - ((turns + kRoundingBias) - kRoundingBias));
  const auto s = r * r;
  return r * (6.283164f + s * (-41.337131f + s * (81.340422f + s * -70.990906f)));
}
template <int kCount>
Lanes<kCount> Sin(Lanes<kCount> x) {
  return CosOfTurns<kCount>(x * (0.5f / kPi) - 0.25f);
}
template <int kCount>
Lanes<kCount> Cos(Lanes<kCount> x) {
  return CosOfTurns<kCount>(x * (0.5f / kPi));
}

// A point times an octave's frequency, as floats or as lanes of them.
template <class T>
struct Sample {
  T x, y, z, radius;
};

Sample<float> Scaled(Point3 p, float h, float radius) {
  return {p.x * h, p.y * h, p.z * h, radius};
}

// One octave of each noise. The pattern slides sideways by the drift g, ten times more slowly than
// the phase churns it.
struct Terms {
  explicit Terms(float phase) : phase(phase), g(0.1f * phase) {}

  template <class T>
  T Electric(const Sample<T>& p, T bendU = kPi, T bendV = kPi) const {
    const T u = p.x + g, v = p.y - g, w = p.radius - phase;
    return abs(Sin(g + bendU * Sin(w) * Cos(u) + Sin(u) + p.y) +
               Cos(p.x + bendV * Sin(v) * Cos(w) + Cos(v) - g));
  }
  template <class T>
  T Electric3D(const Sample<T>& p) const {
    return Electric(p, kPi * Cos(p.z + g), kPi * Sin(p.z - g));
  }

  // The gas in its three steps: two waves, their cosine and sine, and from those the term.
  template <class T>
  T Gasous(const Sample<T>& p, T liftA = 0, T liftB = 0) const {
    return GasTerm(p, Cos(GasWaveA(p, liftA)), Sin(GasWaveB(p, liftB)));
  }
  template <class T>
  T Gasous3D(const Sample<T>& p) const {
    return Gasous(p, Cos(p.z + g), Sin(p.z + g));
  }
  template <class T>
  T GasWaveA(const Sample<T>& p, T lift) const {
    return p.radius + phase + kQuarterTurn * (Cos(p.x + g) + lift);
  }
  template <class T>
  T GasWaveB(const Sample<T>& p, T lift) const {
    return p.radius + phase + kQuarterTurn * (Sin(p.y + g) + lift);
  }
  template <class T>
  T GasTerm(const Sample<T>& p, T a, T b) const {
    return abs(Cos(p.x - g + kQuarterTurn * b) * b + Sin(p.y + kQuarterTurn * a + g) * a);
  }

  float phase, g;
};

// The gas, lifted by the third coordinate when solid, taken a step at a time over all lanes.
template <bool kSolid>
struct GasSteps {
  Terms terms;
};
template <class Term>
constexpr bool kIsGasSteps = false;
template <bool kSolid>
constexpr bool kIsGasSteps<GasSteps<kSolid>> = true;

// Every octave of some points in one run of lanes, so that even a single point fills a vector.
class OctaveLanes {
 public:
  static constexpr int kMostPoints = 64;

  // With scaleRadius, the full octaves multiply the radius by their frequency too.
  OctaveLanes(float levels, bool scaleRadius) {
    const Octaves asked(levels);
    float h = 1, weight = 1;
    for (; count_ < asked.full; h *= 2, weight /= 2) {
      octaves_[count_++] = {h, scaleRadius ? h : 1, weight};
    }
    if (asked.fraction > 0) octaves_[count_++] = {h, 1, asked.fraction * weight};
  }

  // Without radii, the points' own lengths serve.
  template <class Term>
  [[gnu::flatten]] void Sum(Term term, std::span<const Point3> points, const float* radii,
                            float* sums) {
    const int n = static_cast<int>(points.size()), lanes = n * count_;
    Spread(points, radii);
    if constexpr (kIsGasSteps<Term>) {
      EvaluateInSteps(term, lanes);
    } else {
      int lane = 0;
      // Sines wait for each other, so it takes several vectors at once to keep the processor
      // busy.
      for (; lanes - lane > kWide / 2; lane += kWide) Evaluate<kWide>(term, lane);
      if (lane < lanes) Evaluate<kWide / 2>(term, lane);
    }

    for (int i = 0; i < n; i += kVector) {
      Lanes<kVector> sum = 0;
      for (int k = 0; k < count_; ++k)
        sum += Load<kVector>(values_ + k * n + i) * octaves_[k].weight;
      for (int j = 0; j < kVector && i + j < n; ++j) sums[i + j] = sum[j];
    }
  }

 private:
  static constexpr int kVector = 4, kWide = 16;
  static constexpr int kCapacity = kMostPoints * kMaxOctaves + kWide;

  template <int kCount>
  static Lanes<kCount> Load(const float* from) {
    return {from, stdx::element_aligned};
  }
  template <int kCount>
  static void Store(Lanes<kCount> lanes, float* to) {
    lanes.copy_to(to, stdx::element_aligned);
  }

  // Octave k of point i goes to lane k n + i. The last vector of an octave may spill into the next
  // octave's lanes, which is why the vectors are taken from the last to the first.
  void Spread(std::span<const Point3> points, const float* radii) {
    const int n = static_cast<int>(points.size());
    for (int i = (n - 1) / kVector * kVector; i >= 0; i -= kVector) {
      const auto gather = [&](auto get) {
        return Lanes<kVector>([&](int j) { return get(std::min(i + j, n - 1)); });
      };
      const auto x = gather([&](int j) { return points[j].x; });
      const auto y = gather([&](int j) { return points[j].y; });
      const auto z = gather([&](int j) { return points[j].z; });
      const auto radius =
          radii ? gather([&](int j) { return radii[j]; }) : sqrt(x * x + y * y + z * z);
      for (int k = 0; k < count_; ++k) {
        Store<kVector>(x * octaves_[k].frequency, x_ + k * n + i);
        Store<kVector>(y * octaves_[k].frequency, y_ + k * n + i);
        Store<kVector>(z * octaves_[k].frequency, z_ + k * n + i);
        Store<kVector>(radius * octaves_[k].radiusFactor, radii_ + k * n + i);
      }
    }
    for (float* column : {x_, y_, z_, radii_, values_}) Store<kWide>(0, column + n * count_);
  }

  template <int kCount>
  Sample<Lanes<kCount>> LoadSample(int lane) const {
    return {Load<kCount>(x_ + lane), Load<kCount>(y_ + lane), Load<kCount>(z_ + lane),
            Load<kCount>(radii_ + lane)};
  }
  void Bound(int first, int count) {
    for (int i = first; i < first + count; ++i)
      values_[i] = common::AtMost(values_[i], kLargestTerm);
  }

  template <int kCount, class Term>
  void Evaluate(Term term, int lane) {
    Store<kCount>(term(LoadSample<kCount>(lane)), values_ + lane);
    Bound(lane, kCount);
  }

  // One step over all lanes before the next keeps few values live at a time, and gives each
  // step's sines many that they need not wait for: faster than all steps a vector at a time.
  template <bool kSolid>
  void EvaluateInSteps(const GasSteps<kSolid>& gas, int lanes) {
    using Vector = Lanes<kWide>;
    const Terms& terms = gas.terms;
    for (int lane = 0; lane < lanes; lane += kWide) {
      const auto p = LoadSample<kWide>(lane);
      const Vector liftA = kSolid ? Cos(p.z + terms.g) : 0;
      const Vector liftB = kSolid ? Sin(p.z + terms.g) : 0;
      Store<kWide>(terms.GasWaveA(p, liftA), waveA_ + lane);
      Store<kWide>(terms.GasWaveB(p, liftB), waveB_ + lane);
    }
    for (int lane = 0; lane < lanes; lane += kWide) {
      Store<kWide>(Cos(Load<kWide>(waveA_ + lane)), waveA_ + lane);
      Store<kWide>(Sin(Load<kWide>(waveB_ + lane)), waveB_ + lane);
    }
    for (int lane = 0; lane < lanes; lane += kWide) {
      const Vector a = Load<kWide>(waveA_ + lane), b = Load<kWide>(waveB_ + lane);
      Store<kWide>(terms.GasTerm(LoadSample<kWide>(lane), a, b), values_ + lane);
    }
    Bound(0, lanes);
  }

  struct {
    float frequency, radiusFactor, weight;
  } octaves_[kMaxOctaves];
  int count_ = 0;
  float x_[kCapacity], y_[kCapacity], z_[kCapacity], radii_[kCapacity], values_[kCapacity];
  // The gas's waves between its steps.
  float waveA_[kCapacity], waveB_[kCapacity];
};

template <class Term>
void SumOctavesOver(std::span<const Point3> points, float levels, bool scaleRadius, Term term,
                    std::span<float> values, std::span<const float> radii = {}) {
  OctaveLanes lanes(levels, scaleRadius);
  for (std::size_t first = 0; first < points.size(); first += OctaveLanes::kMostPoints) {
    const auto count = std::min<std::size_t>(points.size() - first, OctaveLanes::kMostPoints);
    lanes.Sum(term, points.subspan(first, count), radii.empty() ? nullptr : &radii[first],
              &values[first]);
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
  const Terms terms(phase);
  return SumOctaves(
      levels, [&](float h) { return terms.Electric(Scaled(p, h, radius * h)); },
      [&](float h) { return terms.Electric(Scaled(p, h, radius)); });
}

void ElectricNoise(std::span<const Point3> points, float phase, float levels,
                   std::span<const float> radii, std::span<float> values) {
  const auto term = [terms = Terms(phase)](const auto& p) { return terms.Electric(p); };
  SumOctavesOver(points, levels, /*scaleRadius=*/true, term, values, radii);
}

float ElectricNoise3D(Point3 p, float phase, float levels) {
  const Terms terms(phase);
  return SumOctaves(
      levels, [&](float h) { return terms.Electric3D(Scaled(p, h, Length(p) * h)); },
      [&](float h) { return terms.Electric3D(Scaled(p, h, Length(p))); });
}

void ElectricNoise3D(std::span<const Point3> points, float phase, float levels,
                     std::span<float> values) {
  const auto term = [terms = Terms(phase)](const auto& p) { return terms.Electric3D(p); };
  SumOctavesOver(points, levels, /*scaleRadius=*/true, term, values);
}

float GasousNoise(Point3 p, float phase, float levels, float radius) {
  const Terms terms(phase);
  return SumOctaves(levels, [&](float h) { return terms.Gasous(Scaled(p, h, radius)); });
}

float FlareGasousNoise(Point3 p, float phase, float levels, float radius) {
  return GasousNoise(p, phase, FlareGasousLevels(levels), radius);
}

void FlareGasousNoise(std::span<const Point3> points, float phase, float levels,
                      std::span<const float> radii, std::span<float> values) {
  SumOctavesOver(points, FlareGasousLevels(levels), /*scaleRadius=*/false,
                 GasSteps<false>{Terms(phase)}, values, radii);
}

float GasousNoise3D(Point3 p, float phase, float levels) {
  const Terms terms(phase);
  return SumOctaves(levels, [&](float h) { return terms.Gasous3D(Scaled(p, h, Length(p))); });
}

void GasousNoise3D(std::span<const Point3> points, float phase, float levels,
                   std::span<float> values) {
  SumOctavesOver(points, levels, /*scaleRadius=*/false, GasSteps<true>{Terms(phase)}, values);
}

}  // namespace norvik
