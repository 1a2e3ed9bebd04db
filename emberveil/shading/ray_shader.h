// Follows rays through a frame's particles: from the camera, from a light to a particle, and from a
// light to a surface. Each thread needs one of its own.
#pragma once

#include <optional>

#include "emberveil/shading/cluster_frame.h"
#include "emberveil/shading/hit_batch.h"
#include "emberveil/shading/shade_contexts.h"

namespace emberveil {

// What a shadow lets through: white light where it is clear, its own colour where it is half
// opaque, and none where it is opaque.
Color ShadowColorFilter(Color color, float opacity);

class RayShader {
 public:
  // Both are borrowed.
  RayShader(const ClusterFrame& frame, PointShadeContext& sc) : frame_(frame), sc_(sc) {}

  // Without a render's context no particle is tested against the scene's surfaces.
  void SetGlobalContext(const RenderGlobalContext* context) { context_ = context; }

  // As HitBatch::Add, but null also for a particle that the scene hides.
  Hit* Meet(const ClusterParticle& particle, const Segment& segment, HitBatch& batch) {
    return Meet(particle, segment, RayApproach::Of(particle, segment.anchor, segment.dir), batch);
  }
  Hit* Meet(const ClusterParticle& particle, const Segment& segment, const RayApproach& approach,
            HitBatch& batch) {
    Hit* hit = batch.Add(particle, segment, approach);
    if (!hit || !particle.entry->testIntersection || !IsHidden(*hit)) return hit;
    batch.DropLast();
    return nullptr;
  }
  // Paints and lights the hits of camera rays.
  void ShadeHits(HitBatch& batch);

  // Composites the candidates that a camera's segment meets over the colour behind them, and
  // darkens the result. Answers their opacity.
  float AccumulateRay(const Segment& segment, ParticleList candidates, Color& color);

  // Takes from the colour of a surface, at a camera-space point, the share of those lights that
  // the particles stop. False when it is left as it was.
  bool SurfaceShadow(Point3 point, std::span<ObjLightDesc* const> lights, Color& color);

 private:
  // What a ray from a light has passed through.
  struct Shadow {
    bool hit = false;
    float opacity = 0;
    Color color;
  };

  bool IsHidden(const Hit& hit) const;
  void Gather(const Segment& segment, ParticleList& candidates, std::size_t most, HitBatch& batch);
  void Light(Hit& hit);
  std::optional<Color> Illuminate(ObjLightDesc& light);
  Color SumLights(const ClusterEntry& entry, Point3 worldPoint);
  Shadow TraceShadow(const Segment& segment, ParticleList candidates, bool withColor);

  const ClusterFrame& frame_;
  PointShadeContext& sc_;
  const RenderGlobalContext* context_ = nullptr;
  HitBatch cameraHits_, shadowHits_;
};

}  // namespace emberveil
