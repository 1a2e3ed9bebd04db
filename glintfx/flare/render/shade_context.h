// The shade context of the camera itself, with which lights are asked what they send to it and
// atmospherics what they leave of that. It keeps to the first field's time and matrices.
#pragma once

#include "glintfx/filter/range_atmospheric.h"
#include "host/sdk/bitmap.h"

namespace glintfx {

class FlareShadeContext : public ShadeContext {
 public:
  explicit FlareShadeContext(const RenderInfo& info) : info_(info) { shadow = false; }

  int ProjType() const override { return info_.projType; }
  TimeValue CurTime() const override { return info_.renderTime[0]; }
  // No pixel, so that an atmospheric which records what it shades records nothing.
  IPoint2 ScreenCoord() const override { return {-1, -1}; }
  float CamNearRange() const override { return gAtmosCamNear; }
  float CamFarRange() const override { return gAtmosCamFar; }

  Point3 PointTo(Point3 p, RefFrame frame) const override {
    return frame == RefFrame::World ? p * info_.camToWorld[0] : p;
  }
  Point3 PointFrom(Point3 p, RefFrame frame) const override {
    return frame == RefFrame::Camera ? p : p * info_.worldToCam[0];
  }
  Point3 VectorTo(Point3, RefFrame) const override { return {}; }
  Point3 VectorFrom(Point3, RefFrame) const override { return {}; }

 private:
  const RenderInfo& info_;
};

}  // namespace glintfx
