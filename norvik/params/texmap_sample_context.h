// The least that a texmap needs to be evaluated at one point: the point lies in a unit cube, which
// stands for a box around the origin that is lit by one white light and seen along -Z.
#pragma once

#include "host/sdk/light.h"
#include "host/sdk/shade_context.h"
#include "norvik/api.h"

namespace norvik {

// White, and square on every surface.
class TexmapSampleLight final : public LightDesc {
 public:
  bool Illuminate(ShadeContext&, Point3 normal, Illumination& light) override {
    light = {.color = kWhite, .dir = normal, .dotNL = 1, .diffuseCoef = 1};
    return true;
  }
};

class TexmapSampleContext final : public ShadeContext {
 public:
  TexmapSampleContext(Point3 p, Point3 normal, Point3 dp, TimeValue t)
      : p_(p), normal_(normal), dp_(dp), time_(t) {
    shadow = false;
    nLights = 1;
  }

  TimeValue CurTime() const override { return time_; }
  LightDesc* Light(int) const override { return &light_; }
  Point3 Normal() const override { return normal_; }
  Point3 GNormal() const override { return normal_; }
  Point3 V() const override { return {0, 0, -1}; }

  Point3 P() const override { return p_; }
  Point3 PObjRelBox() const override { return p_; }
  Point3 UVW(int) const override { return p_; }
  Point3 DP() const override { return dp_; }
  Point3 DPObjRelBox() const override { return dp_; }
  Point3 DUVW(int) const override { return dp_; }
  float RayDiam() const override { return Length(dp_); }

  Point3 PObj() const override { return (p_ - Point3{0.5f, 0.5f, 0.5f}) * kBoxSize; }
  Point3 DPObj() const override { return dp_ * (3 * kBoxSize); }
  Box3 ObjectBox() const override {
    constexpr Point3 kCorner{kBoxSize / 2, kBoxSize / 2, kBoxSize / 2};
    return {-kCorner, kCorner};
  }

 private:
  static constexpr float kBoxSize = 400;

  Point3 p_, normal_, dp_;
  TimeValue time_;
  mutable TexmapSampleLight light_;
};

}  // namespace norvik
