/*
 * Builds the wires that show a helper's near and far ranges in the viewport. The constructor reads
 * the switches and collects coloured polylines around the emitter's box, as cylinders for the
 * radial range and spheres or slabs for the distance range. Draw and Bounds then just walk that
 * list, so both reflect the time given to the constructor.
 */
#include "emberveil/cluster/range_gizmos.h"

#include "common/marker.h"
#include "emberveil/cluster/cluster_reader.h"

namespace emberveil {
namespace {

using common::kCirclePoints;

// A short line from each cylinder's first point, by axis.
constexpr Point3 kMarks[] = {{15, 0, 0}, {0, 0, 15}, {0, 15, 0}};

std::vector<Point3> GizmoCircle(float radius, float height, int axis) {
  std::vector<Point3> points;
  for (int k = 0; k < kCirclePoints; ++k) {
    const auto [u, v] = common::CirclePoint(radius, k);
    // The height goes to the coordinate of the axis and the circle fills the other two: axis 1
    // gives (u, height, v).
    const Point3 byAxis[] = {{height, u, v}, {u, height, v}, {u, v, height}};
    points.push_back(byAxis[axis]);
  }
  return points;
}

std::vector<Point3> Rectangle(const Box3& box, float z) {
  const Point3 low = box.pmin, high = box.pmax;
  return {{low.x, low.y, z}, {high.x, low.y, z}, {high.x, high.y, z}, {low.x, high.y, z}};
}

}  // namespace

RangeGizmos::RangeGizmos(norvik::ParameterBlock& block, TimeValue t, INode& helperNode,
                         ViewExp& view)
    : toWorld_(helperNode.GetObjectTM(t)) {
  using enum ClusterParam;
  const ClusterReader read(block, t);
  // With both effects off there are no wires, so nothing is drawn and the bounds stay empty.
  if (!read.Switch(UseRadialEffects) && !read.Switch(UseDistanceEffects)) return;

  if (INode* parent = helperNode.GetParentNode(); parent && parent->GetObjectRef()) {
    // The ranges belong to the particle system, so they follow the parent's transform and box
    // instead of the helper's.
    toWorld_ = parent->GetObjectTM(t);
    emitter_ = parent->GetObjectRef()->GetLocalBoundBox(t, *parent, view);
    // An emitter without extent becomes a point at its origin, which gives the shapes below usable
    // corners.
    if (emitter_.IsEmpty()) emitter_ = {{}, {}};
  }
  if (read.Switch(UseRadialEffects)) {
    AddCylinder(UIColor::RadialNear, read.Number(NearRadial), read.Choice(RadialAxis));
    AddCylinder(UIColor::RadialFar, read.Number(FarRadial), read.Choice(RadialAxis));
  }
  if (read.Switch(UseDistanceEffects)) {
    // Chosen once, so that the near and far ranges have the same shape.
    const auto add = read.Switch(UseEmitterPlane) ? &RangeGizmos::AddSlab : &RangeGizmos::AddSphere;
    (this->*add)(UIColor::RangeNear, read.Number(NearDistance));
    (this->*add)(UIColor::RangeFar, read.Number(FarDistance));
  }
}

void RangeGizmos::AddCylinder(UIColor color, float radius, int axis) {
  const float high = emitter_.pmax[axis], low = emitter_.pmin[axis];
  const std::vector<Point3> top = GizmoCircle(radius, high, axis);
  wires_.push_back({color, {top[0], top[0] + kMarks[axis]}, false});
  wires_.push_back({color, top, true});
  // The upright lines stand a quarter of the circle apart.
  for (int k = 0; k < kCirclePoints; k += kCirclePoints / 4) {
    Point3 foot = top[k];
    foot[axis] -= std::abs(high) + std::abs(low);
    wires_.push_back({color, {top[k], foot}, false});
  }
  wires_.push_back({color, GizmoCircle(radius, low, axis), true});
}

void RangeGizmos::AddSlab(UIColor color, float distance) {
  // The emitter's box gives the x and y extent alone. A distance of 20 puts the rectangles at z =
  // 20 and z = -20.
  const auto above = Rectangle(emitter_, distance), below = Rectangle(emitter_, -distance);
  wires_.push_back({color, above, true});
  wires_.push_back({color, below, true});
  for (std::size_t i = 0; i < above.size(); ++i) {
    // Both rectangles list their corners in the same order, so equal indices lie above each other.
    wires_.push_back({color, {above[i], below[i]}, false});
  }
}

void RangeGizmos::AddSphere(UIColor color, float radius) {
  const common::GizmoCircles points = common::MakeGizmoCircles(radius);
  // The circles lie one after another in a single array, and each run of kCirclePoints becomes a
  // closed wire of its own.
  for (auto first = points.begin(); first != points.end(); first += kCirclePoints) {
    wires_.push_back({color, {first, first + kCirclePoints}, true});
  }
}

void RangeGizmos::Draw(GraphicsWindow& gw) const {
  gw.setTransform(toWorld_);
  for (const Wire& wire : wires_) {
    gw.setColor(GetUIColor(wire.color));
    gw.polyline(wire.points, wire.closed);
  }
}

Box3 RangeGizmos::Bounds(const Matrix3& transform) const {
  Box3 box;
  for (const Wire& wire : wires_) {
    for (const Point3 point : wire.points) box += point * transform;
  }
  return box;
}

}  // namespace emberveil
