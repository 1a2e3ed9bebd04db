// The slab test of a ray against an axis-aligned box.
#pragma once

#include <optional>

#include "common/namespace.h"
#include "host/sdk/math.h"

namespace common {

// Ray parameters. The entry is negative for a ray that starts inside the box.
struct RaySpan {
  float entry, exit;
};

std::optional<RaySpan> IntersectRayBox(const Ray& ray, const Box3& box);

}  // namespace common
