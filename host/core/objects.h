// The host's own geometry and camera.
#pragma once

#include <vector>

#include "host/core/block_owner.h"
#include "host/sdk/module.h"
#include "host/sdk/particles.h"

namespace host {

inline constexpr ClassInfo kPlaneClass{"Plane", kGeomObjectSuperClass, {0x12, 0}, "Geometry"};
inline constexpr ClassInfo kBoxClass{"Box", kGeomObjectSuperClass, {0x10, 0}, "Geometry"};
inline constexpr ClassInfo kSphereClass{"Sphere", kGeomObjectSuperClass, {0x11, 0}, "Geometry"};
inline constexpr ClassInfo kPointsClass{"Points", kGeomObjectSuperClass, {0x13, 0}, "", false};
inline constexpr ClassInfo kCameraClass{"Camera", kCameraSuperClass, {0x1001, 0}, "Cameras"};

// Two triangles in local XY, centred. Only x and y of the size count.
class PlaneObject : public BlockOwner<GeomObject> {
 public:
  enum Param { kSize };
  PlaneObject();
  Mesh GetRenderMesh(TimeValue t, INode& node, const View& view) override;
};

// Centred. The sides +X, -X, +Y, -Y, +Z, -Z have the material ids 0 to 5 and smoothing groups of
// their own.
class BoxObject : public BlockOwner<GeomObject> {
 public:
  enum Param { kSize };
  BoxObject();
  Mesh GetRenderMesh(TimeValue t, INode& node, const View& view) override;
};

class SphereObject : public BlockOwner<GeomObject> {
 public:
  enum Param { kRadius };
  SphereObject();
  Mesh GetRenderMesh(TimeValue t, INode& node, const View& view) override;
};

// Particles that are listed one by one and move straight. It has no surface.
class PointsObject : public BlockOwner<SimpleParticle> {
 public:
  enum Param { kParticleSize };

  // At time 0, in world space.
  struct Particle {
    Point3 position;
    Point3 velocity;
    TimeValue age = 0;
    TimeValue life = kTicksPerSecond;
  };

  PointsObject();
  void SetParticles(std::vector<Particle> particles);

  void UpdateParticles(TimeValue t, INode& node) override;
  TimeValue ParticleLife(TimeValue, int i) const override { return particles_[i].life; }
  MarkerType GetMarkerType() override { return MarkerType::PlusSign; }
  Mesh GetRenderMesh(TimeValue, INode&, const View&) override { return {}; }
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;

 private:
  std::vector<Particle> particles_;
};

class StandardCamera : public BlockOwner<CameraObject> {
 public:
  enum Param { kFov /* degrees */, kNear, kFar };
  StandardCamera();

  float GetFOV(TimeValue t) const override;
  float GetNearRange(TimeValue t) const override { return Params().GetFloat(kNear, t); }
  float GetFarRange(TimeValue t) const override { return Params().GetFloat(kFar, t); }
  float GetTDist(TimeValue) const override { return 160; }
};

}  // namespace host
