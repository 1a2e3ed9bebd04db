#include "glintfx/lights/particle_records.h"

#include <gtest/gtest.h>

#include "glintfx/lights/particle_light_params.h"
#include "norvik/base/random.h"

namespace glintfx {
namespace {

// Every light that shines takes five numbers of the seed's sequence: three for its colour, one for
// its angle and one more. A dead or faded particle takes none, and the colour walks on from the
// light before.
TEST(ParticleRecords, DrawFiveNumbersForEachLightThatShinesAndWalkTheColourOn) {
  constexpr TimeValue kLife = 30 * 160;
  ParticleSys particles;
  particles.SetCount(4);
  particles.points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  particles.ages = {0, -1, kLife, 100};
  const ParticleLightSettings settings{.color = {0.8f, 0.4f, 0.2f},
                                       .angle = 90,
                                       .life = kLife,
                                       .colorVariation = common::Hsv{0.3f, 0.2f, 0.1f},
                                       .angleVariation = 40,
                                       .seed = kDefaultLightSeed};
  const std::vector<PointLight> lights = MakeParticleLights(particles, settings);
  ASSERT_EQ(lights.size(), 2);
  EXPECT_EQ(lights[0].position, particles.points[0]);
  EXPECT_EQ(lights[1].position, particles.points[3]);

  norvik::FlareRandom random(kDefaultLightSeed);
  common::Hsv hsv = common::RGBtoHSV(settings.color);
  for (const PointLight& light : lights) {
    float r[5];
    for (float& x : r) x = random.Rand() - 0.5f;
    hsv = {common::WrapHue(hsv.h - r[0] * 0.3f), std::clamp(hsv.s - r[1] * 0.2f, 0.f, 1.f),
           std::max(hsv.v - r[2] * 0.1f, 0.f)};
    const Color color = common::HSVtoRGB(hsv);
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(light.color[k], color[k]) << k;
    EXPECT_FLOAT_EQ(light.cone.limit, LightCone::OfAngle(90 - r[3] * 40).limit);
  }
}

}  // namespace
}  // namespace glintfx
