#include "emberveil/shading/ray_shader.h"

#include <gtest/gtest.h>

#include <random>

#include "host/core/core.h"
#include "host/core/objects.h"
#include "host/render/lights.h"

namespace emberveil {
namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

// A gradient that runs straight from one value at the centre to another at the rim.
template <class Value>
RampTable<Value> Ramp(Value centre, Value rim) {
  norvik::GradientList<Value> keys;
  keys.keys = {{{.position = 0, .id = 1}, centre}, {{.position = 1, .id = 2}, rim}};
  return {keys, {}};
}

// A white light that shines on every point and stops at the clusters.
class ShadowingLight final : public ObjLightDesc {
 public:
  explicit ShadowingLight(Point3 position) : ObjLightDesc(nullptr) {
    ls.shadow = true;
    lightPos = position;
  }

  bool Illuminate(ShadeContext&, Point3, Illumination& out) override {
    out.color = kWhite;
    return true;
  }
};

// Particles of one or more clusters, in a world that is also the camera's space.
class Clusters : public testing::Test {
 protected:
  ClusterEntry& AddEntry(Color color, float alpha) {
    return entries.emplace_back(ClusterEntry{.systemNode = system,
                                             .lights = ShadeLightList(Matrix3(), *system),
                                             .visibility = 1,
                                             .colors = Ramp(color, color),
                                             .alphas = Ramp(alpha, alpha),
                                             .testIntersection = false,
                                             .castShadows = false,
                                             .selfShadows = false,
                                             .shadowColorFilter = false,
                                             .shadowTransmit = 1});
  }
  void AddParticle(Point3 position, float radius, const ClusterEntry& entry) {
    particles.push_back({.position = position, .radius = radius, .entry = &entry});
  }
  // Takes the entries and the particles.
  ClusterFrame MakeFrame() { return {std::move(entries), std::move(particles), Matrix3()}; }

  Core core;
  const Node* system = core.AddNode(new PointsObject, "Puffs");
  std::deque<ClusterEntry> entries;
  std::vector<ClusterParticle> particles;
};

using HitBatchTest = Clusters;

// A ball of radius 10 at the origin, fading from opaque at its centre to clear at its rim, and rays
// toward -y that pass it this far off its centre.
TEST_F(HitBatchTest, FindsWhereARayEntersAndHowFarItRuns) {
  const ClusterEntry& entry = AddEntry(kRed, 1);
  entries.back().alphas = Ramp(1.f, 0.f);
  AddParticle({}, 10, entry);
  const struct {
    float offCentre, start, end;
    bool hits;
    float entry, chord, rim, weight;
  } kCases[] = {
      {0, 0, 1e30f, true, 90, 20, 0, 1},
      {6, 0, 1e30f, true, 92, 16, 0.6f, 1},
      {9.5f, 0, 1e30f, true, 100 - std::sqrt(9.75f), 2 * std::sqrt(9.75f), 0.95f, 0.5f},
      {0, 0, 100, true, 90, 20, 0, 0.5f},    // Ends at the centre.
      {0, 100, 1e30f, true, 100, 10, 0, 1},  // Starts there.
      {10, 0, 1e30f, false},                 // Touches it.
      {0, 0, 89, false},
      {0, 111, 1e30f, false},
  };
  HitBatch batch;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.offCentre);
    const Segment ray{
        .anchor = {c.offCentre, 100, 0}, .dir = {0, -1, 0}, .start = c.start, .end = c.end};
    batch.Clear();
    const Hit* hit = batch.Add(particles[0], ray);
    ASSERT_EQ(hit != nullptr, c.hits);
    if (!hit) continue;
    EXPECT_NEAR(hit->entry, c.entry, 1e-4f);
    EXPECT_NEAR(hit->chord, c.chord, 1e-4f);
    EXPECT_NEAR(hit->rim, c.rim, 1e-6f);
    EXPECT_NEAR(hit->weight, c.weight, 1e-6f);
    batch.Paint(/*withColor=*/true);
    EXPECT_NEAR(hit->path, 1 - c.rim, 1e-6f);
    EXPECT_NEAR(hit->Opacity(), (1 - c.rim) * c.weight, 1e-6f);
  }
}

// Twice as long along x: a ray along its length meets twice the chord, and sees it thinner.
TEST_F(HitBatchTest, StretchesAParticleAlongItsHeading) {
  const ClusterEntry& entry = AddEntry(kRed, 1);
  AddParticle({}, 10, entry);
  ClusterParticle& particle = particles[0];
  particle.turned = true;
  particle.elongation = 2;
  particle.toLocal = ScaleMatrix({0.5f, 1, 1});

  HitBatch batch;
  const Hit* along = batch.Add(particle, {.anchor = {-100, 0, 0}, .dir = {1, 0, 0}});
  ASSERT_TRUE(along);
  EXPECT_FLOAT_EQ(along->entry, 80);
  EXPECT_FLOAT_EQ(along->chord, 40);
  EXPECT_FLOAT_EQ(along->rim, 0.75f);
  const Hit* across = batch.Add(particle, {.anchor = {0, 100, 0}, .dir = {0, -1, 0}});
  ASSERT_TRUE(across);
  EXPECT_FLOAT_EQ(across->chord, 20);
  EXPECT_FLOAT_EQ(across->rim, 0);
}

// Colour by the rim, then the particle's age and distance effects.
TEST_F(HitBatchTest, PaintsByTheRimAndTheParticlesOwnEffects) {
  AddEntry(kRed, 1);
  entries.back().colors = Ramp(kRed, kBlue);
  entries.back().alphas = Ramp(1.f, 0.f);
  AddParticle({}, 10, entries.back());
  particles[0].keep = 0.5f;
  particles[0].tint = {0, 0.25f, 0};
  particles[0].alpha = 0.5f;
  particles[0].hiding = 0.5f;

  HitBatch batch;
  Hit* hit = batch.Add(particles[0], {.anchor = {6, 100, 0}, .dir = {0, -1, 0}});
  ASSERT_TRUE(hit);
  batch.Paint(/*withColor=*/true);
  EXPECT_NEAR(hit->color.r, 0.2f, 1e-6f);
  EXPECT_NEAR(hit->color.g, 0.25f, 1e-6f);
  EXPECT_NEAR(hit->color.b, 0.3f, 1e-6f);
  EXPECT_NEAR(hit->path, 0.2f, 1e-6f);
  // Half of what lies behind shows, less half of the particle's opacity.
  const Color over = hit->Over(kWhite, 0.4f);
  EXPECT_NEAR(over.r, 0.08f + 0.8f, 1e-6f);
  EXPECT_NEAR(over.b, 0.12f + 0.8f, 1e-6f);
}

// Each of four rays taken together must find what it finds alone, to the bit.
TEST_F(HitBatchTest, MeetsFourRaysAsEachAlone) {
  AddParticle({3, -2, 1}, 10, AddEntry(kRed, 1));
  ClusterParticle& particle = particles[0];
  particle.turned = true;
  particle.toLocal = Matrix3({0.3f, 0.2f, 0}, {-0.5f, 0.8f, 0.1f}, {0, 0.1f, 1});
  std::mt19937 random;
  std::uniform_real_distribution<float> coordinate(-20, 20);
  for (int round = 0; round < 50; ++round) {
    common::Point4 anchors, dirs;
    alignas(16) float ax[4], ay[4], az[4], dx[4], dy[4], dz[4];
    for (int i = 0; i < 4; ++i) {
      ax[i] = coordinate(random), ay[i] = 100, az[i] = coordinate(random);
      const Point3 dir = Normalize({coordinate(random) * 0.01f, -1, coordinate(random) * 0.01f});
      dx[i] = dir.x, dy[i] = dir.y, dz[i] = dir.z;
    }
    using common::Float4;
    anchors = {Float4::Load(ax), Float4::Load(ay), Float4::Load(az)};
    dirs = {Float4::Load(dx), Float4::Load(dy), Float4::Load(dz)};
    const FourApproachLanes lanes(FourRayApproach::Of(particle, anchors, dirs));
    for (int i = 0; i < 4; ++i) {
      const RayApproach alone =
          RayApproach::Of(particle, {ax[i], ay[i], az[i]}, {dx[i], dy[i], dz[i]});
      const RayApproach four = lanes[i];
      EXPECT_EQ(four.origin, alone.origin);
      EXPECT_EQ(four.dir, alone.dir);
      EXPECT_EQ(four.middle, alone.middle);
      EXPECT_EQ(four.slack, alone.slack);
      EXPECT_EQ(lanes.Meets(i), alone.slack > 0);
      if (alone.slack > 0) {
        EXPECT_EQ(four.half, alone.half);
        EXPECT_EQ(four.offCentre, alone.offCentre);
      }
    }
  }
}

TEST(ShadowColorFilter, PassesWhiteThroughClearAndItsOwnColourThroughHalfOpaque) {
  constexpr Color kCloud{0.8f, 0.4f, 0.2f};
  const struct {
    float opacity;
    Color expected;
  } kCases[] = {
      {0, kWhite}, {0.25f, {1, 0.8f, 0.6f}}, {0.5f, kCloud}, {0.75f, {0.4f, 0, 0}}, {1, {0, 0, 0}},
  };
  for (const auto& [opacity, expected] : kCases) {
    const Color passed = ShadowColorFilter(kCloud, opacity);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(passed[k], expected[k], 1e-6f) << opacity;
  }
}

using RayShaderTest = Clusters;

// A red particle behind a blue one on the ray, each a quarter opaque where the ray passes.
TEST_F(RayShaderTest, CompositesFarToNearAndDarkensByThePath) {
  const ClusterEntry& far = AddEntry(kRed, 0.25f);
  ClusterEntry& near = AddEntry(kBlue, 0.25f);
  near.darkening = Darkening{.factor = std::log(2.f) / 0.5f, .brightness = 0.2f};
  AddParticle({0, 0, -200}, 10, far);
  AddParticle({0, 0, -100}, 10, near);
  const ClusterFrame frame = MakeFrame();
  PointShadeContext sc(frame.WorldToCam(), frame.CamToWorld());
  RayShader shader(frame, sc);

  Color color{0, 0.4f, 0};
  const float opacity =
      shader.AccumulateRay({.anchor = {}, .dir = {0, 0, -1}}, frame.DepthList(), color);
  EXPECT_FLOAT_EQ(opacity, 0.5f);
  // Half of the light is lost on a path of 0.5, down to the brightness.
  const float dimmed = 0.2f + 0.8f * 0.5f;
  const Color expected = (((Color{0, 0.4f, 0} * 0.75f + kRed * 0.25f) * 0.75f) + kBlue * 0.25f);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(color[k], expected[k] * dimmed, 1e-5f) << k;
}

// A lamp straight above a half-opaque particle, and the ground beneath.
TEST_F(RayShaderTest, ShadowsASurfaceByWhatStandsBeforeALight) {
  ShadowingLight lamp({0, 0, 100});
  core.AddNode(new OmniLight, "Lamp")->SetRenderData(&lamp);
  const Color cloud{0.8f, 0.4f, 0.2f};
  for (const bool tinted : {false, true}) {
    SCOPED_TRACE(tinted);
    ClusterEntry& entry = AddEntry(cloud, 0.5f);
    entry.castShadows = true;
    entry.shadowColorFilter = tinted;
    AddParticle({0, 0, 50}, 10, entry);
    const ClusterFrame frame = MakeFrame();
    ASSERT_TRUE(frame.ShadowsSurfaces());
    PointShadeContext sc(frame.WorldToCam(), frame.CamToWorld());
    RayShader shader(frame, sc);
    ObjLightDesc* const lights[] = {&lamp};

    Color ground{0.5f, 1, 1};
    ASSERT_TRUE(shader.SurfaceShadow({0, 0, 0}, lights, ground));
    const Color expected = tinted ? Color{0.5f, 1, 1} * cloud * 0.5f : Color{0.5f, 1, 1} * 0.5f;
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(ground[k], expected[k], 1e-6f) << k;

    Color aside{0.5f, 1, 1};
    EXPECT_FALSE(shader.SurfaceShadow({40, 0, 0}, lights, aside));
    EXPECT_EQ(aside, (Color{0.5f, 1, 1}));
    entries.clear();
    particles.clear();
  }
}

}  // namespace
}  // namespace emberveil
