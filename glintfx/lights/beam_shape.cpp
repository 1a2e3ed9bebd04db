#include "glintfx/lights/beam_shape.h"

#include "glintfx/lights/obj_light_params.h"

namespace glintfx {
namespace {

using common::Float4;

// How a light's samples are weighed. Each switch leaves out steps that change nothing for such a
// light, so that the sum costs less and answers the same.
struct Weighing {
  bool smoothed = false;
  bool diffused = false;
  // Whether light from behind a sample must be cut off, since the cone lets some of it through.
  bool cut = false;

  static Weighing Of(const BeamShape& shape) {
    return {.smoothed = shape.smoothDistance > 0,
            .diffused = shape.diffusion != 0,
            .cut = shape.diffusion != 0 || shape.smoothDistance != 0 || !(shape.cone.limit >= 0)};
  }
};

// The square root of four samples' weights at a point, but for the receiving surface's part in
// them. A point that lies on a sample has a cosine of NaN, and so gets nothing from it.
template <Weighing kWeighing>
class Emission {
 public:
  Emission(const BeamShape& shape, const RangeFade& fade) : shape_(shape), fade_(fade) {
    // Only a light that is diffused or smoothed reaches behind its surface.
    if (shape.diffusion == 0 && shape.smoothDistance == 0) leastCosine_ = 0;
  }

  Float4 operator()(const LightLanes& samples, Float4 cosine, Float4 distance) const {
    // Undiffused, the shaped cosine is the cosine, but for the sign of a zero.
    Float4 shaped = cosine;
    if constexpr (kWeighing.diffused) shaped = cosine * (1 - shape_.diffusion) + shape_.diffusion;
    if constexpr (kWeighing.smoothed) {
      const Float4 t = common::AtMost(distance / shape_.smoothDistance, 1.f);
      shaped = Float4(1) - common::AtLeast(Float4(1) - shaped, 0.f) * t *
                               FastExp((t - 1.f) * shape_.smoothAttack);
    }
    const Float4 amplitude = samples.cone.At(shaped) * fade_.At(distance);
    // Uncut, a cone that does not open beyond a right angle gives 0 to a cosine of at most 0.
    return kWeighing.cut ? IfGreater(cosine, leastCosine_, amplitude) : amplitude;
  }

 private:
  BeamShape shape_;
  RangeFade fade_;
  float leastCosine_ = -2;
};

// reception(way from the samples, 1 / its length) is the square root of the receiver's part in
// the weights.
template <Weighing kWeighing, class Reception>
Color Mean(const BeamShape& shape, const LightCloud& samples, const RangeFade& fade,
           const LightReach& reach, Reception reception) {
  const auto weigh = [emission = Emission<kWeighing>(shape, fade), point = reach.point,
                      reception](const LightLanes& lights) {
    const common::Point4 way = point - lights.position;
    const Float4 distance = Length(way), perDistance = Float4::One() / distance;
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
  const Weighing weighing = Weighing::Of(shape);
  const auto smoothed = [&]<bool kSmoothed>() {
    if (weighing.diffused) {
      return Mean<Weighing{kSmoothed, true, true}>(shape, args...);
    }
    return weighing.cut ? Mean<Weighing{kSmoothed, false, true}>(shape, args...)
                        : Mean<Weighing{kSmoothed, false, false}>(shape, args...);
  };
  return weighing.smoothed ? smoothed.template operator()<true>()
                           : smoothed.template operator()<false>();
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
