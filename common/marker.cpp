/*
 * Draws, picks and snaps to a cross at a node's origin, and builds the three circles of a wire
 * sphere. Drawing and picking share DrawCross, so what can be hit is what is seen. The circles'
 * drawing and their box both start from MakeGizmoCircles and so agree.
 */
#include "common/marker.h"

#include <cmath>

namespace common {
namespace {

constexpr double kCircleStep = 6.2831852 / kCirclePoints;
// How far from the snap plane a point still lies in it.
constexpr float kPlaneTolerance = 0.0001f;

void DrawCross(TimeValue t, INode& node, GraphicsWindow& gw) {
  gw.setTransform(node.GetObjectTM(t));
  gw.marker({}, MarkerType::X);
}

}  // namespace

void DrawMarker(TimeValue t, INode& node, ViewExp& view) {
  if (!node.Selected()) view.getGW().setColor(kMarkerColor);
  DrawCross(t, node, view.getGW());
}

bool HitTestMarker(TimeValue t, INode& node, const HitRegion& region, ViewExp& view) {
  if (region.type != HitType::Point && !region.crossing) return true;
  GraphicsWindow& gw = view.getGW();
  gw.BeginPick(region);
  DrawCross(t, node, gw);
  return gw.EndPick();
}

void SnapToMarker(TimeValue t, INode& node, SnapInfo& snap, IPoint2 cursor, ViewExp& view) {
  // The smaller number takes precedence: with a snap of priority 2 already found, a vertex
  // priority of 3 gives way. Below 1, no vertex is offered.
  if (snap.vertPriority < 1 || snap.vertPriority > snap.priority) return;
  const Point3 origin = node.GetObjectTM(t).GetTrans();
  // In the plane's own space, z is the offset from it.
  if (snap.planar && std::abs((origin * Inverse(snap.plane)).z) > kPlaneTolerance) return;

  const Point2 screen = view.WorldToScreen(origin);
  const float length = std::hypot(screen.x - cursor.x, screen.y - cursor.y);
  const int distance = TruncToInt(length);
  // The distance is truncated, so 4.9 pixels still pass a strength of 4. NaN needs its own test,
  // as no comparison on the float would catch it.
  if (std::isnan(length) || distance > snap.strength) return;
  // At equal priority only a strictly nearer point wins; a better priority wins at any distance
  // within the strength.
  if (snap.vertPriority == snap.priority && distance >= snap.bestDist) return;

  snap.priority = snap.vertPriority;
  snap.bestDist = distance;
  snap.bestWorld = origin;
  snap.bestScreen = screen;
}

Box3 MarkerBox(TimeValue t, INode& node) {
  const Point3 origin = node.GetObjectTM(t).GetTrans();
  return {origin, origin};
}

Point2 CirclePoint(float radius, int k) {
  // Point 7 of 28 is a quarter turn on, at (radius, 0).
  const double angle = k * kCircleStep;
  return {static_cast<float>(radius * std::sin(angle)),
          static_cast<float>(radius * std::cos(angle))};
}

GizmoCircles MakeGizmoCircles(float radius) {
  GizmoCircles points;
  for (int k = 0; k < kCirclePoints; ++k) {
    const auto [u, v] = CirclePoint(radius, k);
    points[k] = {u, v, 0};
    points[kCirclePoints + k] = {u, 0, v};
    points[2 * kCirclePoints + k] = {0, u, v};
  }
  return points;
}

void DrawGizmoCircles(GraphicsWindow& gw, float radius) {
  const GizmoCircles points = MakeGizmoCircles(radius);
  for (std::size_t first = 0; first < points.size(); first += kCirclePoints) {
    gw.polyline(std::span(points).subspan(first, kCirclePoints), /*closed=*/true);
  }
}

Box3 GizmoCirclesBox(float radius, const Matrix3& transform) {
  Box3 box;
  // Each point is transformed before it is boxed, which keeps the box tight around turned circles.
  for (const Point3 point : MakeGizmoCircles(radius)) box += point * transform;
  return box;
}

}  // namespace common
