/*
 * Narrows a very wide span of ray parameters, axis by axis, to the part between the box's faces;
 * an empty span, or one wholly behind the origin, gives nothing.
 */
#include "common/ray_box.h"

#include <utility>

namespace common {

std::optional<RaySpan> IntersectRayBox(const Ray& ray, const Box3& box) {
  RaySpan span{-1e15f, 1e15f};
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.p[axis], direction = ray.dir[axis];
    // An origin on a face would divide 0 by 0; here it counts as inside.
    if (direction == 0) {
      if (origin < box.pmin[axis] || origin > box.pmax[axis]) return std::nullopt;
      continue;
    }
    float t1 = (box.pmin[axis] - origin) / direction;
    float t2 = (box.pmax[axis] - origin) / direction;
    if (t1 > t2) std::swap(t1, t2);
    span = {std::max(span.entry, t1), std::min(span.exit, t2)};
  }
  if (span.exit < span.entry || span.exit < 0) return std::nullopt;
  return span;
}

}  // namespace common
