/*
 * Derives a frame's projection and its camera matrices for two fields, and then a view of one
 * field. DescribeFrame limits the lens values and repairs the node's matrix before inverting it.
 * CameraView copies the entries of the chosen field, 0 or 1, and stores the inverse scales that
 * DirectionTo multiplies by.
 */
#include "host/render/camera_view.h"

#include "host/render/ray_scene.h"

namespace host {
namespace {

constexpr float kMinFov = DegToRad(0.001f);
constexpr float kMaxFov = DegToRad(179.9f);
constexpr float kMaxAspect = 1e4f;
// Unit axes that span less than this volume are as good as flat.
constexpr float kMinVolume = 1e-6f;

float Within(float value, float low, float high) {
  return std::min(std::max(low, value), high);  // In this order a NaN gives low.
}

// A node's scale does not zoom its camera.
Matrix3 CameraToWorld(const Matrix3& nodeTM) {
  Matrix3 result(Normalize(nodeTM.GetRow(0)), Normalize(nodeTM.GetRow(1)),
                 Normalize(nodeTM.GetRow(2)));
  // Catches axes that are flat, and also NaN, for which the comparison is false. The default
  // matrix takes their place.
  if (!(std::abs(result.Determinant()) > kMinVolume)) result = {};
  // A position out of reach is dropped, and the default's stays.
  if (RayScene::IsInReach(nodeTM.GetTrans())) result.SetTrans(nodeTM.GetTrans());
  return result;
}

}  // namespace

RenderInfo DescribeFrame(const INode& cameraNode, const CameraObject& camera, TimeValue t,
                         Fields fields, const Bitmap& bitmap) {
  RenderInfo info;
  info.xc = bitmap.Width() / 2.f;
  info.yc = bitmap.Height() / 2.f;
  // Pixels per unit at depth 1: a width of 640 and a field of view of 90 degrees give 320 / tan 45
  // = 320, so the picture's edge lies at x = 1.
  info.kx = info.xc / std::tan(Within(camera.GetFOV(t), kMinFov, kMaxFov) / 2);
  info.ky = info.kx * Within(bitmap.Aspect(), 1 / kMaxAspect, kMaxAspect);
  info.fieldRender = fields != Fields::None;
  info.fieldOdd = fields == Fields::Odd;
  for (int field = 0; field < 2; ++field) {
    // The second field is half a frame later: with 160 ticks to a frame, t and t + 80. Without
    // fields both entries hold t.
    info.renderTime[field] = t + (info.fieldRender ? field * GetTicksPerFrame() / 2 : 0);
    info.camToWorld[field] = CameraToWorld(cameraNode.GetObjTMAfterWSM(info.renderTime[field]));
    info.worldToCam[field] = Inverse(info.camToWorld[field]);
  }
  return info;
}

// The ranges are read at the field's own time, which works because time is declared before them.
CameraView::CameraView(const RenderInfo& frame, int field, const CameraObject& camera)
    : info(frame),
      perPixel{1 / frame.kx, 1 / frame.ky},
      time(frame.renderTime[field]),
      worldToCam(frame.worldToCam[field]),
      camToWorld(frame.camToWorld[field]),
      nearRange(camera.GetNearRange(time)),
      farRange(camera.GetFarRange(time)) {}

}  // namespace host
