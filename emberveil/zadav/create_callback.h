// Creates a Z-Adav by dragging out its emitter from corner to corner.
#pragma once

#include "emberveil/namespace.h"
#include "host/sdk/viewport.h"

namespace emberveil {

class ZAdavSystem;

class ZAdavCreateCallBack : public CreateMouseCallBack {
 public:
  explicit ZAdavCreateCallBack(ZAdavSystem& system) : system_(system) {}

  CreateResult proc(ViewExp& view, MouseMessage message, int point, IPoint2 cursor,
                    Matrix3& nodeTM) override;

 private:
  void SetEmitterSize(float width, float height);

  ZAdavSystem& system_;
  IPoint2 startCursor_;
  Point3 start_;
};

}  // namespace emberveil
