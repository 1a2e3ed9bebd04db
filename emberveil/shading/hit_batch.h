// Where rays meet particles, and the colour and opacity that they find there. A particle is sampled
// once a ray, where the ray enters it. Hits are gathered and then painted together, which lets the
// noise be evaluated several at a time.
#pragma once

#include <array>

#include "common/float4.h"
#include "common/simd_math.h"
#include "emberveil/shading/cluster_entry.h"
#include "emberveil/shading/cluster_particle.h"

namespace emberveil {

// The world points anchor + t dir for t from start to end; dir is a unit vector. A ray from a light
// is anchored at the point that it lights: from a light far away, a float could not say where it
// meets a particle.
struct Segment {
  Point3 anchor;
  Point3 dir;
  float start = 0, end = 1e30f;

  Point3 At(float t) const { return anchor + dir * t; }
};

// How a ray passes a particle's centre, in the particle's own space: for one ray as floats, or for
// four at once as Float4s. The steps are the same either way, so each of four rays finds what it
// would alone.
template <class T, class V>
struct Approach {
  static Approach Of(const ClusterParticle& particle, V anchor, V dir);

  V origin, dir;
  T middle;  // Where the ray comes closest to the centre.
  // The squared radius less the squared distance there: positive where the ray meets the sphere.
  T slack;
  T half;       // Half the chord, where it does.
  T offCentre;  // How far off the centre it enters, seen along its direction.
};
using RayApproach = Approach<float, Point3>;
using FourRayApproach = Approach<common::Float4, common::Point4>;

// Four rays' approaches, laid out to be read one ray at a time.
class FourApproachLanes {
 public:
  explicit FourApproachLanes(const FourRayApproach& four);

  bool Meets(int lane) const { return slack_[lane] > 0; }
  RayApproach operator[](int lane) const {
    return {.origin = origin_.At(lane),
            .dir = dir_.At(lane),
            .middle = middle_[lane],
            .slack = slack_[lane],
            .half = half_[lane],
            .offCentre = offCentre_[lane]};
  }

 private:
  using Lane = std::array<float, 4>;
  struct PointLanes {
    alignas(16) Lane x;
    alignas(16) Lane y;
    alignas(16) Lane z;

    void Store(const common::Point4& p) {
      p.x.Store(x.data()), p.y.Store(y.data()), p.z.Store(z.data());
    }
    Point3 At(int lane) const { return {x[lane], y[lane], z[lane]}; }
  };

  PointLanes origin_, dir_;
  alignas(16) Lane middle_;
  alignas(16) Lane slack_;
  alignas(16) Lane half_;
  alignas(16) Lane offCentre_;
};

struct Hit {
  const ClusterParticle* particle;
  const Segment* segment;
  float entry;  // Where on the segment the ray enters, or starts if that is inside.
  float chord;  // From there to where it leaves.
  float rim;    // How far off centre it passes: 0 to 1.
  // The part of the chord that lies on the segment, faded at the silhouette and by visibility.
  float weight;

  Color color;
  float path;  // The opacity before it is clamped and weighted.

  Point3 Point() const { return segment->At(entry); }
  float Opacity() const { return common::Saturate(path) * weight; }
  // Composites the particle with that opacity.
  Color Over(Color behind, float opacity) const {
    return color * opacity + behind * common::AtLeast(1 - particle->hiding * opacity, 0);
  }
};

class HitBatch {
 public:
  static constexpr std::size_t kCapacity = 128;

  // Adds the hit, not yet painted; null when the segment misses. The batch must not be full, and
  // the segment must outlive the hit.
  Hit* Add(const ClusterParticle& particle, const Segment& segment) {
    return Add(particle, segment, RayApproach::Of(particle, segment.anchor, segment.dir));
  }
  // The same once the ray's approach is known.
  Hit* Add(const ClusterParticle& particle, const Segment& segment, const RayApproach& approach);
  void DropLast() { --count_; }
  void Clear() { count_ = 0; }

  std::size_t Size() const { return count_; }
  bool IsFull() const { return count_ == kCapacity; }
  std::span<Hit> Hits() { return {hits_.data(), count_}; }

  // Gives every hit its unlit path and, when asked, its colour.
  void Paint(bool withColor);

 private:
  static bool MeetsBounds(const ClusterParticle& particle, const Segment& segment);
  template <bool kWithColor>
  void PaintRun(std::size_t first, std::size_t count);

  std::array<Hit, kCapacity> hits_;
  std::array<Point3, kCapacity> noisePoints_;
  std::array<float, kCapacity> shapes_;
  std::size_t count_ = 0;
};

namespace hit_detail {

inline float Sqrt(float x) { return std::sqrt(x); }
using common::Sqrt;

}  // namespace hit_detail

template <class T, class V>
[[gnu::always_inline]] inline Approach<T, V> Approach<T, V>::Of(const ClusterParticle& particle,
                                                                V anchor, V dir) {
  using hit_detail::Sqrt;
  V origin = anchor - particle.position;
  T pace = 1, perPace = 1;  // The direction's squared length, and its reciprocal.
  if (particle.turned) {
    origin = VectorTransform(particle.toLocal, origin);
    dir = VectorTransform(particle.toLocal, dir);
    pace = LengthSquared(dir);
    perPace = T(1) / pace;
  }

  // Working from the closest point avoids the cancellation in the usual discriminant.
  const T middle = -DotProd(origin, dir) * perPace;
  const T missSquared = LengthSquared(origin + dir * middle);
  const T slack = particle.radius * particle.radius - missSquared;
  // The entry point less its projection on the direction, which is not renormalised: seen along
  // its length, a stretched particle is thinner.
  return {origin,
          dir,
          middle,
          slack,
          Sqrt(slack * perPace),
          Sqrt(missSquared + slack * (pace - 1) * (pace - 1))};
}

inline FourApproachLanes::FourApproachLanes(const FourRayApproach& four) {
  origin_.Store(four.origin);
  dir_.Store(four.dir);
  four.middle.Store(middle_.data());
  four.slack.Store(slack_.data());
  four.half.Store(half_.data());
  four.offCentre.Store(offCentre_.data());
}

inline Hit* HitBatch::Add(const ClusterParticle& particle, const Segment& segment,
                          const RayApproach& approach) {
  // The noise is not sampled nearer than this to the start of a ray.
  constexpr float kNearestNoise = 10;

  if (!(approach.slack > 0)) return nullptr;
  const float far = approach.middle + approach.half;
  if (approach.middle - approach.half > segment.end || far < segment.start) return nullptr;
  if (particle.elongation < -1 && !MeetsBounds(particle, segment)) return nullptr;

  const float density = particle.radius - approach.offCentre;
  if (!(density > 0)) return nullptr;

  const float near = common::AtLeast(approach.middle - approach.half, segment.start);
  const float chord = far - near;
  const float coverage = far <= segment.end ? 1 : common::Saturate((segment.end - near) / chord);
  const ClusterEntry& entry = *particle.entry;
  Hit& hit = hits_[count_];
  hit.particle = &particle;
  hit.segment = &segment;
  hit.entry = near;
  hit.chord = chord;
  hit.rim = approach.offCentre / particle.radius;
  hit.weight = coverage * common::AtMost(density, 1) * entry.visibility;

  if (entry.fractal) {
    const float sampled = common::AtLeast(near, segment.start + kNearestNoise);
    const Point3 point = entry.fractal->staticPosition
                             ? hit.Point()
                             : approach.origin + approach.dir * sampled - particle.noiseOffset;
    noisePoints_[count_] = point * entry.fractal->noiseScale;
  }
  ++count_;
  return &hit;
}

}  // namespace emberveil
