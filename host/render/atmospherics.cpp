/*
 * Implements two atmospheric effects, a distance fog and a haze lit by the scene's lights. In
 * both, Update reads the parameters for a time into members and Shade works from those members
 * alone, so Update has to run before Shade and again when the time changes. Fog blends the colour
 * by distance, while VolumeLight lets each light walk the ray and adds up what it reports.
 */
#include "host/render/atmospherics.h"

#include "host/core/core.h"
#include "host/sdk/light.h"

namespace host {
namespace {

// The order must match Fog::Param, whose values pick the parameter in GetValue.
constexpr HostParam kFogParams[] = {
    {"color", ParamType::Color, {1, 1, 1}},
    {"near", ParamType::Float, {0}},
    {"far", ParamType::Float, {1000}},
};

// In the order of VolumeLight::Param.
constexpr HostParam kVolumeLightParams[] = {
    {"color", ParamType::Color, {1, 1, 1}},
    {"density", ParamType::Float, {0.01f}},
    {"samples", ParamType::Int, {50}},
};

constexpr int kMaxVolumeSamples = 1000;

// The light along a ray, integrated over its length.
struct LightIntegral final : LightRayTraversal {
  Color sum;

  bool Step(float t0, float t1, Color illumination, float distanceAttenuation) override {
    // Weights the light by the length of the step: from 2 to 2.5 at an attenuation of 0.5 adds a
    // quarter of the illumination.
    sum += illumination * (distanceAttenuation * (t1 - t0));
    return true;
  }
};

}  // namespace

Fog::Fog() : BlockOwner(kFogClass, kFogParams) {}

void Fog::Update(TimeValue t, Interval& valid) {
  Params().GetValue(kColor, t, color_, valid);
  Params().GetValue(kNear, t, near_, valid);
  Params().GetValue(kFar, t, far_, valid);
}

void Fog::Shade(ShadeContext&, Point3, Point3 p1, Color& color, Color& trans, bool /*isBG*/) {
  const float distance = Length(p1);
  // Written so that a NaN distance also leaves the colour alone.
  if (!(distance > near_)) return;
  // With near 0 and far 1000, a distance of 250 gives 0.25: a quarter fog, and trans is scaled by
  // 0.75. If far is not beyond near, the division is never reached and all past near is full fog.
  const float fog = distance < far_ ? (distance - near_) / (far_ - near_) : 1;
  color = color * (1 - fog) + color_ * fog;
  trans *= 1 - fog;
}

VolumeLight::VolumeLight() : BlockOwner(kVolumeLightClass, kVolumeLightParams) {}

void VolumeLight::Update(TimeValue t, Interval& valid) {
  float density = 0;
  Params().GetValue(kColor, t, scattering_, valid);
  Params().GetValue(kDensity, t, density, valid);
  Params().GetValue(kSamples, t, samples_, valid);
  // Density is folded into the colour once here, so Shade needs a single multiplication.
  scattering_ *= density;
  samples_ = std::clamp(samples_, 1, kMaxVolumeSamples);

  lights_.clear();
  // Collects the nodes that have render data at this moment. They are held weakly, and Shade asks
  // for the data again, so a node or light that has gone is skipped.
  for (Node* node : GetCore().GetScene().Root().Descendants()) {
    if (node->GetRenderData()) lights_.emplace_back(node);
  }
}

void VolumeLight::Shade(ShadeContext& sc, Point3 p0, Point3 p1, Color& color, Color&,
                        bool /*isBG*/) {
  const Point3 from = sc.PointTo(p0, RefFrame::World);
  const Point3 way = sc.PointTo(p1, RefFrame::World) - from;
  const float length = Length(way);
  // A ray without length has no direction, and way / length below would divide by zero.
  if (!(length > 0)) return;

  // The direction has unit length in world space, so the steps in t are world distances and
  // density counts per world unit.
  const VolumeTraversal traversal{.ray = {from, way / length},
                                  .samples = samples_,
                                  .tStop = length,
                                  .flags = VolumeTraversal::kFilterShadows};
  LightIntegral integral;
  for (const Weak<INode>& node : lights_) {
    ObjLightDesc* light = node ? node->GetRenderData() : nullptr;
    if (light) light->TraverseVolume(sc, traversal, integral);
  }
  color += scattering_ * integral.sum;
}

}  // namespace host
