// The object and particle lights in files and clones, with what hangs from them and what they
// light.
#include <gtest/gtest.h>

#include "host/sdk/light.h"
#include "host/sdk/name_tab.h"
#include "tests/end_to_end/pictures.h"
#include "tests/end_to_end/real_host.h"

namespace test {
namespace {

// Two walls, left and right. An orange lamp with a flare lights only the left one and the
// cluster, and blue sparks only the right one and the cluster.
constexpr const char* kTwoWalls = R"({"size": [96, 72], "antialias": false,
  "background": [0, 0, 0], "ambient": [0, 0, 0],
  "filters": [{"class": "NVKLensIMF", "config": {"lensflareScope": 1}}],
  "atmospherics": [{"class": "Emberveil"}],
  "nodes": [
    {"name": "Camera", "class": "Camera", "position": [0, -200, 0], "target": [0, 0, 0]},
    {"name": "Left", "class": "Plane", "size": [200, 400], "rotation": [90, 0, 0],
     "position": [-100, 50, 0], "material": {"diffuse": [1, 1, 1]}},
    {"name": "Right", "class": "Plane", "size": [200, 400], "rotation": [90, 0, 0],
     "position": [100, 50, 0], "material": {"diffuse": [1, 1, 1]}},
    {"name": "Lamp", "class": "Box", "size": [6, 6, 6], "position": [0, -20, 30],
     "material": {"diffuse": [1, 0.5, 0]}},
    {"name": "Glow", "class": "ObjLight", "parent": "Lamp", "exclude": ["Right"],
     "params": {"Self Light ON": true, "Shine Angle": 170, "Multiplier": 2}},
    {"name": "Flare", "class": "Lensflare", "parent": "Glow", "params": {
     "Globals/Glow behind Objects": true, "Globals/Lens Reflections": false}},
    {"name": "Sparks", "class": "Points", "particles": [{"position": [0, -20, -30]}]},
    {"name": "Shine", "class": "ParticleLight", "parent": "Sparks", "include": ["Right", "Cluster"],
     "params": {"Use Color": true, "Color": [0, 0.5, 1], "Angle": 170}},
    {"name": "Puffs", "class": "Points", "particles": [{"position": [0, 0, -40]}]},
    {"name": "Cluster", "class": "Emberveil", "parent": "Puffs",
     "params": {"Particle Radius": 12, "Use Light-Illumination": true,
                "Use for Atmospheric": true}}]})";

TEST(LightsInFiles, KeepTheirListsAndWhatHangsFromThemWhenSavedAndLoaded) {
  RealHost host;
  host.Describe(kTwoWalls);
  const host::Bitmap picture = host.Render();
  const host::BMM_Color_64 left = PixelAt(picture, 10, 60), right = PixelAt(picture, 86, 60);
  EXPECT_GT(left.r, 4000);
  EXPECT_EQ(left.b, 0);
  EXPECT_GT(right.b, 4000);
  EXPECT_EQ(right.r, 0);

  host.Reload();
  EXPECT_EQ(DifferingShare(host.Render(), picture), 0);
  // Without its flare the picture is another.
  host.core.DeleteNode(host.NodeNamed("Flare"));
  EXPECT_GT(DifferingShare(host.Render(), picture, 1024), 0.01);
}

TEST(LightsInFiles, CloneTheirListsAndParameters) {
  RealHost host;
  host.Describe(kTwoWalls);
  for (const char* name : {"Glow", "Shine"}) {
    SCOPED_TRACE(name);
    auto& light = dynamic_cast<host::LightObject&>(*host.NodeNamed(name).GetObjectRef());
    auto* clone = host::CloneAlone(light);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetExclusionList()->names, light.GetExclusionList()->names);
    EXPECT_EQ(clone->GetExclusionList()->flags, light.GetExclusionList()->flags);
    ASSERT_NE(clone->GetReference(0), light.GetReference(0));
    ASSERT_NE(clone->GetReference(0), nullptr);
    // The clone has a list of its own.
    light.GetExclusionList()->names.clear();
    EXPECT_FALSE(clone->GetExclusionList()->names.empty());
    clone->DeleteThis();
  }
}

}  // namespace
}  // namespace test
