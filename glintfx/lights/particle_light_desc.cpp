#include "glintfx/lights/particle_light_desc.h"

#include "glintfx/lights/particle_records.h"

namespace glintfx {
namespace {

// In double precision, which holds the square of any range.
std::optional<common::RaySpan> IntersectRayBall(const Ray& ray, Point3 center, double radius) {
  const Point3 offset = ray.p - center;
  const double a = LengthSquared(ray.dir), halfB = DotProd(offset, ray.dir);
  const double discriminant = halfB * halfB - a * (LengthSquared(offset) - radius * radius);
  if (!(discriminant >= 0 && a > 0)) return {};
  const double root = std::sqrt(discriminant);
  return common::RaySpan{static_cast<float>((-halfB - root) / a),
                         static_cast<float>((-halfB + root) / a)};
}

// The weights of four particles at a point. A particle shines all round: its cone opens from the
// surface that receives the light. Only a cone wider than a half turn reaches behind that surface,
// so only then need the light from behind be cut off.
template <bool kWide>
auto Weighing(Point3 point, Point3 facing, RangeFade fade) {
  return [=](const LightLanes& sparks) {
    const common::Point4 way = sparks.position - point;
    const common::Float4 distance = Length(way);
    const common::Float4 cosine = DotProd(way, facing) / distance;
    const common::Float4 share = sparks.cone.At(cosine);
    const common::Float4 weight = share * share * fade.At(distance);
    return kWide ? IfGreater(cosine, 0.f, weight) : weight;
  };
}

}  // namespace

bool ParticleLightRenderDesc::Update(TimeValue t, const RendContext& rc, bool shadows) {
  ObjLightDesc::Update(t, rc, shadows);
  fade_ = RangeFade::Of(ls);
  records_.clear();
  cloud_ = {};
  wideCones_ = false;
  try {
    BuildLights(t, rc);
  } catch (const std::bad_alloc&) {
    records_.clear();
  }
  return true;
}

void ParticleLightRenderDesc::BuildLights(TimeValue t, const RendContext& rc) {
  const ParticleSys* particles = light_ ? ParticlesOf(t, *inode) : nullptr;
  if (!particles) return;
  records_ = MakeParticleLights(
      *particles,
      ParticleLightSettings::Read({light_->GlobalsBlock(), t}, {light_->MagicBlock(), t}, ls,
                                  inode->GetParentNode()->GetWireColor(), rc.GlobalLightLevel()));
  cloud_ = LightCloud(records_);
  wideCones_ = std::ranges::any_of(
      records_, [](const PointLight& spark) { return !(spark.cone.limit >= 0); });
}

bool ParticleLightRenderDesc::Illuminate(ShadeContext& sc, Point3 normal, Illumination& light) {
  const Point3 point = PointToWorld(sc.P()), facing = NormalToWorld(normal);
  const LightReach reach{point, fade_.end, facing};
  const WeightedLight sum = wideCones_ ? cloud_.Sum(reach, Weighing<true>(point, facing, fade_))
                                       : cloud_.Sum(reach, Weighing<false>(point, facing, fade_));
  light = SquareOn(normal, sum.color);
  return sum.weight > 0;
}

void ParticleLightRenderDesc::TraverseVolume(ShadeContext&, const VolumeTraversal& volume,
                                             LightRayTraversal& walker) {
  if (!LitSpan(volume, cloud_.Bounds())) return;
  const RangeFade fade = VolumeFade(volume);
  for (const PointLight& spark : records_) {
    const auto chord = IntersectRayBall(volume.ray, spark.position, VolumeReach(volume));
    const auto span = chord ? Clipped(*chord, volume) : chord;
    if (!span) continue;
    // The light in each piece of the ray; the traversal weighs each piece by its length. Weighed
    // by the step as well, the haze would fall as the volume takes more steps.
    const auto visit = [&](float t0, float t1, Point3 point) {
      return walker.Step(t0, t1, spark.color * fade.At(Length(point - spark.position)), 1);
    };
    if (!March(volume, *span, visit)) return;
  }
}

}  // namespace glintfx
