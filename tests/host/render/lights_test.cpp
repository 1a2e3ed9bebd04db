/*
 * Tests lights through rendered pictures and through the shadow and volume interfaces that a
 * plug-in light uses. Most tests put a floor under the stage's camera, which looks down from (0,
 * 0, 100), so pixel 20 is x = 0 and each pixel is 5 units of floor. ScriptedLight hands its
 * descriptor to a callback in the middle of a render, where the shadow generators can be made and
 * sampled. The last test needs no render and compares the ray intersector with the mesh's own
 * answers.
 */
#include <random>

#include "host/render/atmospherics.h"
#include "host/sdk/mesh_intersector.h"
#include "tests/host/render/stage.h"

namespace test {
namespace {

// A plug-in's light, which gives the test its descriptor when it is updated.
struct ScriptedLight : LightObject {
  struct Desc : ObjLightDesc {
    Desc(INode& node, ScriptedLight& owner) : ObjLightDesc(&node), light(owner) {}

    bool Update(TimeValue t, const RendContext& rc, bool shadows) override {
      // The base update has to come first, because the callbacks read lightToWorld from the
      // descriptor.
      ObjLightDesc::Update(t, rc, shadows);
      light.onUpdate(*this, rc);
      return true;
    }
    // Surfaces get nothing from this light, so whatever red a picture shows came another way.
    bool Illuminate(ShadeContext&, Point3, Illumination&) override { return false; }
    void TraverseVolume(ShadeContext&, const VolumeTraversal& walk,
                        LightRayTraversal& visitor) override {
      // Only a ray that starts at the camera's place in the world gets an answer, so a ray passed
      // in camera space would add nothing. The single step reports the whole way as half lit.
      if (walk.ray.p == Point3{0, 0, 100}) visitor.Step(0, walk.tStop, kWhite, 0.5f);
    }

    ScriptedLight& light;
  };

  bool on = true;
  std::function<void(ObjLightDesc&, const RendContext&)> onUpdate = [](auto&, auto&) {};

  Class_ID ClassID() const override { return {0x7e57, 3}; }
  bool GetUseLight() override { return on; }
  RefResult EvalLightState(TimeValue, Interval&, LightState&) override {
    return RefResult::Succeed;
  }
  std::unique_ptr<ObjLightDesc> CreateLightDesc(INode& node) override {
    return std::make_unique<Desc>(node, *this);
  }
};

using Lights = Stage;

TEST_F(Lights, ShadowsFallAwayFromAnOmniAndAlongADirectional) {
  AddFloor();
  Node* roof = AddShape<BoxObject>("Roof", {50, 0, 50}, {12, 12, 1});
  StandardLight* omni = AddLight({100, 0, 100}, true);
  Render();
  // The roof at (50, 0, 50) is halfway between the light and the origin, which is pixel 20. Pixel
  // 30 is (50, 0, 0), where the cosine is 100 / sqrt(50 * 50 + 100 * 100) = 2 / sqrt(5).
  EXPECT_EQ(Red(20, 20), 0);
  EXPECT_NEAR(Red(30, 20), 2 / std::sqrt(5.f), 1e-4);

  roof->Params().SetValue(Node::kVisibility, 0, 0.75f);
  Render();
  // A roof of visibility 0.75 lets a quarter of the light through, and the cosine at the origin is
  // sqrt(0.5).
  EXPECT_NEAR(Red(20, 20), 0.25 * std::sqrt(0.5f), 1e-4);

  *omni->GetExclusionList() = {{"Roof"}, NameTab::kAffectShadowCasting};
  Render();
  EXPECT_NEAR(Red(20, 20), std::sqrt(0.5f), 1e-4);

  *omni->GetExclusionList() = {{"Roof"}, NameTab::kInclude | NameTab::kAffectIllumination};
  AddLight<DirectionalLight>({-300, 0, 80}, true);
  Render();
  // The omni now lights the roof alone, so this is the directional light's work. Its rays run
  // straight down wherever it stands, and the roof's shadow falls on pixel 30 right below it.
  EXPECT_NEAR(Red(20, 20), 1, 1e-4);
  EXPECT_NEAR(Red(30, 20), 0.25, 1e-4);
}

TEST_F(Lights, NoSurfaceShadowsItself) {
  Settings().width = Settings().height = 120;
  Node* ground = AddShape("Ground", {3000, 0, -690}, {1e5f, 1e5f, 0});
  ground->Params().SetValue(Node::kRotation, 0, Point3{7, 11, 13});
  Node* ball = Add(new SphereObject, "Ball", {0, 0, 45});
  StandardLight* light = AddLight({300, 70, 60});

  for (Node* shown : {ground, ball}) {
    ground->hidden = shown != ground;
    ball->hidden = shown != ball;
    // Emptied for each node, so that picture 0 is the one without shadows and picture 1 the one
    // with them.
    pictures.clear();
    for (const int shadows : {0, 1}) {
      light->Params().SetValue(OmniLight::kShadows, 0, shadows);
      Render();
    }
    // Two black pictures would be equal as well, so the surface has to be lit for the comparison
    // to mean anything.
    EXPECT_GT(Red(70, 60), 0.1);
    EXPECT_TRUE(std::ranges::equal(pictures[0].Pixels(), pictures[1].Pixels())) << shown->GetName();
  }
}

TEST_F(Lights, ShadowGeneratorsLookDownTheirAxisAndThroughTheGlowingParent) {
  AddFloor();
  // It covers the top right quarter of the view from the light.
  AddShape("Roof", {50, 50, 25}, {100, 100, 0});
  Node* lamp = AddShape<BoxObject>("Lamp", {0, 0, 50}, {10, 10, 10});
  auto* light = new ScriptedLight;
  // The light sits inside the lamp's box, which would darken every sample if it cast a shadow
  // here.
  Add(light, "Glow", {})->SetParent(lamp);

  int updates = 0;
  light->onUpdate = [&](ObjLightDesc& desc, const RendContext& rc) {
    ++updates;
    const ShadowView view{.lightToWorld = desc.lightToWorld, .bias = 1, .absoluteBias = true};
    const auto map = rc.NewShadowBuffer();
    ASSERT_TRUE(map->Update(desc, rc, view, 64, 4));
    EXPECT_EQ(map->Sample(48, 16, -50, 0, 0), 0);
    // The roof is at -25 in the light's space and the bias moves its shadow to -26, so -25.9 is
    // still lit.
    EXPECT_EQ(map->Sample(48, 16, -25.9f, 0, 0), 1);
    EXPECT_EQ(map->Sample(16, 16, -50, 0, 0), 1);
    EXPECT_EQ(map->Sample(48, 48, -50, 0, 0), 1);
    // Column 32 is the first under the roof. Of the four columns filtered around 33 one is lit,
    // which gives 0.25; below, 30 to 32 give 2 / 3 and 29 to 32 give 3 / 4.
    EXPECT_FLOAT_EQ(map->Sample(33, 16, -50, 0, 0), 0.25);
    EXPECT_EQ(map->Sample(1e30f, NAN, -50, INFINITY, NAN), 0);
    EXPECT_FALSE(map->QuickSample(32, 16, -50));
    EXPECT_TRUE(map->QuickSample(31, 16, -50));
    EXPECT_FLOAT_EQ(map->FiltSample(31, 16, -50, 1), 2 / 3.f);
    EXPECT_FLOAT_EQ(map->LineSample(29, 16, -50, 32, 16, -50), 0.75);

    const auto tree = rc.NewShadowQuadTree();
    ASSERT_TRUE(tree->Update(desc, rc, view));
    // The camera is 100 above the floor, so (20, 20, -100) in its space is (20, 20, 0) in the
    // world. The way from there to the light passes the roof's height at (10, 10), which is
    // covered.
    tree->UpdateViewDepParams(TransMatrix({0, 0, -100}));
    Color color = kWhite;
    EXPECT_EQ(tree->Sample(ShadeContext(), {20, 20, -100}, color), 0);
    EXPECT_EQ(tree->Sample(ShadeContext(), {-20, 20, -100}, color), 1);
  };
  Render();
  light->on = false;
  Render();
  // One update for the lit frame and none for the frame with the light off. It also proves that
  // the checks in the callback ran.
  EXPECT_EQ(updates, 1);
}

TEST_F(Lights, TheSlopesKeepATiltedSurfaceOutOfItsOwnShadowMap) {
  // Seen from the light it is the plane z = -50 + x + y / 2.
  Node* slope = AddFloor();
  slope->SetNodeTM(0, {{1, 0, 1}, {0, 1, 0.5f}, {0, 0, 1}});
  auto* light = new ScriptedLight;
  Add(light, "Glow", {0, 0, 50});
  light->onUpdate = [](ObjLightDesc& desc, const RendContext& rc) {
    const auto map = rc.NewShadowBuffer();
    map->Update(desc, rc, {.lightToWorld = desc.lightToWorld}, 64, 8);
    constexpr float kUnitsPerPixel = 50.f / 32;
    // The map spans 100 units at a distance of 50, hence 50 / 32 a pixel. One pixel to the right
    // raises the plane by that much, and one pixel down lowers it by half as much.
    EXPECT_EQ(map->Sample(32, 32, -50, kUnitsPerPixel, -kUnitsPerPixel / 2), 1);
    // Without the slopes, the part of the filter where the plane rises above -50 counts as shadow.
    EXPECT_LT(map->Sample(32, 32, -50, 0, 0), 0.6);
  };
  Render();
}

TEST_F(Lights, TheVolumeLightAddsUpWhatALightShowsAlongTheWay) {
  AddFloor();
  Add(new ScriptedLight, "Glow", {});
  AddEffect<VolumeLight>()->Params().SetValue(VolumeLight::kDensity, 0, 0.004f);
  Render();
  // Density times the 100 units down to the floor times the half that is lit: 0.2.
  EXPECT_NEAR(Red(20, 20), 0.004 * 100 * 0.5, 1e-4);
}

TEST_F(Lights, TheMeshIntersectorAnswersAsTheMeshDoes) {
  auto* sphere = new SphereObject;
  const Mesh mesh = sphere->GetRenderMesh(0, *Add(sphere, "Ball", {}), {});
  const MeshIntersector intersector(mesh);
  std::minstd_rand random;
  std::uniform_real_distribution<float> unit(-1, 1);
  const auto anyPoint = [&] { return Point3{unit(random), unit(random), unit(random)}; };

  int hits = 0;
  for (std::size_t i = 0; i < 200; ++i) {
    // Half of the rays start on the surface, as a light's do.
    const auto& [a, b, c] = mesh.faces[i * 7 % mesh.faces.size()].v;
    const Point3 onFace = (mesh.verts[a] + mesh.verts[b] + mesh.verts[c]) / 3;
    const Ray ray{i % 2 ? onFace : 2 * Length(onFace) * anyPoint(), anyPoint()};
    const auto expected = mesh.IntersectRay(ray);
    hits += expected.has_value();
    // A miss counts as -1, so a hit on one side and a miss on the other cannot agree.
    EXPECT_NEAR(intersector.IntersectRay(ray).value_or(-1), expected.value_or(-1), 1e-2) << i;
  }
  // Guards against a run in which nearly all rays miss and the comparison says little.
  EXPECT_GT(hits, 40);
  EXPECT_FALSE(intersector.IntersectRay({{NAN, 0, 0}, {0, 0, 1}}));
  EXPECT_FALSE(intersector.IntersectRay({}));
  EXPECT_FALSE(MeshIntersector(Mesh{}).IntersectRay({{}, {0, 0, 1}}));
}

}  // namespace
}  // namespace test
