#include "glintfx/lights/light_cloud.h"

#include <limits>

namespace glintfx {
namespace {

Box3 BoxAround(std::span<const PointLight> lights) {
  Box3 box;
  for (const PointLight& light : lights) box += light.position;
  return box;
}

int LongestAxis(const Box3& box) {
  const Point3 size = box.pmax - box.pmin;
  return size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
}

}  // namespace

LightCloud::LightCloud(std::vector<PointLight> lights) {
  std::erase_if(lights, [](const PointLight& light) { return !IsFinite(light.position); });
  bounds_ = BoxAround(lights);
  packets_.reserve((lights.size() + kLanes * kGroup - 1) / (kLanes * kGroup) * kGroup);
  if (!lights.empty()) Pack(lights);
  // An empty packet adds nothing to a sum even where it is weighed.
  constexpr Ball kNowhere{{}, -std::numeric_limits<float>::infinity()};
  while (packets_.size() % kGroup != 0) {
    balls_.back().Set(packets_.size() % kGroup, kNowhere);
    packets_.emplace_back();
  }
}

void LightCloud::Packet::Set(std::size_t i, const PointLight& light) {
  const Color color = Bounded(light.color);
  x[i] = light.position.x, y[i] = light.position.y, z[i] = light.position.z;
  r[i] = color.r, g[i] = color.g, b[i] = color.b;
  limit[i] = light.cone.limit, gain[i] = light.cone.gain;
  nx[i] = light.normal.x, ny[i] = light.normal.y, nz[i] = light.normal.z;
}

// Halves the lights along their longest side until they fit a packet.
void LightCloud::Pack(std::span<PointLight> lights) {
  const Box3 box = BoxAround(lights);
  if (lights.size() <= kLanes) {
    Packet& packet = packets_.emplace_back();
    for (std::size_t i = 0; i < lights.size(); ++i) packet.Set(i, lights[i]);
    const std::size_t index = packets_.size() - 1;
    if (index % kGroup == 0) balls_.emplace_back();
    balls_.back().Set(index % kGroup, {box.Center(), Length(box.pmax - box.pmin) / 2});
    return;
  }
  // The first half is of whole packets, so only the very last is not full.
  const std::size_t half = (lights.size() + kLanes - 1) / kLanes / 2 * kLanes;
  std::ranges::nth_element(
      lights, lights.begin() + half, {},
      [axis = LongestAxis(box)](const PointLight& light) { return light.position[axis]; });
  Pack(lights.first(half));
  Pack(lights.subspan(half));
}

}  // namespace glintfx
