// The object and particle lights, asked for light by the workers of the cluster filter.
#include <gtest/gtest.h>

#include "desktop/system.h"
#include "tests/end_to_end/cluster_scene.h"
#include "tests/end_to_end/pictures.h"
#include "tests/end_to_end/real_host.h"

namespace test {
namespace {

class ThreadsOfTheClusterFilter : public testing::Test {
 protected:
  ~ThreadsOfTheClusterFilter() override { desktop::SetProcessorCount(0); }

  RealHost host;
};

// The first request of a frame shades the samples of every object light under one lock, which the
// shading itself asks for again on the same thread.
TEST_F(ThreadsOfTheClusterFilter, ShareTheObjectAndParticleLights) {
  const std::string lights = R"(,
      {"name": "Lamp", "class": "Plane", "size": [30, 30], "rotation": [-90, 0, 0],
       "position": [-20, -70, 20], "material": {"diffuse": [1, 0.6, 0.2]}},
      {"name": "Glow", "class": "ObjLight", "parent": "Lamp", "params": {"U Lights": 3,
       "V Lights": 3, "Iteration": 2, "Use Reflection": true, "Multiplier": 4,
       "Cast Shadows": true, "Shadow Type": 0}},
      {"name": "Other Lamp", "class": "Box", "size": [10, 10, 10], "position": [40, -40, -30],
       "material": {"diffuse": [0.2, 0.5, 1]}},
      {"name": "Other Glow", "class": "ObjLight", "parent": "Other Lamp", "params": {
       "Use Reflection": true, "Multiplier": 4, "Cast Shadows": true}},
      {"name": "Sparks", "class": "Points", "particles": [{"position": [0, -60, -10]},
       {"position": [25, -50, 15]}]},
      {"name": "Shine", "class": "ParticleLight", "parent": "Sparks", "params": {
       "Multiplier": 3, "Angle": 160, "Color Random on": true}})";
  ClusterScene scene{.params = R"(, "Use Light-Illumination": true, "Illumination-Mode": 1)",
                     .nodes = lights,
                     .settings = R"(, "atmospherics": [{"class": "VolumeLight", "samples": 20}])"};
  ClusterScene unlit = scene;
  unlit.params.clear();
  host.Describe(unlit.ForFilter());
  const host::Bitmap ball = host.Render();

  host.Describe(scene.ForFilter());
  desktop::SetProcessorCount(1);
  const host::Bitmap alone = host.Render();
  EXPECT_GT(DifferingShare(alone, ball, 512), 0.02);
  for (const int threads : {3, 16}) {
    desktop::SetProcessorCount(threads);
    EXPECT_EQ(DifferingShare(host.Render(), alone), 0) << threads;
  }
}

// Each worker shadows the surfaces of its own rows, and all of them read one table of the surfaces
// that take shadows.
TEST_F(ThreadsOfTheClusterFilter, ShadowTheSceneAsOneThreadDoes) {
  ClusterScene scene{
      .particles = R"({"position": [0, -30, 40]}, {"position": [12, -40, 30]})",
      .params = R"(, "Cast Shadows": true, "Shadow Color Filter": true)",
      .nodes = R"(, {"name": "Wall", "class": "Plane", "size": [500, 400], "rotation": [90, 0, 0],
                     "material": {"diffuse": [1, 1, 1]}},
                   {"name": "Lamp", "class": "Omni", "position": [0, -300, 400], "shadows": true})"};
  ClusterScene unshadowed = scene;
  unshadowed.params.clear();
  host.Describe(unshadowed.ForFilter());
  const host::Bitmap lit = host.Render();

  host.Describe(scene.ForFilter());
  desktop::SetProcessorCount(1);
  const host::Bitmap alone = host.Render();
  EXPECT_GT(DifferingShare(alone, lit, 512), 0.02);
  for (const int threads : {3, 16}) {
    desktop::SetProcessorCount(threads);
    EXPECT_EQ(DifferingShare(host.Render(), alone), 0) << threads;
  }
}

}  // namespace
}  // namespace test
