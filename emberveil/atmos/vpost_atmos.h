// An invisible atmospheric that notes, for the cluster filter, how deep the scene lies behind the
// front object of each anti-aliased pixel, and the context of the render.
#pragma once

#include <span>
#include <vector>

#include "emberveil/class_ids.h"
#include "host/sdk/atmospheric.h"

namespace emberveil {

class VPostAtmos : public Atmospheric {
 public:
  // Camera-space z, row by row, of the last segment of each pixel that had several in a row; empty
  // depth elsewhere. No values at all when the render had no context.
  std::span<const float> CapturedDepth() const { return depth_; }
  // Null outside a render.
  const RenderGlobalContext* CapturedContext() const { return context_; }

  Class_ID ClassID() const override { return kVPostAtmosClass.id; }
  std::string GetClassName() const override { return kVPostAtmosClass.name; }
  int RenderBegin(TimeValue t, unsigned flags) override;
  int RenderEnd(TimeValue t) override;
  void Shade(ShadeContext& sc, Point3 p0, Point3 p1, Color& color, Color& trans,
             bool isBG) override;

 private:
  void StartCapture(const RenderGlobalContext* context);

  bool firstCall_ = true;
  int width_ = 0, height_ = 0;
  std::vector<float> depth_;
  const RenderGlobalContext* context_ = nullptr;
  IPoint2 previous_;
};

}  // namespace emberveil
