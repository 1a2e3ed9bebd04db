// Many small lights, arranged so that their weighted sum at a point is fast: neighbours share a
// packet, which is either skipped whole or summed in one vectorised loop.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "glintfx/lights/light_math.h"

namespace glintfx {

struct PointLight {
  Point3 position;
  Color color;
  LightCone cone;
  Point3 normal;  // Of a light that lies on a surface.
};

// The part of space whose lights can count at a point.
struct LightReach {
  Point3 point;
  float range = RangeFade::kEndless;
  // When this unit vector is given, only lights on its side of the point.
  Point3 side;
};

struct WeightedLight {
  Color color;
  float weight = 0;
};

class LightCloud {
 public:
  LightCloud() = default;
  // Lights whose position is not finite are left out.
  explicit LightCloud(std::vector<PointLight> lights);

  // Around all the lights.
  const Box3& Bounds() const { return bounds_; }

  // weigh(const PointLight&) must be free of branches and calls. It must answer 0 for a light out
  // of reach and for one whose cone has no width, since such lights fill up the last packet.
  template <class Weigh>
  WeightedLight Sum(const LightReach& reach, Weigh weigh) const;

 private:
  static constexpr std::size_t kLanes = 16;
  using Lanes = std::array<float, kLanes>;

  struct alignas(sizeof(Lanes)) Packet {
    Lanes x, y, z, r, g, b, limit, gain, nx, ny, nz;

    PointLight operator[](std::size_t i) const {
      return {{x[i], y[i], z[i]}, {r[i], g[i], b[i]}, {limit[i], gain[i]}, {nx[i], ny[i], nz[i]}};
    }
    void Set(std::size_t i, const PointLight& light);
  };

  // Around a packet's lights.
  struct Ball {
    Point3 center;
    float radius;

    bool IsOutOf(const LightReach& reach) const {
      const Point3 way = center - reach.point;
      const float range = reach.range + radius;
      return LengthSquared(way) > range * range || DotProd(way, reach.side) < -radius;
    }
  };

  void Pack(std::span<PointLight> lights);

  std::vector<Packet> packets_;
  std::vector<Ball> balls_;
  Box3 bounds_;
};

template <class Weigh>
WeightedLight LightCloud::Sum(const LightReach& reach, Weigh weigh) const {
  // A sum for each lane, since the compiler may not reorder one float sum.
  Lanes r{}, g{}, b{}, weights{};
  for (std::size_t p = 0; p < packets_.size(); ++p) {
    if (balls_[p].IsOutOf(reach)) continue;
    const Packet& packet = packets_[p];
#pragma GCC unroll 4
    for (std::size_t i = 0; i < kLanes; ++i) {
      const float weight = weigh(packet[i]);
      r[i] += packet.r[i] * weight;
      g[i] += packet.g[i] * weight;
      b[i] += packet.b[i] * weight;
      weights[i] += weight;
    }
  }
  const auto total = [](const Lanes& sums) {
    std::array<float, 4> four{};
    for (std::size_t i = 0; i < kLanes; ++i) four[i % 4] += sums[i];
    return (four[0] + four[2]) + (four[1] + four[3]);
  };
  return {{total(r), total(g), total(b)}, total(weights)};
}

}  // namespace glintfx
