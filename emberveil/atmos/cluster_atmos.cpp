/*
 * Lets the renderer see the clusters one ray segment at a time. RenderBegin builds the scene from
 * the render switches, Update turns it into a View of one instant, and Shade has that View add its
 * particles to the colour and multiplies what they let through into the transparency. Without a
 * switch block, particles or memory the view stays null, and segments pass unchanged. RenderEnd
 * drops all of it.
 */
#include "emberveil/atmos/cluster_atmos.h"

#include <new>

#include "emberveil/shading/cluster_scene.h"
#include "emberveil/shading/ray_shader.h"
#include "host/sdk/interface.h"

namespace emberveil {
namespace {

// From the world to the active viewport's camera, without the camera node's scale.
Matrix3 CameraMatrix(TimeValue t) {
  const ViewExp& viewport = GetCOREInterface()->GetActiveViewport();
  const INode* camera = viewport.GetViewCamera();
  if (!camera) return viewport.GetAffineTM();
  Matrix3 toWorld = camera->GetNodeTM(t);
  // The rows are the camera's axes. One of length 2 would make the inverse halve all distances
  // along it, so each is brought to length 1 first.
  for (int axis = 0; axis < 3; ++axis) toWorld.SetRow(axis, Normalize(toWorld.GetRow(axis)));
  return Inverse(toWorld);
}

}  // namespace

// One frame's particles, indexed for the rays from its eye.
class ClusterAtmos::View {
 public:
  explicit View(std::unique_ptr<ClusterFrame> frame)
      : frame_(std::move(frame)),
        eye_(frame_->CamToWorld().GetTrans()),
        tolerance_(kEyeTolerance * (1 + Length(eye_))),
        index_(frame_->DepthList(), eye_),
        sc_(frame_->WorldToCam(), frame_->CamToWorld()),
        shader_(*frame_, sc_) {}

  // Answers the clusters' opacity.
  float Shade(ShadeContext& sc, Point3 p0, Point3 p1, Color& color, bool isBG) {
    const Point3 from = sc.PointTo(p0, RefFrame::World);
    const Point3 way = sc.PointTo(p1, RefFrame::World) - from;
    const float length = Length(way);
    // Written as a negation so that NaN leaves here too; a zero length would divide by zero below.
    if (!(length > 0)) return 0;

    shader_.SetGlobalContext(sc.globContext);
    if (!isBG && frame_->ShadowsSurfaces() && sc.globContext) {
      const RenderInstance* surface = sc.globContext->GetRenderInstance(sc.NodeID());
      if (surface && (surface->flags & RenderInstance::kReceiveShadows)) {
        // The shadow goes on the surface's colour before the particles in front are accumulated
        // into the same variable.
        shader_.SurfaceShadow(p1, surface->lights, color);
      }
    }
    const Segment segment{.anchor = from, .dir = way / length, .end = length};
    return shader_.AccumulateRay(segment, Candidates(segment), color);
  }

 private:
  // A few roundings of a coordinate.
  static constexpr float kEyeTolerance = 1e-6f;

  // The index knows only the rays that lead straight away from the eye.
  ParticleList Candidates(const Segment& segment) const {
    const Point3 offset = segment.anchor - eye_;
    const float along = std::max(DotProd(offset, segment.dir), 0.f);
    const float allowed = tolerance_ + kEyeTolerance * along;
    // What is left of the offset after the part along the ray is the eye's distance from the line.
    // With the eye at the origin and a ray down -z, an anchor at (0, 0, -50) leaves 0 and uses the
    // index; one at (1, 0, -50) leaves 1 against about 0.00005 and gets the whole list.
    const bool fromEye = LengthSquared(offset - segment.dir * along) <= allowed * allowed;
    return fromEye ? index_.Along(segment.dir) : frame_->DepthList();
  }

  // Members are built in this order, and each later one reads earlier ones, so it must not change.
  std::unique_ptr<ClusterFrame> frame_;
  Point3 eye_;
  float tolerance_;
  RayIndex index_;
  ClusterShadeContext sc_;
  RayShader shader_;
};

ClusterAtmos::ClusterAtmos() = default;
ClusterAtmos::~ClusterAtmos() = default;

int ClusterAtmos::RenderBegin(TimeValue t, unsigned flags) try {
  RenderEnd(t);
  norvik::ParameterBlock* switches = RenderSwitchBlock();
  if (!switches) return 0;
  scene_ = std::make_unique<ClusterScene>(RenderSwitches::Read(*switches),
                                          ClusterParam::UseForAtmospheric, t, flags);
  return 1;
} catch (const std::bad_alloc&) {
  return 0;
}

int ClusterAtmos::RenderEnd(TimeValue) {
  view_.reset();
  scene_.reset();
  lastUpdate_.reset();
  return 1;
}

void ClusterAtmos::Update(TimeValue t, Interval& valid) {
  if (!scene_ || lastUpdate_ == t) return;
  // Noted before the attempt, so a frame that fails is not tried again at the same time.
  lastUpdate_ = t;
  valid = {t, t};
  view_.reset();
  try {
    auto frame = scene_->MakeFrame(t, CameraMatrix(t), /*dropBehindCamera=*/false);
    if (frame) view_ = std::make_unique<View>(std::move(frame));
  } catch (const std::bad_alloc&) {
    // An atmospheric has no way to fail a render; particles without memory are not drawn.
  }
}

void ClusterAtmos::Shade(ShadeContext& sc, Point3 p0, Point3 p1, Color& color, Color& trans,
                         bool isBG) {
  if (view_) trans *= 1 - view_->Shade(sc, p0, p1, color, isBG);
}

}  // namespace emberveil
