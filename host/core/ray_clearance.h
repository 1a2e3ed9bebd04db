// How far ahead of a ray's origin a face of a mesh must lie to be met.
#pragma once

#include "host/sdk/math.h"

namespace host {

// Far enough that a ray which starts on a face does not meet it again through rounding.
inline float RayClearance(const Ray& ray) { return 1e-4f * (1 + Length(ray.p)); }

}  // namespace host
