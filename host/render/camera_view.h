// The camera during one field, and the picture's record of it.
#pragma once

#include "host/sdk/bitmap.h"
#include "host/sdk/node.h"
#include "host/sdk/renderer.h"

namespace host {

// Whatever the camera's node and lens hold, the matrices are invertible and the numbers finite.
RenderInfo DescribeFrame(const INode& cameraNode, const CameraObject& camera, TimeValue t,
                         Fields fields, const Bitmap& bitmap);

struct CameraView {
  CameraView(const RenderInfo& frame, int field, const CameraObject& camera);

  // In camera space, and with a z of -1, so that a hit's t is its depth.
  Point3 DirectionTo(Point2 screen) const {
    return {(screen.x - info.xc) * perPixel.x, (info.yc - screen.y) * perPixel.y, -1};
  }

  RenderInfo info;
  Point2 perPixel;
  TimeValue time;
  Matrix3 worldToCam, camToWorld;
  float nearRange, farRange;
};

}  // namespace host
