// The scene's surfaces as the renderer holds them, at the time of one field.
#pragma once

#include <span>
#include <vector>

#include "host/render/camera_view.h"
#include "host/render/ray_scene.h"
#include "host/sdk/light.h"
#include "host/sdk/material.h"

namespace host {

// In camera space.
struct FaceNormals {
  Point3 flat;
  std::array<Point3, 3> corners;
  bool smooth = false;
};

struct Instance : RenderInstance {
  bool IsOpaque() const { return opacity == 1; }

  Ref<Mtl> material;  // Null shades the wire colour.
  Color wireColor;
  std::uint16_t objectID = 0;
  // The node's visibility. It counts once along a ray, however many of its faces the ray meets.
  float opacity = 0;

  Mesh mesh;
  std::vector<FaceNormals> normals;
  Box3 box;
  Matrix3 objToCam, camToObj;
  // How far rounding may put a point of its surface from where it belongs.
  float tolerance = 0;
};

// A hit's mesh is the render id of its instance. Rays are in world space.
class World final : public RenderGlobalContext {
 public:
  // Every renderable node that is not hidden is an instance, also while it cannot be seen, so
  // render ids hold for the whole render. The nodes and the lights are borrowed.
  World(std::span<const Ref<INode>> nodes, std::span<ObjLightDesc* const> lights);

  void Update(const CameraView& view, int width, int height);

  const std::vector<Instance>& Instances() const { return instances_; }
  const std::vector<ObjLightDesc*>& Lights() const { return lights_; }
  const RayScene& Surfaces() const { return surfaces_; }

  // Goes on from a hit through the see-through instances, and shows the nearest hit of each and of
  // the opaque one behind them. False when the ray leaves the scene.
  bool WalkLayers(const Ray& ray, RayHit first,
                  const std::function<void(const RayHit&)>& visit) const;

  RenderInstance* GetRenderInstance(int nodeID) const override;
  std::optional<ISect> IntersectWorld(const Ray& ray, ISectList& transparent) const override;

 private:
  // Answers what the instances placed so far hold, and throws a MemoryShortage when that would
  // pass what is available.
  std::uint64_t Place(Instance& instance, const CameraView& view, std::uint64_t taken,
                      std::uint64_t available);

  // The interface hands out instances that can be changed.
  mutable std::vector<Instance> instances_;
  std::vector<ObjLightDesc*> lights_;
  RayScene surfaces_;
};

// Whether the light's list leaves the node out of what the NameTab::kAffect bit stands for.
bool IsExcluded(const ObjLightDesc& light, const INode& node, std::uint32_t affect);

}  // namespace host
