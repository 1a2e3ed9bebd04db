#include "glintfx/lights/beam_shape.h"

#include "glintfx/lights/obj_light_params.h"

namespace glintfx {
namespace {

using common::Float4;

// The square root of four samples' weights at a point, but for the receiving surface's part in
// them. A point that lies on a sample has a cosine of NaN, and so gets nothing from it.
template <bool kSmoothed>
class Emission {
 public:
  Emission(const BeamShape& shape, const RangeFade& fade) : shape_(shape), fade_(fade) {
    // Only a light that is diffused or smoothed reaches behind its surface.
    if (shape.diffusion == 0 && shape.smoothDistance == 0) leastCosine_ = 0;
  }

  Float4 operator()(const LightLanes& samples, Float4 cosine, Float4 distance) const {
    Float4 shaped = cosine * (1 - shape_.diffusion) + shape_.diffusion;
    if constexpr (kSmoothed) {
      const Float4 t = common::AtMost(distance / shape_.smoothDistance, 1.f);
      shaped = Float4(1) - common::AtLeast(Float4(1) - shaped, 0.f) * t *
                               FastExp((t - 1.f) * shape_.smoothAttack);
    }
    const Float4 amplitude = samples.cone.At(shaped) * fade_.At(distance);
    return IfGreater(cosine, leastCosine_, amplitude);
  }

 private:
  BeamShape shape_;
  RangeFade fade_;
  float leastCosine_ = -2;
};

// reception(way from the samples, 1 / its length) is the square root of the receiver's part in
// the weights.
template <bool kSmoothed, class Reception>
Color Mean(const BeamShape& shape, const LightCloud& samples, const RangeFade& fade,
           const LightReach& reach, Reception reception) {
  const auto weigh = [emission = Emission<kSmoothed>(shape, fade), point = reach.point,
                      reception](const LightLanes& lights) {
    const common::Point4 way = point - lights.position;
    const Float4 distance = Length(way), perDistance = Float4(1) / distance;
    const Float4 amplitude = emission(lights, DotProd(lights.normal, way) * perDistance, distance) *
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
                [normal, room = roomFactor](const common::Point4& way, Float4 perDistance) {
                  return common::Saturate(room - DotProd(way, normal) * perDistance);
                });
}

Color BeamShape::InVolume(const LightCloud& samples, const RangeFade& fade, Point3 point) const {
  return MeanOf(*this, samples, fade, LightReach{point, fade.end},
                [](const common::Point4&, Float4) { return Float4(1); });
}

}  // namespace glintfx
