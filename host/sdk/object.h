// What a node can hold: geometry, helpers and cameras. Lights and particle systems have headers of
// their own.
#pragma once

#include <string>

#include "host/sdk/mesh.h"
#include "host/sdk/reference.h"
#include "host/sdk/viewport.h"

namespace host {

class INode;
class Object;

struct ObjectState {
  Object* obj = nullptr;
};

class Object : public ReferenceTarget {
 public:
  virtual std::string GetObjectName() const { return GetClassName(); }
  virtual std::string InitNodeName() const { return GetObjectName(); }

  virtual ObjectState Eval(TimeValue) { return {this}; }
  virtual Interval ObjectValidity(TimeValue) { return kForever; }
  virtual bool IsRenderable() const { return false; }
  // The node has moved, so whatever the object keeps in world space is stale.
  virtual void WSStateInvalidate() {}
  // Where and which way another object is aligned to this one.
  virtual bool NormalAlignVector(TimeValue, Point3& /*point*/, Point3& /*normal*/) { return false; }

  virtual int Display(TimeValue, INode&, ViewExp&) { return 0; }
  virtual bool HitTest(TimeValue, INode&, const HitRegion&, ViewExp&) { return false; }
  virtual void Snap(TimeValue, INode&, SnapInfo&, IPoint2 /*cursor*/, ViewExp&) {}
  virtual Box3 GetWorldBoundBox(TimeValue, INode&, ViewExp&) { return {}; }
  virtual Box3 GetLocalBoundBox(TimeValue, INode&, ViewExp&) { return {}; }

  // Borrowed from the object; null for one that cannot be created by mouse.
  virtual CreateMouseCallBack* GetCreateMouseCallBack() { return nullptr; }
};

// The view that a render mesh is made for.
struct View {
  Matrix3 worldToView;
  int screenW = 640, screenH = 480;
  int projType = -1;
};

// By default it is drawn and picked as the wireframe of its render mesh.
class GeomObject : public Object {
 public:
  SClass_ID SuperClassID() const override { return kGeomObjectSuperClass; }
  bool IsRenderable() const override { return true; }

  // In object space. Its indices are all in range.
  virtual Mesh GetRenderMesh(TimeValue t, INode& node, const View& view) = 0;

  int Display(TimeValue t, INode& node, ViewExp& view) override;
  bool HitTest(TimeValue t, INode& node, const HitRegion& region, ViewExp& view) override;
  Box3 GetWorldBoundBox(TimeValue t, INode& node, ViewExp& view) override;
  Box3 GetLocalBoundBox(TimeValue t, INode& node, ViewExp& view) override;

 protected:
  static void DrawWireframe(GraphicsWindow& gw, const Mesh& mesh);
};

class HelperObject : public Object {
 public:
  SClass_ID SuperClassID() const override { return kHelperSuperClass; }
};

class CameraObject : public Object {
 public:
  SClass_ID SuperClassID() const override { return kCameraSuperClass; }

  // Horizontal, in radians.
  virtual float GetFOV(TimeValue t) const = 0;
  virtual float GetNearRange(TimeValue t) const = 0;
  virtual float GetFarRange(TimeValue t) const = 0;
  // How far ahead a camera without a target is aimed.
  virtual float GetTDist(TimeValue t) const = 0;
};

}  // namespace host
