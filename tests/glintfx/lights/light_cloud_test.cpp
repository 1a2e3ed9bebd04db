#include "glintfx/lights/light_cloud.h"

#include <gtest/gtest.h>

namespace glintfx {
namespace {

// Lights on a line along X, one unit apart, each of colour (1, its index, 0).
std::vector<PointLight> LightsInARow(int count) {
  std::vector<PointLight> lights;
  for (int i = 0; i < count; ++i) {
    lights.push_back({.position = {static_cast<float>(i), 0, 0},
                      .color = {1, static_cast<float>(i), 0},
                      .cone = LightCone::OfLimit(0)});
  }
  return lights;
}

// Each light within the range counts 1, and the lanes that fill up a packet count nothing, so the
// sums are whole numbers that a float holds exactly, whatever their order.
WeightedLight CountInReach(const LightCloud& cloud, const LightReach& reach) {
  return cloud.Sum(reach, [&](const LightLanes& lights) {
    const common::Float4 distance = Length(lights.position - reach.point);
    return IfGreater(common::Float4(reach.range) - distance, 0.f, lights.cone.gain);
  });
}

// The counts cross a packet of sixteen, a four of packets, and a run of them that is gathered at
// once; the reaches take in all of the lights, some from either end, and none.
TEST(LightCloud, SumsEachLightInReachOnce) {
  struct Case {
    int count;
    float from, range;
  };
  for (const Case& c : {Case{1, 0, 1e30f}, Case{16, 0, 1e30f}, Case{17, 0, 1e30f},
                        Case{70, 0, 1e30f}, Case{70, -10, 30.5f}, Case{70, 80, 20.5f},
                        Case{5000, 2500, 1000.5f}, Case{5000, 0, 1e30f}, Case{40, 100, 5}}) {
    const LightCloud cloud(LightsInARow(c.count));
    const auto index = [&](float x) {
      return static_cast<int>(std::clamp(x, -1.f, static_cast<float>(c.count)));
    };
    const int first = std::max(index(std::ceil(c.from - c.range)), 0);
    const int last = std::min(index(std::floor(c.from + c.range)), c.count - 1);
    const int inReach = std::max(0, last - first + 1);
    // The sum of the indices from first to last.
    const double indices = inReach * (first + last) / 2.0;

    const WeightedLight sum = CountInReach(cloud, {.point = {c.from, 0, 0}, .range = c.range});
    EXPECT_EQ(sum.weight, inReach) << c.count << " lights from " << c.from;
    EXPECT_EQ(sum.color.r, inReach) << c.count << " lights from " << c.from;
    EXPECT_EQ(sum.color.g, indices) << c.count << " lights from " << c.from;
  }
}

// Seen from far above the row, with the reach's side pointing up, every light lies behind.
TEST(LightCloud, LeavesOutTheLightsBehindTheSide) {
  const LightCloud cloud(LightsInARow(70));
  const LightReach reach{.point = {35, 0, 100}, .side = {0, 0, 1}};
  const WeightedLight sum = cloud.Sum(reach, [](const LightLanes& lights) {
    // A light behind would count: only the side's test leaves it out.
    return lights.cone.gain;
  });
  EXPECT_EQ(sum.weight, 0);
  const WeightedLight below = CountInReach(cloud, {.point = {35, 0, -100}, .side = {0, 0, 1}});
  EXPECT_EQ(below.weight, 70);
}

}  // namespace
}  // namespace glintfx
