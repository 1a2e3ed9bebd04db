// The least that a light needs to know in order to say how it shines on one point.
#pragma once

#include "emberveil/namespace.h"
#include "host/sdk/bitmap.h"
#include "host/sdk/shade_context.h"

namespace emberveil {

class PointShadeContext : public ShadeContext {
 public:
  PointShadeContext(const Matrix3& worldToCam, const Matrix3& camToWorld)
      : worldToCam_(worldToCam), camToWorld_(camToWorld) {
    mode = kModeShadow;
  }

  // In camera space.
  void SetPoint(Point3 point) { point_ = point; }

  Point3 P() const override { return point_; }
  float CamFarRange() const override { return 1e15f; }
  Point3 PointTo(Point3 p, RefFrame frame) const override {
    return frame == RefFrame::World ? p * camToWorld_ : p;
  }
  Point3 PointFrom(Point3 p, RefFrame frame) const override {
    return frame == RefFrame::World ? p * worldToCam_ : p;
  }
  Point3 VectorTo(Point3 v, RefFrame frame) const override {
    return frame == RefFrame::World ? VectorTransform(camToWorld_, v) : v;
  }
  Point3 VectorFrom(Point3 v, RefFrame frame) const override {
    return frame == RefFrame::World ? VectorTransform(worldToCam_, v) : v;
  }

 private:
  Matrix3 worldToCam_, camToWorld_;
  Point3 point_;
};

// The atmospheric's: a point that faces the camera.
class ClusterShadeContext final : public PointShadeContext {
 public:
  using PointShadeContext::PointShadeContext;

  Point3 Normal() const override { return {0, 0, 1}; }
  Point3 GNormal() const override { return {0, 0, 1}; }
  Point3 V() const override { return {0, 0, -1}; }
};

// The filter's: a point of one field of a finished picture.
class FilterShadeContext final : public PointShadeContext {
 public:
  FilterShadeContext(const RenderInfo& info, int field)
      : PointShadeContext(info.worldToCam[field], info.camToWorld[field]),
        info_(info),
        field_(field) {}

  int ProjType() const override { return info_.projType; }
  TimeValue CurTime() const override { return info_.renderTime[field_]; }
  IPoint2 ScreenCoord() const override {
    const Point2 screen = info_.MapCamToScreen(P());
    return {TruncToInt(screen.x), TruncToInt(screen.y)};
  }

 private:
  const RenderInfo& info_;
  int field_;
};

}  // namespace emberveil
