/*
 * Gathers the particles that a ray meets into batches, paints and lights them, and sums up what
 * they cover. AccumulateRay does so for camera rays: each lit hit asks SumLights for its light,
 * which may in turn send a ray through TraceShadow to find how much the particles before it stop.
 * SurfaceShadow uses the same tracing for points on surfaces. The lights read their point and
 * shadow flag from the one shared context, so both must be set before Illuminate is called.
 */
#include "emberveil/shading/ray_shader.h"

#include <algorithm>

#include "common/ray_box.h"

namespace emberveil {
namespace {

using common::AtLeast, common::AtMost;

// A light's ray is painted this many hits at a time, so that it can end once it is blocked.
constexpr std::size_t kShadowStep = 8;

// Nothing for a light that lies on the point.
std::optional<Segment> FromLight(Point3 light, Point3 point) {
  // Zero lies at the point and the light at minus the distance: a light at the origin and a point
  // at (0, 0, 5) give a direction of (0, 0, 1), from -5 to 0.
  const Point3 way = point - light;
  const float length = Length(way);
  if (length == 0) return std::nullopt;
  return Segment{.anchor = point, .dir = way / length, .start = -length, .end = 0};
}

// A directional light is looked for from the surface, as far as the light's own plane.
std::optional<Segment> ShadowRay(const LightBlockers& blockers, Point3 point, Point3 worldPoint) {
  if (!blockers.toward) return FromLight(blockers.position, worldPoint);
  // The light looks down its negative z axis, so a point in front of it has a negative z there.
  const float length = -(point * blockers.light->camToLight).z;
  if (length == 0) return std::nullopt;
  return Segment{.anchor = worldPoint, .dir = *blockers.toward, .end = length};
}

}  // namespace

Color ShadowColorFilter(Color color, float opacity) {
  if (opacity > 0.5f) {
    // At an opacity of 0.75, (0.8, 0.4, 0.2) loses half its maximum, 0.4, and becomes (0.4, 0, 0).
    // At 1 it loses all of the maximum and turns black.
    color = color - kWhite * (2 * (opacity - 0.5f) * MaxVal(color));
    color.ClampMin();
    return color;
  }
  // At an opacity of 0.25, (0.8, 0.4, 0.2) gains half of what its minimum lacks to 1, which is
  // 0.4, and becomes (1, 0.8, 0.6). At 0 every channel reaches 1.
  color += kWhite * ((1 - MinVal(color)) * (1 - 2 * opacity));
  return {AtMost(color.r, 1), AtMost(color.g, 1), AtMost(color.b, 1)};
}

// Looks for another node's surface between the hit, one unit in, and the particle's centre.
bool RayShader::IsHidden(const Hit& hit) const {
  if (!context_) return false;
  const Point3 entry = hit.Point() * frame_.WorldToCam();
  const Point3 way = hit.particle->position * frame_.WorldToCam() - entry;
  const float length = Length(way);
  if (length == 0 || !std::isfinite(length)) return false;

  const Point3 dir = way / length;
  ISectList seeThrough;
  const std::optional<ISect> opaque = context_->IntersectWorld({entry + dir, dir}, seeThrough);
  const auto hides = [&](const ISect& surface) {
    // The ray starts one unit in, so t falls short of the distance from the entry by 1: with the
    // centre 5 away, surfaces up to a t of 4 hide it. The particle system's own node never does.
    return surface.inst->node != hit.particle->entry->systemNode && surface.t <= length - 1;
  };
  return std::ranges::any_of(seeThrough, hides) || (opaque && hides(*opaque));
}

// Refills the batch from the front of the candidates, and takes off those that it has tried.
void RayShader::Gather(const Segment& segment, ParticleList& candidates, std::size_t most,
                       HitBatch& batch) {
  batch.Clear();
  std::size_t tried = 0;
  while (tried < candidates.size() && batch.Size() < most)
    Meet(*candidates[tried++], segment, batch);
  // Misses are taken off as well, so each call makes progress and the callers' loops end even when
  // nothing is hit.
  candidates = candidates.subspan(tried);
}

void RayShader::ShadeHits(HitBatch& batch) {
  // Painting comes first, because Light multiplies the colour that is already in the hit.
  batch.Paint(/*withColor=*/true);
  for (Hit& hit : batch.Hits()) {
    if (hit.particle->entry->lighting && hit.path != 0) Light(hit);
  }
}

void RayShader::Light(Hit& hit) {
  const Lighting& lighting = *hit.particle->entry->lighting;
  // Set for each hit, since entries differ and SurfaceShadow changes the same context.
  sc_.shadow = lighting.receiveShadows;
  sc_.SetPoint(hit.Point() * frame_.WorldToCam());
  Color light = Bounded(SumLights(*hit.particle->entry, hit.Point()));
  for (int k = 0; k < 3; ++k) light[k] = AtLeast(light[k], lighting.selfIllumination);

  hit.color = Bounded(hit.color * light);
  if (lighting.transparency > 0) {
    const float darkness = 1 - AtMost(MaxVal(light), 1);
    // With a transparency of 0.5 and a brightest channel of 0.2, the darkness is 0.8 and the path
    // shrinks to 0.6 of its length.
    hit.path = Bounded(hit.path * (1 - lighting.transparency * darkness));
  }
}

// A cloud has no surface: the normal always points at the light, which counts in full.
std::optional<Color> RayShader::Illuminate(ObjLightDesc& light) {
  Illumination arriving;
  if (!light.Illuminate(sc_, Normalize(light.LightPosition() - sc_.P()), arriving)) return {};
  return Bounded(arriving.color);
}

Color RayShader::SumLights(const ClusterEntry& entry, Point3 worldPoint) {
  Color sum;
  const auto lights = entry.lights.Items();
  for (std::size_t i = 0; i < lights.size(); ++i) {
    const auto color = lights[i].illuminates ? Illuminate(*lights[i].light) : std::nullopt;
    if (!color) continue;
    if (!entry.selfShadows) {
      sum += *color;
      continue;
    }
    // Blockers are found by index, so the frame must keep them in the order of the entry's lights.
    const LightBlockers& blockers = frame_.Blockers()[i];
    if (const auto ray = FromLight(blockers.position, worldPoint)) {
      const ParticleList candidates = blockers.BeforeParticle(worldPoint, -ray->start);
      sum += *color * (1 - TraceShadow(*ray, candidates, /*withColor=*/false).opacity);
    }
  }
  return sum;
}

RayShader::Shadow RayShader::TraceShadow(const Segment& segment, ParticleList candidates,
                                         bool withColor) {
  Shadow shadow;
  while (!candidates.empty() && shadow.opacity < 1) {
    // Has a batch of its own, because this runs while ShadeHits is still walking through the
    // camera's hits.
    Gather(segment, candidates, kShadowStep, shadowHits_);
    shadowHits_.Paint(withColor);
    for (const Hit& hit : shadowHits_.Hits()) {
      const float opacity = hit.Opacity() * hit.particle->entry->shadowTransmit;
      shadow.hit = true;
      // Opacities add up rather than multiply: 0.6 and 0.7 already block the light.
      shadow.opacity = AtMost(shadow.opacity + opacity, 1);
      if (withColor) shadow.color = hit.Over(shadow.color, opacity);
    }
  }
  return shadow;
}

float RayShader::AccumulateRay(const Segment& segment, ParticleList candidates, Color& color) {
  float opacity = 0, path = 0;
  while (!candidates.empty()) {
    Gather(segment, candidates, HitBatch::kCapacity, cameraHits_);
    ShadeHits(cameraHits_);
    for (const Hit& hit : cameraHits_.Hits()) {
      // Each hit goes over the colour so far, so candidates must come from far to near. The loop
      // can't stop early at full opacity, or the nearest hits would be lost.
      color = hit.Over(color, hit.Opacity());
      opacity += hit.Opacity();
      path += hit.path;
    }
  }

  if (const std::optional<Darkening>& darkening = frame_.GetDarkening()) {
    const auto inside = common::IntersectRayBox({segment.anchor, segment.dir}, frame_.Bounds());
    // A ray that ends before the particles' bounds keeps its colour; one that enters them is
    // darkened even if it hits nothing, with a path of 0.
    if (inside && inside->entry <= segment.end) {
      color.ClampMinMax();
      color *= darkening->At(Bounded(path));
    }
  }
  return AtMost(opacity, 1);
}

bool RayShader::SurfaceShadow(Point3 point, std::span<ObjLightDesc* const> lights, Color& color) {
  // Asking the lights is costly, and most of a scene lies in no particle's shadow.
  const Point3 worldPoint = point * frame_.CamToWorld();
  const auto allBlockers = frame_.Blockers();
  const auto isClear = [&](const LightBlockers& b) {
    return b.ofSurfaces.Through(worldPoint).empty();
  };
  if (std::ranges::all_of(allBlockers, isClear)) return false;

  // Light may have left this off.
  sc_.shadow = true;
  sc_.SetPoint(point);
  Color unshadowed, shadowed;
  bool any = false;
  for (ObjLightDesc* light : lights) {
    std::optional<Color> arriving = Illuminate(*light);
    if (!arriving) continue;
    unshadowed += *arriving;
    const auto blockers = std::ranges::find(allBlockers, light, &LightBlockers::light);
    // A light that casts no shadow or has no blockers counts in full in both sums, and so weakens
    // the shadow of the others.
    if (light->ls.shadow && blockers != allBlockers.end()) {
      const std::optional<Segment> ray = ShadowRay(*blockers, point, worldPoint);
      // The colour is written only at the end, so it is still untouched here.
      if (!ray) return false;
      const bool tinted = frame_.TintsShadows();
      const Shadow shadow = TraceShadow(*ray, blockers->ofSurfaces.Through(worldPoint), tinted);
      any |= shadow.hit;
      *arriving *= tinted ? ShadowColorFilter(Bounded(shadow.color), shadow.opacity)
                          : kWhite * (1 - shadow.opacity);
    }
    shadowed += *arriving;
  }
  if (!any) return false;

  for (int k = 0; k < 3; ++k) {
    // The surface is already shaded, so only the ratio is applied: of two lights of 1, one half
    // blocked, 1.5 / 2 leaves 0.75. A channel without light is skipped, as it would divide by
    // zero.
    if (unshadowed[k] != 0) color[k] = Bounded(color[k] * Bounded(shadowed[k] / unshadowed[k]));
  }
  return true;
}

}  // namespace emberveil
