// The base of the two lights' render descriptors. They keep their samples in world space and bring
// each query there, so a moving camera costs them nothing and no query has to change them.
#pragma once

#include <new>

#include "common/ray_box.h"
#include "glintfx/lights/light_math.h"
#include "glintfx/lights/shine_light.h"

namespace glintfx {

class ShineDesc : public ObjLightDesc {
 public:
  const NameTab* GetExclList() const override { return &exclusions_; }

  bool UpdateViewDepParams(const Matrix3& worldToCam) override {
    worldToCam_ = worldToCam;
    camToWorld_ = Inverse(worldToCam);
    return ObjLightDesc::UpdateViewDepParams(worldToCam);
  }

 protected:
  ShineDesc(INode& node, const ShineLight& light)
      : ObjLightDesc(&node), exclusions_(light.exclusions) {}

  const Matrix3& WorldToCam() const { return worldToCam_; }
  Point3 PointToWorld(Point3 p) const { return p * camToWorld_; }
  Point3 NormalToWorld(Point3 n) const { return Normalize(VectorTransform(camToWorld_, n)); }

  // A light's volume ends here even when it is not attenuated.
  float VolumeReach(const VolumeTraversal& volume) const {
    return ls.attenEnd * volume.attenEndScale;
  }
  RangeFade VolumeFade(const VolumeTraversal& volume) const {
    return RangeFade::Of(ls, volume.attenStartScale, volume.attenEndScale);
  }
  // The part of the ray that comes within reach of the box.
  std::optional<common::RaySpan> LitSpan(const VolumeTraversal& volume, const Box3& box) const {
    if (box.IsEmpty() || volume.samples < 1) return {};
    const auto span = common::IntersectRayBox(volume.ray, Grown(box, VolumeReach(volume)));
    return span ? Clipped(*span, volume) : span;
  }
  static std::optional<common::RaySpan> Clipped(common::RaySpan span,
                                                const VolumeTraversal& volume) {
    if (!(span.exit >= 0 && span.entry <= volume.tStop)) return {};
    return common::RaySpan{std::max(span.entry, 0.f), std::min(span.exit, volume.tStop)};
  }

  // Calls visit(t0, t1, the point at t0) for each whole step of the span, and there are as many
  // as the volume asks for, unless they would be shorter than the shortest step. Each step is
  // found from its number, so that rounding can neither drop the last nor let the points drift.
  // False as soon as visit answers false.
  template <class Visit>
  static bool March(const VolumeTraversal& volume, common::RaySpan span, Visit visit) {
    const float step = StepLength(volume, span);
    const int steps = StepCount(volume, span);
    for (int i = 0; i < steps; ++i) {
      const float t0 = span.entry + static_cast<float>(i) * step;
      const float t1 = std::min(span.entry + static_cast<float>(i + 1) * step, span.exit);
      if (!visit(t0, t1, volume.ray.p + volume.ray.dir * t0)) return false;
    }
    return true;
  }
  static constexpr float kShortestStep = 0.0001f;
  static float StepLength(const VolumeTraversal& volume, common::RaySpan span) {
    return std::max((span.exit - span.entry) / volume.samples, kShortestStep);
  }
  static int StepCount(const VolumeTraversal& volume, common::RaySpan span) {
    const float length = span.exit - span.entry;
    if (!(length >= 0 && length < RangeFade::kEndless)) return 0;
    if (length / volume.samples >= kShortestStep) return volume.samples;
    return std::min(volume.samples, static_cast<int>(length / kShortestStep));
  }

  // The colour carries every geometric term, so the light claims to fall square on the surface.
  static Illumination SquareOn(Point3 normal, Color color) {
    return {.color = color, .dir = normal, .dotNL = 1, .diffuseCoef = 1};
  }

 private:
  NameTab exclusions_;
  Matrix3 worldToCam_, camToWorld_;
};

// Null when memory runs out.
template <class Desc, class Light>
std::unique_ptr<ObjLightDesc> MakeShineDesc(INode& node, Light& light) try {
  return std::make_unique<Desc>(node, light);
} catch (const std::bad_alloc&) {
  return nullptr;
}

}  // namespace glintfx
