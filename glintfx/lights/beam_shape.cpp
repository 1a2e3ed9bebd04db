#include "glintfx/lights/beam_shape.h"

#include "glintfx/lights/obj_light_params.h"

namespace glintfx {
namespace {

// The square root of a sample's weight at a point, but for the receiving surface's part in it.
// A point that lies on the sample has a cosine of NaN, and so gets nothing.
template <bool kSmoothed>
class Emission {
 public:
  Emission(const BeamShape& shape, const RangeFade& fade) : shape_(shape), fade_(fade) {
    // Only a light that is diffused or smoothed reaches behind its surface.
    if (shape.diffusion == 0 && shape.smoothDistance == 0) leastCosine_ = 0;
  }

  float operator()(const PointLight& sample, float cosine, float distance) const {
    float shaped = cosine * (1 - shape_.diffusion) + shape_.diffusion;
    if constexpr (kSmoothed) {
      const float t = common::AtMost(distance / shape_.smoothDistance, 1);
      shaped =
          1 - common::AtLeast(1 - shaped, 0) * t * common::FastExp((t - 1) * shape_.smoothAttack);
    }
    const float amplitude = sample.cone.At(shaped) * fade_.At(distance);
    return cosine > leastCosine_ ? amplitude : 0;
  }

 private:
  BeamShape shape_;
  RangeFade fade_;
  float leastCosine_ = -2;
};

// reception(way from the sample, 1 / its length) is the square root of the receiver's part in the
// weight.
template <bool kSmoothed, class Reception>
Color Mean(const BeamShape& shape, const LightCloud& samples, const RangeFade& fade,
           const LightReach& reach, Reception reception) {
  const auto weigh = [emission = Emission<kSmoothed>(shape, fade), point = reach.point,
                      reception](const PointLight& sample) {
    const Point3 way = point - sample.position;
    const float distance = Length(way), perDistance = 1 / distance;
    const float amplitude = emission(sample, DotProd(sample.normal, way) * perDistance, distance) *
                            reception(way, perDistance);
    return amplitude * amplitude;
  };
  const WeightedLight sum = samples.Sum(reach, weigh);
  return sum.color / (sum.weight + 1);
}

// The exponential of the smoothing costs as much as all the rest, so only who uses it pays for it.
template <class... Args>
Color MeanOf(const BeamShape& shape, const Args&... args) {
  return shape.smoothDistance > 0 ? Mean<true>(shape, args...) : Mean<false>(shape, args...);
}

}  // namespace

BeamShape BeamShape::Read(const BlockReader& globals) {
  using enum ObjLightParam;
  const float diffuse = globals.Float(Diffuse),
              room = common::Saturate(globals.Float(RoomReflection));
  const float diffusion = common::Saturate(diffuse * diffuse);
  const float limit = LightCone::OfAngle(globals.Float(ShineAngle)).limit;
  return {.cone = LightCone::OfLimit(limit - (1 + limit) * diffusion),
          .diffusion = diffusion,
          .smoothDistance = globals.Float(SmoothDistance),
          .smoothAttack = globals.Float(SmoothAttack),
          .roomFactor = 2 * room * room,
          .shadowStrength = 1 - std::sqrt(room)};
}

Color BeamShape::OnSurface(const LightCloud& samples, const RangeFade& fade, Point3 point,
                           Point3 normal) const {
  const LightReach reach{point, fade.end, roomFactor > 0 ? Point3{} : normal};
  return MeanOf(*this, samples, fade, reach,
                [normal, room = roomFactor](Point3 way, float perDistance) {
                  return common::Saturate(room - DotProd(way, normal) * perDistance);
                });
}

Color BeamShape::InVolume(const LightCloud& samples, const RangeFade& fade, Point3 point) const {
  return MeanOf(*this, samples, fade, LightReach{point, fade.end},
                [](Point3, float) { return 1.f; });
}

}  // namespace glintfx
