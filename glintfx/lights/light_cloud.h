// Many small lights, arranged so that their weighted sum at a point is fast: neighbours share a
// packet, which is either skipped whole or summed in one vectorised loop.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "common/float4.h"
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

// Four lights side by side, as a sum weighs them.
struct LightLanes {
  common::Point4 position, normal;
  common::Float4 r, g, b;
  LightCone::Lanes cone;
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

  // weigh(const LightLanes&) answers the four weights. It must answer 0 for a light out of reach
  // and for one whose cone has no width, since such lights fill up the last packet.
  template <class Weigh>
  WeightedLight Sum(const LightReach& reach, Weigh weigh) const;

 private:
  static constexpr std::size_t kLanes = 16;
  using Lanes = std::array<float, kLanes>;
  // As many lanes as are weighed at once.
  static constexpr std::size_t kGroup = 4;

  struct alignas(sizeof(Lanes)) Packet {
    Lanes x, y, z, r, g, b, limit, gain, nx, ny, nz;

    LightLanes Lanes4(std::size_t first) const {
      const auto at = [first](const Lanes& lanes) { return common::Float4::Load(&lanes[first]); };
      return {.position = {at(x), at(y), at(z)},
              .normal = {at(nx), at(ny), at(nz)},
              .r = at(r),
              .g = at(g),
              .b = at(b),
              .cone = {at(limit), at(gain)}};
    }
    void Set(std::size_t i, const PointLight& light);
  };

  // Around a packet's lights.
  struct Ball {
    Point3 center;
    float radius;
  };

  // The balls of four packets side by side, so that one test weighs them all.
  struct alignas(16) BallQuad {
    std::array<float, kGroup> x{}, y{}, z{}, radius{};

    // Above 0 where a packet's ball is out of reach: where its centre lies beyond the reach's
    // range and its radius, or wholly on the far side. Each difference is above 0 just where the
    // one side of its comparison is greater than the other, infinities and NaN included.
    common::Float4 OutOf(const LightReach& reach) const {
      using common::AtLeast, common::Float4;
      const common::Point4 way =
          common::Point4{Float4::Load(x.data()), Float4::Load(y.data()), Float4::Load(z.data())} -
          reach.point;
      const Float4 r = Float4::Load(radius.data()), range = Float4(reach.range) + r;
      const Float4 beyond = LengthSquared(way) - range * range;
      const Float4 behind = -r - DotProd(way, reach.side);
      // Each NaN becomes 0 before the two meet.
      return AtLeast(AtLeast(beyond, 0.f), AtLeast(behind, 0.f));
    }
    void Set(std::size_t i, const Ball& ball) {
      x[i] = ball.center.x, y[i] = ball.center.y, z[i] = ball.center.z, radius[i] = ball.radius;
    }
  };

  void Pack(std::span<PointLight> lights);

  // The packets in reach are gathered this many at a time, on the stack, so that a sum allocates
  // nothing.
  static constexpr std::size_t kRun = 256;

  std::vector<Packet> packets_;
  // Those of packets 4q to 4q + 3 in balls_[q]. Empty packets, whose balls never reach, make up
  // the last four.
  std::vector<BallQuad> balls_;
  Box3 bounds_;
};

template <class Weigh>
WeightedLight LightCloud::Sum(const LightReach& reach, Weigh weigh) const {
  // A sum for each lane, since the compiler may not reorder one float sum. One group of lanes at a
  // time goes through a run of packets, so that its sums stay in registers; each lane still adds up
  // in the packets' order.
  alignas(16) Lanes r{}, g{}, b{}, weights{};
  std::array<const Packet*, kRun> inReach;
  static_assert(kRun % kGroup == 0);
  for (std::size_t start = 0; start < packets_.size(); start += kRun) {
    const std::size_t end = std::min(packets_.size(), start + kRun);
    std::size_t count = 0;
    for (std::size_t q = start / kGroup; q * kGroup < end; ++q) {
      alignas(16) std::array<float, kGroup> out;
      balls_[q].OutOf(reach).Store(out.data());
      const Packet* packet = packets_.data() + q * kGroup;
      for (std::size_t i = 0; i < kGroup; ++i) {
        inReach[count] = packet + i;
        count += !(out[i] > 0);
      }
    }
    for (std::size_t first = 0; count > 0 && first < kLanes; first += kGroup) {
      common::Float4 groupR = common::Float4::Load(&r[first]);
      common::Float4 groupG = common::Float4::Load(&g[first]);
      common::Float4 groupB = common::Float4::Load(&b[first]);
      common::Float4 groupWeights = common::Float4::Load(&weights[first]);
      for (std::size_t i = 0; i < count; ++i) {
        const LightLanes lights = inReach[i]->Lanes4(first);
        const common::Float4 weight = weigh(lights);
        groupR += lights.r * weight;
        groupG += lights.g * weight;
        groupB += lights.b * weight;
        groupWeights += weight;
      }
      groupR.Store(&r[first]), groupG.Store(&g[first]), groupB.Store(&b[first]);
      groupWeights.Store(&weights[first]);
    }
  }
  // Lane i adds into part i % 4, in the order of the lanes, and the parts add up in pairs.
  const auto total = [](const Lanes& sums) {
    common::Float4 parts = common::Float4(0.f) + common::Float4::Load(&sums[0]);
    for (std::size_t i = kGroup; i < kLanes; i += kGroup) parts += common::Float4::Load(&sums[i]);
    alignas(16) std::array<float, kGroup> four;
    parts.Store(four.data());
    return (four[0] + four[2]) + (four[1] + four[3]);
  };
  return {{total(r), total(g), total(b)}, total(weights)};
}

}  // namespace glintfx
