/*
 * Turns the scene's shown nodes into clipped screen lines, and answers picking and snapping with
 * the same camera maths. A node's object draws through the private GraphicsWindow side:
 * setTransform stores the view matrix and focal length, and marker and polyline project with them
 * and pass their strokes to Emit. Emit collects lines for Draw or, between BeginPick and EndPick,
 * measures them against the pick region. The colour, the transform and the pick state are shared
 * members, so one drawing or picking pass has to end before another starts.
 */
#include "host/core/camera_viewport.h"

#include <limits>
#include <utility>

#include "host/core/core.h"
#include "host/sdk/particles.h"

namespace host {
namespace {

constexpr float kNearPlane = -0.01f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kMarkerArm = 4;  // Pixels.
// How far ahead a point lies when the cursor is above the construction plane's horizon.
constexpr float kSkyDistance = 300;

// Cuts the segment to the box; false when none of it is inside.
bool Clip(Point2& a, Point2& b, Point2 low, Point2 high) {
  // A position u on the segment runs from 0 at a to 1 at b, and each side of the box raises enter
  // or lowers leave. From x = -10 to 30 in a box from 0 to 20, enter becomes -10 / -40 = 0.25 and
  // leave 30 / 40 = 0.75.
  const double x = a.x, y = a.y, dx = b.x - x, dy = b.y - y;
  // The sum is infinite or NaN as soon as either difference is, so one test refuses every such
  // segment.
  if (!std::isfinite(dx + dy)) return false;
  double enter = 0, leave = 1;
  const std::pair<double, double> sides[] = {
      {-dx, x - low.x}, {dx, high.x - x}, {-dy, y - low.y}, {dy, high.y - y}};
  for (const auto& [outward, room] : sides) {
    // A segment parallel to this side never crosses it, so it is either wholly outside or not
    // limited by it.
    if (outward == 0 && room < 0) return false;
    if (outward < 0) enter = std::max(enter, room / outward);
    if (outward > 0) leave = std::min(leave, room / outward);
  }
  if (enter > leave) return false;
  const auto at = [&](double u) {
    // Rounding back to float can land just past an edge, hence the clamp.
    return Point2{std::clamp(static_cast<float>(x + dx * u), low.x, high.x),
                  std::clamp(static_cast<float>(y + dy * u), low.y, high.y)};
  };
  a = at(enter);
  b = at(leave);
  return true;
}

Point2 ToPoint2(IPoint2 p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

float DistanceToSegment(Point2 p, Point2 a, Point2 b) {
  const Point2 along = b - a, to = p - a;
  const float length2 = along.x * along.x + along.y * along.y;
  // The clamp keeps the nearest point on the segment instead of its endless line. A segment of no
  // length is treated as the point a.
  const float u =
      length2 > 0 ? std::clamp((to.x * along.x + to.y * along.y) / length2, 0.f, 1.f) : 0;
  return std::hypot(to.x - u * along.x, to.y - u * along.y);
}

std::vector<Node*> ShownNodes(Core& core) {
  std::vector<Node*> nodes = core.GetScene().Root().Descendants();
  // Callers use the object reference without testing it, so nodes that have none must go here.
  std::erase_if(nodes, [](const Node* node) { return node->IsHidden() || !node->GetObjectRef(); });
  return nodes;
}

}  // namespace

Color GetUIColor(UIColor which) {
  switch (which) {
    case UIColor::RadialNear:
      return {0.55f, 0.8f, 1};
    case UIColor::RadialFar:
      return {0.2f, 0.4f, 0.75f};
    case UIColor::RangeNear:
      return {0.9f, 0.8f, 0.6f};
    case UIColor::RangeFar:
      return {0.6f, 0.45f, 0.25f};
  }
  return kWhite;
}

void CameraViewport::SetWindow(desktop::WindowHandle window, int width, int height) {
  window_ = window;
  // A width of zero would make the focal length zero and collapse every projection.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

INode* CameraViewport::GetViewCamera() const { return core_.GetScene().ViewCamera(); }

Matrix3 CameraViewport::GetAffineTM() const {
  const INode* camera = GetViewCamera();
  if (!camera) return Inverse(LookAtMatrix({-80, -220, 110}, {}));
  Matrix3 toWorld = camera->GetNodeTM(core_.GetTime());
  // Drops any scale of the camera node, so that depths in view space stay in world units.
  for (int i = 0; i < 3; ++i) toWorld.SetRow(i, Normalize(toWorld.GetRow(i)));
  return Inverse(toWorld);
}

float CameraViewport::FocalLength() const {
  const INode* camera = GetViewCamera();
  const float fov =
      camera ? static_cast<CameraObject*>(camera->GetObjectRef())->GetFOV(core_.GetTime())
             : DegToRad(45);
  // The field of view spans the width. At 640 pixels and 45 degrees this is 320 / tan(22.5°),
  // about 772.5.
  return static_cast<float>(width_) / 2 / std::tan(fov / 2);
}

Point2 CameraViewport::Project(Point3 inView, float focalLength) const {
  // The view looks along -Z with Y up, while pixels count downwards. Callers must have z below
  // zero. With a focal length of 772.5 in 640 x 480, the point (1, 1, -10) lands at (397.25,
  // 162.75).
  return {static_cast<float>(width_) / 2 + focalLength * inView.x / -inView.z,
          static_cast<float>(height_) / 2 - focalLength * inView.y / -inView.z};
}

Point2 CameraViewport::WorldToScreen(Point3 p) const {
  const Point3 inView = p * GetAffineTM();
  // What is behind the eye is far from every cursor.
  return inView.z <= kNearPlane ? Project(inView, FocalLength()) : Point2{-1e6f, -1e6f};
}

Ray CameraViewport::CursorRay(IPoint2 cursor) const {
  const Matrix3 toWorld = Inverse(GetAffineTM());
  const Point2 p = ToPoint2(cursor);
  // Undoes Project at a depth of one focal length, where pixel offsets from the centre equal view
  // units.
  const Point3 inView{p.x - static_cast<float>(width_) / 2, static_cast<float>(height_) / 2 - p.y,
                      -FocalLength()};
  return {toWorld.GetTrans(), Normalize(VectorTransform(toWorld, inView))};
}

std::vector<ViewLine> CameraViewport::Draw() {
  lines_.clear();
  for (Node* node : ShownNodes(core_)) {
    // Dimming keeps even a white wire apart from the white of the selection.
    setColor(node->Selected() ? kSelectionColor : node->wireColor * 0.6f);
    node->GetObjectRef()->Display(core_.GetTime(), *node, *this);
  }
  return std::exchange(lines_, {});
}

INode* CameraViewport::Pick(IPoint2 cursor) {
  INode* best = nullptr;
  float bestDistance = kInfinity;
  for (Node* node : ShownNodes(core_)) {
    // An object that reports a hit without using BeginPick keeps this zero, and so counts as lying
    // right at the cursor.
    hitDistance_ = 0;
    const HitRegion region{HitType::Point, false, cursor, cursor};
    if (node->GetObjectRef()->HitTest(core_.GetTime(), *node, region, *this) &&
        hitDistance_ < bestDistance) {
      best = node;
      bestDistance = hitDistance_;
    }
  }
  return best ? best : PickSurface(cursor);
}

INode* CameraViewport::PickSurface(IPoint2 cursor) const {
  const Ray ray = CursorRay(cursor);
  INode* nearest = nullptr;
  float nearestDistance = kInfinity;
  for (Node* node : ShownNodes(core_)) {
    auto* geometry = dynamic_cast<GeomObject*>(node->GetObjectRef());
    if (!geometry) continue;
    const TimeValue t = core_.GetTime();
    SimpleParticle* particles = GetParticleInterface(geometry);
    // A particle system is picked by its emitter, not by its particles.
    const Mesh mesh =
        particles ? particles->BuildEmitter(t) : geometry->GetRenderMesh(t, *node, {});
    const Matrix3 toObject = Inverse(node->GetObjectTM(t));
    // The direction is not normalized again in object space, so that distances measured in its
    // length can be compared between nodes of different scale.
    const auto distance = mesh.IntersectRay({ray.p * toObject, VectorTransform(toObject, ray.dir)});
    if (distance && *distance < nearestDistance) {
      nearest = node;
      nearestDistance = *distance;
    }
  }
  return nearest;
}

// The plane passes through the origin. It is the ground, unless the eye stands on that; then it
// faces the view.
Point3 CameraViewport::ConstructionNormal() const {
  const Matrix3 toWorld = Inverse(GetAffineTM());
  const Point3 eye = toWorld.GetTrans();
  return std::abs(eye.z) > 0.01f * Length(eye) ? Point3{0, 0, 1} : toWorld.GetRow(2);
}

bool CameraViewport::IsConstructionPlaneEdgeOn() const {
  // Zero means that the eye lies in the plane itself. That cannot happen with the ground, which is
  // chosen only when the eye is clearly off it, but does when the eye is at the origin.
  return DotProd(Inverse(GetAffineTM()).GetTrans(), ConstructionNormal()) == 0;
}

std::optional<Point3> CameraViewport::ObjectSnap(IPoint2 cursor) {
  SnapInfo snap;
  for (Node* node : ShownNodes(core_)) {
    node->GetObjectRef()->Snap(core_.GetTime(), *node, snap, cursor, *this);
  }
  // A priority still at its default means that no object has offered a point.
  return snap.priority != SnapInfo().priority ? std::optional(snap.bestWorld) : std::nullopt;
}

Point3 CameraViewport::SnapPoint(IPoint2 cursor) {
  snapMark_.reset();
  if (const auto offered = ObjectSnap(cursor)) return *offered;
  const Ray ray = CursorRay(cursor);
  const Point3 normal = ConstructionNormal();
  // Solves for the point of the ray on the plane. From a height of 110 with a direction whose z is
  // -0.5, the distance is 220. A ray parallel to the plane gives infinity or NaN, and a plane
  // behind the eye a negative number; these fall back to kSkyDistance.
  const float distance = -DotProd(ray.p, normal) / DotProd(ray.dir, normal);
  return ray.p + ray.dir * (distance > 0 && std::isfinite(distance) ? distance : kSkyDistance);
}

void CameraViewport::SnapPreview(IPoint2 cursor) {
  const auto offered = ObjectSnap(cursor);
  snapMark_ = offered ? std::optional(WorldToScreen(*offered)) : std::nullopt;
}

void CameraViewport::setTransform(const Matrix3& toWorld) {
  // Must precede marker and polyline, which reuse these two values for every point instead of
  // asking the camera again.
  toView_ = toWorld * GetAffineTM();
  focalLength_ = FocalLength();
}

void CameraViewport::marker(Point3 at, MarkerType type) {
  const Point3 inView = at * toView_;
  // Written as a negation so that a NaN depth is refused too.
  if (!(inView.z <= kNearPlane)) return;
  const Point2 p = Project(inView, focalLength_);
  const float arm = type == MarkerType::Point ? 0.5f : kMarkerArm;
  // With a slant equal to the arm the two strokes become diagonals and form an X; with zero they
  // form an upright cross.
  const float slant = type == MarkerType::X ? arm : 0;
  Emit({p.x - arm, p.y - slant}, {p.x + arm, p.y + slant});
  Emit({p.x + slant, p.y - arm}, {p.x - slant, p.y + arm});
}

void CameraViewport::polyline(std::span<const Point3> points, bool closed) {
  for (std::size_t i = 1; i < points.size(); ++i) DrawSegment(points[i - 1], points[i]);
  // Closing a line of two points would only draw it a second time.
  if (closed && points.size() > 2) DrawSegment(points.back(), points.front());
}

void CameraViewport::DrawSegment(Point3 a, Point3 b) {
  a = a * toView_;
  b = b * toView_;
  // Puts the end farther from the eye in a, so that only b can need cutting at the near plane.
  if (a.z > b.z) std::swap(a, b);
  if (!(a.z <= kNearPlane)) return;
  if (b.z > kNearPlane) {
    // From z = -1.01 to 0.99 the factor is 1 / 2, so b moves to the middle.
    b = a + (b - a) * ((kNearPlane - a.z) / (b.z - a.z));
    // Set exactly, because rounding could leave a depth too close to zero to divide by.
    b.z = kNearPlane;
  }
  Emit(Project(a, focalLength_), Project(b, focalLength_));
}

void CameraViewport::Emit(Point2 a, Point2 b) {
  if (!pickRegion_) {
    if (Clip(a, b, {}, ToPoint2({width_, height_}))) lines_.push_back({a, b, color_});
    return;
  }
  const HitRegion& region = *pickRegion_;
  const bool isPoint = region.type == HitType::Point;
  const IPoint2 from = region.from, to = isPoint ? from : region.to;
  // A point region becomes a square around the cursor: at (100, 50) with an epsilon of 3 it spans
  // 97 to 103 and 47 to 53. The min and max below let a rectangle be dragged in any direction.
  const int margin = isPoint ? region.epsilon : 0;
  if (Clip(a, b, ToPoint2({std::min(from.x, to.x) - margin, std::min(from.y, to.y) - margin}),
           ToPoint2({std::max(from.x, to.x) + margin, std::max(from.y, to.y) + margin}))) {
    hit_ = true;
    hitDistance_ = std::min(hitDistance_, DistanceToSegment(ToPoint2(from), a, b));
  }
}

void CameraViewport::BeginPick(const HitRegion& region) {
  pickRegion_ = region;
  hit_ = false;
  hitDistance_ = kInfinity;
}

bool CameraViewport::EndPick() {
  // Returns Emit to collecting lines. The hit distance is left in place, since Pick reads it after
  // HitTest has returned.
  pickRegion_.reset();
  return hit_;
}

}  // namespace host
