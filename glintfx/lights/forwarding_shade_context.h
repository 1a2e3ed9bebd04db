// A shade context for a point of an emitter's surface, wherever the renderer happens to be. The
// geometry and the lights are the caller's; time and the camera are the wrapped context's.
#pragma once

#include <span>

#include "glintfx/namespace.h"
#include "host/sdk/node.h"
#include "norvik/params/texmap_sample_context.h"

namespace glintfx {

struct ShadedObject {
  INode* node = nullptr;
  int nodeID = -1;
  Box3 box;  // In object space.
  Matrix3 toWorld, fromWorld;
};

// In camera space, but for the object point.
struct ShadedPoint {
  Point3 point, normal, faceNormal;
  Point3 objectPoint, uvw;
  int face = 0;
};

class ForwardingShadeContext final : public ShadeContext {
 public:
  // The wrapped context is borrowed.
  ForwardingShadeContext(const ShadeContext& wrapped, const ShadedObject& object);

  // Also starts the output, the view and the index of refraction afresh.
  void MoveTo(const ShadedPoint& point);
  // The list is borrowed.
  void UseLights(std::span<LightDesc* const> lights);
  // One light that falls fully on every point, so that a material shows its plain colour.
  void UseWhiteLight();

  Class_ID ClassID() const override { return wrapped_.ClassID(); }
  bool InMtlEditor() const override { return wrapped_.InMtlEditor(); }
  int ProjType() const override { return wrapped_.ProjType(); }
  TimeValue CurTime() const override { return wrapped_.CurTime(); }
  Point3 UVWNormal() const override { return wrapped_.UVWNormal(); }
  float RayDiam() const override { return wrapped_.RayDiam(); }
  float RayConeAngle() const override { return wrapped_.RayConeAngle(); }

  LightDesc* Light(int i) const override;
  int NodeID() const override { return object_.nodeID; }
  INode* Node() const override { return object_.node; }
  Object* GetEvalObject() const override { return Node() ? Node()->GetObjectRef() : nullptr; }
  int FaceNumber() const override { return at_.face; }

  Point3 Normal() const override { return at_.normal; }
  void SetNormal(Point3 normal) override { at_.normal = normal; }
  Point3 OrigNormal() const override { return at_.faceNormal; }
  Point3 GNormal() const override { return at_.faceNormal; }
  Point3 V() const override { return view_; }
  void SetView(Point3 view) override { view_ = view; }
  Point3 OrigView() const override { return Normalize(at_.point); }

  Point3 P() const override { return at_.point; }
  Point3 PObj() const override { return at_.objectPoint; }
  Box3 ObjectBox() const override { return object_.box; }
  // From -1 to 1; 0 along an axis on which the object is flat.
  Point3 PObjRelBox() const override;
  Point3 UVW(int /*channel*/) const override { return at_.uvw; }

  Point3 PointTo(Point3 p, RefFrame frame) const override;
  Point3 PointFrom(Point3 p, RefFrame frame) const override;
  Point3 VectorTo(Point3 v, RefFrame frame) const override;
  Point3 VectorFrom(Point3 v, RefFrame frame) const override;

 private:
  const ShadeContext& wrapped_;
  ShadedObject object_;
  ShadedPoint at_;
  Point3 view_;
  std::span<LightDesc* const> lights_;
  bool selfLight_ = false;
  mutable norvik::TexmapSampleLight whiteLight_;
};

}  // namespace glintfx
