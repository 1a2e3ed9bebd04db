// The wires that show a cluster's near and far ranges around its emitter: spheres or slabs for the
// distance effects, cylinders for the radial ones.
#pragma once

#include <span>
#include <vector>

#include "emberveil/namespace.h"
#include "host/sdk/node.h"
#include "norvik/params/parameter_block.h"

namespace emberveil {

class RangeGizmos {
 public:
  RangeGizmos(norvik::ParameterBlock& block, TimeValue t, INode& helperNode, ViewExp& view);

  void Draw(GraphicsWindow& gw) const;
  Box3 Bounds(const Matrix3& transform) const;

 private:
  struct Wire {
    UIColor color;
    std::vector<Point3> points;
    bool closed;
  };

  void AddCylinder(UIColor color, float radius, int axis);
  void AddSlab(UIColor color, float distance);
  void AddSphere(UIColor color, float radius);

  // The emitter's object space and its box there; without an emitter, the helper's own space.
  Matrix3 toWorld_;
  Box3 emitter_{{-1000, -1000, -1000}, {1000, 1000, 1000}};
  std::vector<Wire> wires_;
};

}  // namespace emberveil
