/*
 * Tests finished pictures pixel by pixel: channels, edges, visibility, fields, shading, fog,
 * extreme numbers and a trip through a scene file. The tests set up a small scene on the shared
 * stage, render it and compare single pixels with values worked out by hand. The stage's camera is
 * 100 above the origin and the picture is kSize pixels wide, with pixel 20 at the origin and 5
 * units between pixels at that depth. Where a picture cannot show enough, a recording effect or a
 * scripted filter looks inside the render.
 */
#include <thread>

#include "host/core/scene_file.h"
#include "host/render/atmospherics.h"
#include "tests/host/render/stage.h"

namespace test {
namespace {

using Picture = Stage;
using PictureThreads = Stage;

TEST_F(Picture, FillsEveryChannelAndPutsPixelCentresOnWholeScreenPoints) {
  Settings().background = {0, 0.5f, 0};
  Settings().pixelAspect = 2;
  AddShape("Hidden", {0, 0, 50}, {500, 500, 0})->hidden = true;
  AddShape("Aside", {900, 0, 0}, {1, 1, 0});
  Node* sign = AddShape("Sign", {0, 0, 0}, {20.1f, 19.9f, 0});
  StandardMaterial* material = NewMaterial({3, 0.25f, -1});
  material->Params().SetValue(StandardMaterial::kEffectsId, 0, 7);
  sign->SetMtl(material);
  sign->SetGBufID(300);
  sign->Params().SetValue(Node::kRotation, 0, Point3{180, 0, 0});
  // Asked from within a filter because render ids are answered only during the render; the last
  // check expects null afterwards.
  filter->render = [&](auto) { return core.GetINodeFromRenderID(1) == sign; };
  Render();

  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Across, pixel 2 from the centre is at 10 units, just inside the half width of 10.05. With
      // an aspect of 2 the rows are 2.5 units apart, so row 4 is at 10, just outside the half
      // height of 9.95.
      const bool inside = std::abs(x - 20) <= 2 && std::abs(y - 20) <= 3;
      // Colours are clamped and rounded: 3 becomes 65535, 0.25 * 65535 = 16383.75 becomes 16384,
      // and -1 becomes 0. The real pixel below keeps the unclamped values.
      const auto expected =
          inside ? BMM_Color_64{65535, 16384, 0, 65535} : BMM_Color_64{0, 32768, 0, 0};
      ASSERT_EQ(Pixel(x, y), expected) << x << ", " << y;
    }
  }
  const std::size_t on = At(22, 17), off = At(0, 0);
  EXPECT_NEAR(Planes().z[on], -100, 1e-4);
  EXPECT_EQ(Planes().mtlID[on], 7);
  // An id of 300 does not fit in a byte, so the channel must be wider than that.
  EXPECT_EQ(Planes().nodeID[on], 300);
  // The sign is turned half around, and the normal must still face the camera.
  EXPECT_FLOAT_EQ(Planes().normal[on].z, 1);
  EXPECT_EQ(Planes().realPixel[on], (Color{3, 0.25f, -1}));
  EXPECT_EQ(Planes().coverage[on], 255);
  EXPECT_EQ(Planes().renderID[on], 1);
  EXPECT_EQ(Planes().z[off], kEmptyDepth);
  EXPECT_EQ(Planes().coverage[off], 0);
  EXPECT_EQ(Planes().renderID[off], kNoRenderID);
  EXPECT_EQ(core.GetINodeFromRenderID(1), nullptr);
}

TEST_F(Picture, AnEdgePixelShadesItsFrontFirstAndKeepsWhatLiesBehind) {
  Settings().antialias = true;
  Settings().background = {0, 0, 1};
  // Its right edge lies a quarter of the way into pixel 20, short of the centre.
  AddShape("Wall", {-501.25f, 0, 0}, {1000, 1000, 0})->SetMtl(NewMaterial({5, 0, 0}));
  auto* recorder = AddEffect<SegmentRecorder>();
  Render();

  const std::size_t edge = At(20, 10);
  const float coverage = Planes().coverage[edge] / 255.f;
  EXPECT_NEAR(coverage, 0.25, 0.04);
  // Each sample is clamped before mixing, so red of strength 5 adds only its coverage, while the
  // real pixel holds 5 times that.
  EXPECT_NEAR(Red(20, 10), coverage, 1e-4);
  EXPECT_NEAR(Pixel(20, 10).a, 65535 * coverage, 1);
  EXPECT_NEAR(Planes().realPixel[edge].r, 5 * coverage, 1e-4);
  EXPECT_NEAR(Planes().z[edge], -100, 1e-3);
  EXPECT_EQ(Planes().background[edge].r, 0);
  EXPECT_EQ(Planes().background[edge].b, 255);
  EXPECT_EQ(Pixel(19, 10), (BMM_Color_64{65535, 0, 0, 65535}));

  const auto& segments = recorder->segments;
  // One segment for each of the 40 x 40 pixels, and a second one for the 40 edge pixels of column
  // 20, where wall and background both show.
  ASSERT_EQ(segments.size(), kSize * (kSize + 1));
  const auto front = std::ranges::find(segments, IPoint2{20, 10}, &SegmentRecorder::Segment::pixel);
  EXPECT_FALSE(front[0].isBG);
  EXPECT_EQ(front[0].trans, kBlack);
  // The two segments of a pixel are expected next to each other, the nearer one first.
  EXPECT_EQ(front[1].pixel, front[0].pixel);
  EXPECT_TRUE(front[1].isBG);
  EXPECT_EQ(front[1].trans, kWhite);
  EXPECT_NEAR(Length(front[1].end), 1e6, 1);
}

TEST_F(Picture, AntiAliasingFindsAWireBetweenThePixelCentres) {
  Settings().antialias = true;
  AddShape("Wire", {1.5f, 0, 0}, {1.5f, 150, 0})->SetMtl(NewMaterial(kWhite));
  Render();
  // The wire runs from x = 0.75 to 2.25, inside pixel 20 but beside its centre, and covers 1.5 / 5
  // = 0.3 of it. Its ends are near rows 5 and 35, which the loop leaves out.
  for (int y = 6; y < 35; ++y) EXPECT_NEAR(Red(20, y), 0.3, 0.06) << y;
}

TEST_F(Picture, AntiAliasingSmoothsAnEdgeWithinOneObject) {
  Settings().antialias = true;
  StandardMaterial* material = NewMaterial(kBlack);
  material->SetDiffuseMap(new CheckerMap);
  AddFloor()->SetMtl(material);
  Render();
  EXPECT_EQ(Red(10, 30), 0);
  EXPECT_EQ(Red(30, 30), 1);
  EXPECT_EQ(Red(30, 10), 0);
  // The border between two squares runs through the middle of this pixel. Both sides belong to one
  // object, so coverage stays full and only the colours can reveal the edge.
  EXPECT_NEAR(Red(20, 30), 0.5, 0.04);
  EXPECT_EQ(Planes().coverage[At(20, 30)], 255);
}

TEST_F(Picture, VisibilityFadesANodeOnceAndShowsTheFloorThatItStandsOn) {
  AddShape("Floor", {-499, 0, 0}, {1000, 1000, 0})->SetMtl(NewMaterial({0, 1, 0}));
  Node* box = AddShape<BoxObject>("Box", {0, 0, 5}, {60, 60, 10});
  box->SetMtl(NewMaterial({1, 0, 0}));
  box->Params().SetValue(Node::kVisibility, 0, 0.25f);
  AddShape("Gone", {0, 0, 50}, {500, 500, 0})->Params().SetValue(Node::kVisibility, 0, 0.f);
  Render();
  // Pixel 18 is over the floor: a quarter of red and three quarters of green. The floor ends at x
  // = 1, so pixel 22 has only the box, with an alpha of 0.25. Counting the box's top and bottom
  // separately would give more red.
  EXPECT_EQ(Pixel(18, 20), (BMM_Color_64{16384, 49151, 0, 65535}));
  EXPECT_EQ(Pixel(22, 20), (BMM_Color_64{16384, 0, 0, 16384}));
  // Even a faint box sets the depth, here its top at 10, while the node of visibility 0 above it
  // leaves no trace.
  EXPECT_NEAR(Planes().z[At(18, 20)], -90, 1e-4);
}

TEST_F(Picture, TheSecondFieldIsHalfAFrameLater) {
  Node* bar = AddShape("Bar", {}, {4, 1000, 0});
  SetKey(*bar, Node::kPosition, 1, {50, 0, 0});
  for (const Fields fields : {Fields::Even, Fields::Odd}) {
    Settings().fields = fields;
    Render();
    for (int y = 0; y < kSize; ++y) {
      // Even starts with rows 0, 2 and so on, Odd with rows 1, 3 and so on. At time 80 the bar is
      // halfway to 50, at x = 25, which is pixel 25.
      const bool isFirst = y % 2 == (fields == Fields::Odd);
      EXPECT_EQ(Pixel(20, y).a != 0, isFirst) << y;
      EXPECT_EQ(Pixel(25, y).a != 0, !isFirst) << y;
    }
    EXPECT_EQ(pictures.back().GetRenderInfo()->renderTime[1], 80);
  }
}

TEST_F(Picture, TheStandardMaterialFollowsItsFormula) {
  Settings().ambient = {0.1f, 0.1f, 0.1f};
  AddLight({0, 0, 50})->Params().SetValue(OmniLight::kMultiplier, 0, 0.5f);
  // This light is beneath the floor and must add nothing to the side that is seen.
  AddLight({0, 0, -50});
  Node* floor = AddFloor();
  floor->wireColor = {0.8f, 0, 0};
  Render();
  const float cosine = std::sqrt(0.5f);  // At (50, 0, 0), which is pixel 30.
  EXPECT_NEAR(Red(30, 20), 0.8 * (0.1 + 0.5 * cosine), 1e-4);

  StandardMaterial* material = NewMaterial({0.4f, 0, 0}, 0.25f);
  material->SetSpecular({0.6f, 0, 0}, 0);
  floor->SetMtl(material);
  Render();
  // A self-illumination of 0.25 takes that share of the full colour and leaves 0.75 to ambient and
  // diffuse light.
  EXPECT_NEAR(Red(30, 20), 0.4 * (0.25 + 0.75 * (0.1 + 0.5 * cosine)), 1e-4);
  // Light and camera are both straight above this pixel, so the highlight is at full strength: 0.6
  // times the multiplier of 0.5.
  EXPECT_NEAR(Red(20, 20), 0.4 * (0.25 + 0.75 * (0.1 + 0.5)) + 0.6 * 0.5, 1e-4);
}

TEST_F(Picture, FogThickensWithDistanceAndMakesTheBackgroundOpaque) {
  AddShape("Sign", {}, {20, 20, 0})->SetMtl(NewMaterial(kBlack));
  Fog* fog = AddEffect<Fog>();
  fog->Params().SetValue(Fog::kNear, 0, 50.f);
  fog->Params().SetValue(Fog::kFar, 0, 250.f);
  Render();
  // The sign is 100 away, so the white fog has reached (100 - 50) / (250 - 50) = 0.25 over the
  // black.
  EXPECT_NEAR(Red(20, 20), 0.25, 1e-4);
  EXPECT_EQ(Pixel(0, 0), (BMM_Color_64{65535, 65535, 65535, 65535}));
}

TEST_F(Picture, DegenerateNumbersLeaveEveryChannelFinite) {
  Settings().antialias = true;
  Settings().width = Settings().height = 8;
  AddFloor();
  AddLight({30, 0, 50}, true)->Params().SetValue(OmniLight::kMultiplier, 0, 3e38f);
  AddLight<DirectionalLight>({0, 0, 50}, true);
  AddEffect<Fog>();
  Node* ball = Add(new SphereObject, "Ball", {0, 0, 20});
  ball->SetMtl(NewMaterial({3e38f, -3e38f, 0}, 0));

  const auto expectFinite = [&] {
    Render();
    for (int i = 0; i < 64; ++i) {
      ASSERT_TRUE(std::isfinite(Planes().z[i]) && IsFinite(Planes().normal[i]) &&
                  IsFinite(ToPoint3(Planes().realPixel[i])));
    }
  };
  for (Node* node : core.GetScene().Root().Descendants()) {
    for (const Node::Param param : {Node::kScale, Node::kPosition}) {
      const Point3 before = node->Params().GetPoint3(param);
      // 3e38 is close to the largest float, so nearly any sum or product with it overflows.
      for (const Point3 value : {Point3{}, {1, 1, 0}, {1e11f, 1, -1e11f}, {3e38f, 3e38f, 3e38f}}) {
        node->Params().SetValue(param, 0, value);
        expectFinite();
      }
      // Put back so that each bad value is tried with the rest of the scene intact.
      node->Params().SetValue(param, 0, before);
    }
  }
  auto& lens = static_cast<StandardCamera&>(*camera->GetObjectRef());
  for (const float fov : {0.f, 180.f, -1e30f}) {
    lens.Params().SetValue(StandardCamera::kFov, 0, fov);
    expectFinite();
  }
}

TEST_F(Picture, MaterialsLightsAndFogComeBackFromASceneFile) {
  Settings().useVideoPost = false;
  core.GetScene().Filters().Remove(0);
  auto* multi = new MultiMaterial;
  StandardMaterial* checkered = NewMaterial(kBlack, 0);
  checkered->SetDiffuseMap(new CheckerMap);
  // The box's top has material id 4.
  for (Mtl* part : {NewMaterial({1, 0, 0}), checkered, NewMaterial({1, 0, 0})}) multi->Append(part);
  AddShape<BoxObject>("Box", {0, 0, -5}, {100, 100, 10})->SetMtl(multi);
  AddLight<DirectionalLight>({0, 0, 50})->Params().SetValue(OmniLight::kMultiplier, 0, 0.5f);
  AddLight({0, 0, 50})->GetExclusionList()->names = {"Box"};
  AddEffect<Fog>()->Params().SetValue(Fog::kNear, 0, 500.f);
  AddEffect<VolumeLight>();
  Render();
  // There are three parts, so id 4 wraps to 4 % 3 = 1, the checkered one. Of the two pixels one is
  // on a white square and one on a black, so their sum is the directional light's 0.5 whichever is
  // white. The omni excludes the box, and the fog starts behind it.
  EXPECT_NEAR(Red(15, 15) + Red(25, 15), 0.5, 1e-4);

  LoadScene(core, SaveScene(core));
  Render();
  EXPECT_TRUE(std::ranges::equal(pictures[0].Pixels(), pictures[1].Pixels()));
}

TEST_F(PictureThreads, AFilterMayIntersectTheWorldFromSeveralThreads) {
  Node* floor = AddFloor();
  Node* veil = AddShape<BoxObject>("Veil", {0, 0, 40}, {10, 10, 10});
  veil->Params().SetValue(Node::kVisibility, 0, 0.5f);
  auto* recorder = AddEffect<SegmentRecorder>();
  const auto ask = [&] {
    ISectList transparent;
    // Rays are in camera space: from 10 below the camera, the floor at 100 is 90 away and the
    // veil's top at 55 is 45 away. The ray also leaves the veil at its bottom, yet the list holds
    // one entry for it.
    const auto hit = recorder->world->IntersectWorld({{1, 2, -10}, {0, 0, -1}}, transparent);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->inst->node, floor);
    EXPECT_NEAR(hit->t, 90, 1e-4);
    ASSERT_EQ(transparent.size(), 1);
    EXPECT_EQ(transparent[0].inst, hit->inst->Next());
    EXPECT_NEAR(transparent[0].t, 45, 1e-4);
    EXPECT_FALSE(recorder->world->IntersectWorld({{}, {0, 0, 1}}, transparent));
  };
  filter->render = [&](auto) {
    // The threads are joined when the array goes out of scope, so both queries end before the
    // filter returns and the render closes.
    const std::jthread threads[] = {std::jthread(ask), std::jthread(ask)};
    return true;
  };
  EXPECT_EQ(Render(), RenderOutcome::Done);
}

}  // namespace
}  // namespace test
