// The cross by which a helper or a light shows in the viewports, and the wire sphere of a range.
#pragma once

#include <array>

#include "common/namespace.h"
#include "host/sdk/node.h"

namespace common {

inline constexpr Color kMarkerColor{1, 0.9f, 0};

// At the node's origin; a selected node keeps the host's selection colour. The window is left in
// the node's object space.
void DrawMarker(TimeValue t, INode& node, ViewExp& view);
// A box that is not crossing takes the marker wherever it lies.
bool HitTestMarker(TimeValue t, INode& node, const HitRegion& region, ViewExp& view);
// Offers the node's origin as a vertex.
void SnapToMarker(TimeValue t, INode& node, SnapInfo& snap, IPoint2 cursor, ViewExp& view);
// The node's origin in the world, as a box.
Box3 MarkerBox(TimeValue t, INode& node);
inline constexpr Box3 kLocalMarkerBox{{0, 0, 0}, {0, 0, 0}};

inline constexpr int kCirclePoints = 28;

// Point k of a circle about the origin, clockwise from (0, radius).
Point2 CirclePoint(float radius, int k);

// Three circles, one after the other: in the XY, the XZ and the YZ plane.
using GizmoCircles = std::array<Point3, 3 * kCirclePoints>;

GizmoCircles MakeGizmoCircles(float radius);
// In the window's present colour and space.
void DrawGizmoCircles(GraphicsWindow& gw, float radius);
Box3 GizmoCirclesBox(float radius, const Matrix3& transform = {});

}  // namespace common
