// A fragment is what a pixel shows of one instance, or of the background.
#pragma once

#include "host/render/world.h"

namespace host {

// Its geometry is that of one of its samples, in camera space.
struct Fragment {
  const Instance* instance = nullptr;  // Null for the background.
  RayHit hit;
  Point3 dir;     // From the eye, with a z of -1.
  Point3 normal;  // Faces the viewer.
  bool backFace = false;
  std::uint8_t effectsID = 0;
  Color color;      // Before the atmosphere.
  float share = 1;  // Of the pixel.
};

// The renderer's shade context, which is moved from one fragment to the next.
class FragmentContext final : public ShadeContext {
 public:
  FragmentContext(World& world, const CameraView& view, const RendParams& params);

  void SetPixel(IPoint2 pixel) { pixel_ = pixel; }
  // The fragment is borrowed until the next call.
  void SetFragment(const Fragment& fragment) {
    const Instance* instance = fragment.instance;
    const auto& lights = instance ? instance->lights : world_.Lights();
    fragment_ = &fragment;
    lights_ = lights.data();
    nLights = static_cast<int>(lights.size());
    backFace = fragment.backFace;
    mtlNum = instance ? instance->mesh.faces[fragment.hit.face].matID : 0;
    shadow = !instance || (instance->flags & RenderInstance::kReceiveShadows);
  }

  bool Antialias() const override { return antialias_; }
  TimeValue CurTime() const override { return view_.time; }
  LightDesc* Light(int i) const override { return i >= 0 && i < nLights ? lights_[i] : nullptr; }

  int NodeID() const override { return fragment_->instance ? fragment_->instance->nodeID : -1; }
  INode* Node() const override { return fragment_->instance ? fragment_->instance->node : nullptr; }
  Object* GetEvalObject() const override { return Node() ? Node()->GetObjectRef() : nullptr; }
  int FaceNumber() const override { return static_cast<int>(fragment_->hit.face); }
  Point3 BarycentricCoords() const override;

  Point3 Normal() const override { return fragment_->normal; }
  Point3 GNormal() const override;
  Point3 V() const override { return Normalize(fragment_->dir); }
  Point3 P() const override {
    return fragment_->instance ? fragment_->dir * fragment_->hit.t : V() * kBackgroundDistance;
  }
  Point3 PObj() const override { return PointTo(P(), RefFrame::Object); }
  Box3 ObjectBox() const override;
  IPoint2 ScreenCoord() const override { return pixel_; }
  Point3 UVW(int channel) const override;

  float CamNearRange() const override { return view_.nearRange; }
  float CamFarRange() const override { return view_.farRange; }

  Point3 PointTo(Point3 p, RefFrame frame) const override;
  Point3 PointFrom(Point3 p, RefFrame frame) const override;
  Point3 VectorTo(Point3 v, RefFrame frame) const override;
  Point3 VectorFrom(Point3 v, RefFrame frame) const override;

 private:
  static constexpr float kBackgroundDistance = 1e6f;

  const Matrix3& CameraTo(RefFrame frame) const;
  const Matrix3& CameraFrom(RefFrame frame) const;

  const World& world_;
  const CameraView& view_;
  bool antialias_;
  IPoint2 pixel_;
  const Fragment* fragment_ = nullptr;
  ObjLightDesc* const* lights_ = nullptr;
};

}  // namespace host
