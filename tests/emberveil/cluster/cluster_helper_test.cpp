/*
 * Tests a cluster helper inside a running host: its parameter ranges, the atmospherics kept for
 * it, saving and loading, its bounds and drawing, and its creation by mouse. The fixture loads the
 * norvik plug-in, adds emberveil, and hangs a helper named First under a node with one moving
 * particle. Tests change parameters through Set, then read them back, question the helper directly
 * or build a ClusterFrame through Frame. RecordingView replaces the viewport where a test needs
 * world points in drawing order.
 */
#include "emberveil/cluster/cluster_helper.h"

#include <gtest/gtest.h>

#include "desktop/registry.h"
#include "emberveil/cluster/scene_atmospheres.h"
#include "emberveil/module.h"
#include "emberveil/registry_values.h"
#include "emberveil/shading/cluster_scene.h"
#include "host/core/core.h"
#include "host/core/objects.h"
#include "host/core/scene_file.h"
#include "tests/support/environment.h"
#include "tests/support/paths.h"

namespace emberveil {
namespace {

using norvik::Pid;
using enum ClusterParam;

// Counts the renders begun but not yet ended, so a test can tell whether a RenderBegin has had its
// RenderEnd.
struct CountingPoints : PointsObject {
  int RenderBegin(TimeValue, unsigned) override { return ++open; }
  int RenderEnd(TimeValue) override { return --open; }
  int open = 0;
};

class ClusterHelperTest : public testing::Test {
 protected:
  ClusterHelperTest() {
    core.LoadModule(test::BuildPath("plugins/norvik.dlo"));
    core.AddModule("emberveil", Exports());
    auto* points = new CountingPoints;
    points->SetParticles({{.position = {1, 2, 3}, .velocity = {1, 0, 0}}});
    system = core.AddNode(points, "Puffs");
    Attach("First");
  }

  // The default argument is evaluated anew on each call, so two helpers attached this way never
  // share an object.
  void Attach(const std::string& name, Object* helper = new ClusterHelper) {
    system->AttachChild(core.AddNode(helper, name));
  }
  INode& NodeOf(const std::string& name = "First") { return *core.GetINodeByName(name); }
  // The cast is unchecked: the name must belong to an existing node that holds a ClusterHelper.
  // Looking it up on each call also finds the helpers of a scene loaded in the meantime.
  ClusterHelper& Helper(const std::string& name = "First") {
    return static_cast<ClusterHelper&>(*NodeOf(name).GetObjectRef());
  }
  template <class T>
  void Set(ClusterParam id, T value, const std::string& name = "First") {
    Helper(name).GetPBlock()->SetValue(Pid(id), 0, value);
  }
  float Get(ClusterParam id, const std::string& name = "First") {
    return Helper(name).GetPBlock()->Read<float>(id);
  }
  // The ClusterScene is a temporary that is destroyed before the caller gets the frame, so
  // whatever the scene began has ended by then.
  std::unique_ptr<ClusterFrame> Frame(TimeValue t = 0) {
    return ClusterScene({.objects = true}, UseForAtmospheric, t, 0).MakeFrame(t, {}, false);
  }

  Core core;
  Node* system = nullptr;
};

TEST_F(ClusterHelperTest, KeepsEachRangeInOrder) {
  // A limit moved past its partner pushes it along, to 1 beyond: near 250 makes far 251, and far
  // 30 makes near 29. Moving far back out to 80 leaves near where it was pushed.
  Set(NearDistance, 250.f);
  EXPECT_EQ(Get(FarDistance), 251);
  Set(FarRadial, 30.f);
  EXPECT_EQ(Get(NearRadial), 29);
  Set(FarRadial, 80.f);
  EXPECT_EQ(Get(NearRadial), 29);
}

TEST_F(ClusterHelperTest, KeepsEachAtmosphericWhileAnyHelperUsesIt) {
  Attach("Second");
  Set(UseForVideoPost, 1);
  Set(UseForVideoPost, 1, "Second");
  Set(UseForAtmospheric, 0);
  // First now uses neither atmospheric, but Second still uses both, so both stay.
  Set(UseForVideoPost, 0);
  EXPECT_EQ(core.NumAtmospheric(), 2);
  Set(UseForAtmospheric, 0, "Second");
  EXPECT_EQ(FindAtmosphereByClass(kClusterAtmosClass.id), nullptr);

  // A render of First, which has both switches off, leaves no atmospheric, although Second still
  // wants the one for video post.
  Helper().RenderEnd(0);
  Helper().RenderBegin(0, 0);
  EXPECT_EQ(core.NumAtmospheric(), 0);
  // Second's own RenderBegin brings it back, and the lookup with index 1 shows that there is just
  // one.
  Helper("Second").RenderBegin(0, 0);
  EXPECT_NE(FindAtmosphereByClass(kVPostAtmosClass.id), nullptr);
  EXPECT_EQ(FindAtmosphereByClass(kVPostAtmosClass.id, 1), nullptr);
}

// Normals and render ids are for the shadows; the switch counts as it stands at time 0.
TEST_F(ClusterHelperTest, AsksTheFilterForTheChannelsOfItsShadows) {
  EXPECT_EQ(Helper().ChannelsNeeded(), 0xC1u);
  Set(CastShadows, 1);
  EXPECT_EQ(Helper().ChannelsNeeded(), 0x1D1u);
  Set(CastShadows, 0);
  const AnimateMode animating(true);
  // The key lies at frame 10, so the switch still reads 0 at time 0 and the mask stays without the
  // two shadow bits, 0x110.
  Helper().GetPBlock()->SetValue(Pid(CastShadows), 10 * GetTicksPerFrame(), 1);
  EXPECT_EQ(Helper().ChannelsNeeded(), 0xC1u);
}

TEST_F(ClusterHelperTest, SharesOnlyTheShadowTintAcrossClonesResetsAndFiles) {
  Set(Density, 3.f);
  Attach("Clone", CloneAlone(Helper()));
  // Resetting the original after cloning shows that Density is separate: it returns to 1 here
  // while the clone keeps 3.
  Helper().ResetParams();
  // The first pass checks the sharing made by cloning, the second the sharing that came back from
  // the file. The tint differs between passes, so a stale value can't pass.
  for (const int tint : {1, 0}) {
    Set(ShadowColorFilter, tint, "Clone");
    EXPECT_EQ(Helper().GetPBlock()->Read<int>(ShadowColorFilter), tint);
    EXPECT_EQ(Get(Density), 1);
    EXPECT_EQ(Get(Density, "Clone"), 3);
    LoadScene(core, SaveScene(core));
  }
}

TEST_F(ClusterHelperTest, RepairsAnOldBlockAndDrawsFromOneThatLacksParameters) {
  static constexpr norvik::ParameterDesc kFew[] = {
      norvik::BoolRow(Use, "", true), norvik::BoolRow(UseForAtmospheric, "", true),
      norvik::BoolRow(UseFractal, "", true), norvik::FloatRow(Scale, "", {0, 1000}, 150)};
  // Version 15 stored Scale in hundredths, so 150 loads as 1.5; from 16 on it loads unchanged.
  // Blocks of 15 and 16 are also filled up with the parameters they lack, but one of 19 is not,
  // and must still give a frame.
  for (const int version : {15, 16, 19}) {
    Helper().ReplaceBlock(*norvik::CreateParameterBlock(0, kFew, version));
    LoadScene(core, SaveScene(core));
    EXPECT_FLOAT_EQ(Get(Scale), version == 15 ? 1.5f : 150);
    EXPECT_NE(Frame(), nullptr);
    if (version == 19) continue;
    EXPECT_EQ(Get(LifeEndRadius), 60);
    // The bool compares as a number: the alpha at the end is 1 for version 15 and 0 for version
    // 16.
    EXPECT_EQ(Helper().GetPBlock()->GetAColorGradient(ColorMixGradient)->GetAlpha(1.f),
              version == 15);
  }
}

TEST_F(ClusterHelperTest, ReadsItsSystemAtTheFramesTimeAndEndsTheRenderThatItBegan) {
  // The particle starts at x = 1 and moves 1 per unit of time, so at time 40 it stands at 41.
  EXPECT_EQ(Frame(40)->DepthList()[0]->position, (Point3{41, 2, 3}));
  const auto& points = static_cast<CountingPoints&>(*system->GetObjectRef());
  EXPECT_EQ(points.open, 0);
  // This scene is a named object that is still alive at the check, so its render counts as open.
  const ClusterScene scene({.objects = true}, UseForAtmospheric, 0, 0);
  EXPECT_EQ(points.open, 1);
}

TEST_F(ClusterHelperTest, DrawsAndBoundsItsRanges) {
  core.GetRootNode()->AttachChild(&NodeOf());
  NodeOf().SetNodeTM(0, TransMatrix({5, 0, 0}));
  const auto corner = [&] {
    return Helper().GetWorldBoundBox(0, NodeOf(), core.GetActiveViewport()).pmax;
  };
  // Without any range switched on, the box shrinks to the node's position.
  EXPECT_EQ(corner(), (Point3{5, 0, 0}));
  // Its own box holds its own origin, wherever the node stands; it once held the node's position.
  const Box3 local = Helper().GetLocalBoundBox(0, NodeOf(), core.GetActiveViewport());
  EXPECT_EQ(local.pmin, Point3{});
  EXPECT_EQ(local.pmax, Point3{});
  Set(UseRadialEffects, 1);
  // The far cylinder has radius 60 and reaches 1000 along z. Its mark adds 15 in y, so the corner
  // is 5 + 60, 60 + 15, 1000.
  EXPECT_EQ(corner(), (Point3{65, 75, 1000}));
  Set(RadialAxis, 0);
  // Along x the mark lengthens the cylinder itself: 5 + 1000 + 15 = 1020.
  EXPECT_EQ(corner(), (Point3{1020, 60, 60}));
  Set(UseRadialEffects, 0);
  Set(UseDistanceEffects, 1);
  // A sphere of radius 200 around x = 5.
  EXPECT_EQ(corner(), (Point3{205, 200, 200}));
  Set(UseEmitterPlane, 1);
  // The emitter plane turns the sphere into a slab, still 200 deep in z but 1000 to each side in x
  // and y.
  EXPECT_EQ(corner(), (Point3{1005, 1000, 200}));

  // Under an emitter a slab takes its size, which brings all twelve edges into view.
  core.AddNode(new BoxObject, "Emitter")->AttachChild(&NodeOf());
  const std::vector<ViewLine> lines = core.GetActiveViewport().Draw();
  EXPECT_EQ(std::ranges::count(lines, GetUIColor(UIColor::RangeNear), &ViewLine::color), 12);
}

// Keeps what is drawn, in world space.
class RecordingView : public ViewExp, private GraphicsWindow {
 public:
  struct Wire {
    Color color;
    std::vector<Point3> points;
  };
  std::vector<Wire> wires;

  // The view is its own graphics window, so the overrides below are reached through this reference
  // although they are private here.
  GraphicsWindow& getGW() override { return *this; }
  desktop::WindowHandle GetHWnd() const override { return desktop::kNoWindow; }
  INode* GetViewCamera() const override { return nullptr; }
  Matrix3 GetAffineTM() const override { return {}; }
  Point2 WorldToScreen(Point3 p) const override { return {p.x, p.y}; }
  Point3 SnapPoint(IPoint2) override { return {}; }
  void SnapPreview(IPoint2) override {}
  bool IsConstructionPlaneEdgeOn() const override { return false; }

 private:
  void setTransform(const Matrix3& toWorld) override { toWorld_ = toWorld; }
  void setColor(Color color) override { color_ = color; }
  // Points are transformed as they arrive, since a later setTransform may change the matrix. A
  // marker becomes a wire of a single point.
  void marker(Point3 at, MarkerType) override { wires.push_back({color_, {at * toWorld_}}); }
  void polyline(std::span<const Point3> points, bool) override {
    Wire& wire = wires.emplace_back(color_);
    for (const Point3 p : points) wire.points.push_back(p * toWorld_);
  }
  void BeginPick(const HitRegion&) override {}
  bool EndPick() override { return false; }

  Matrix3 toWorld_;
  Color color_;
};

TEST_F(ClusterHelperTest, MarksTheTopOfEachRadialCylinderAlongItsAxisOrOutwards) {
  core.GetRootNode()->AttachChild(&NodeOf());
  Set(UseRadialEffects, 1);
  for (const auto& [axis, mark] :
       {std::pair{0, Point3{15, 0, 0}}, {1, {0, 0, 15}}, {2, {0, 15, 0}}}) {
    Set(RadialAxis, axis);
    RecordingView view;
    Helper().Display(0, NodeOf(), view);
    // The cross, then the near cylinder: its mark, its top, four lines down and its foot.
    ASSERT_GE(view.wires.size(), 8u);
    const std::vector<Point3>& line = view.wires[1].points;
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[1] - line[0], mark) << axis;
    EXPECT_EQ(line[0][axis], 1000) << axis;
    // The mark starts on the rim of the near cylinder, so its distance from the origin combines
    // the height of 1000 with the radius of 30.
    EXPECT_FLOAT_EQ(Length(line[0]) * Length(line[0]), 1000 * 1000 + 30 * 30) << axis;
    const std::vector<Point3>& down = view.wires[3].points;
    EXPECT_EQ(down[1][axis], -1000) << axis;
    EXPECT_EQ(view.wires[1].color, GetUIColor(UIColor::RadialNear));
  }
}

TEST_F(ClusterHelperTest, DrawsItsCrossInTheSelectionColourOnlyWhileSelected) {
  CameraViewport& view = core.GetActiveViewport();
  const auto crossIn = [&](Color color) {
    return std::ranges::count(view.Draw(), color, &ViewLine::color);
  };
  // The cross consists of two lines; selecting the node recolours both and leaves none in the old
  // colour.
  EXPECT_EQ(crossIn({1, 0.9f, 0}), 2);
  core.SelectNode(&NodeOf());
  EXPECT_EQ(crossIn({1, 0.9f, 0}), 0);
  EXPECT_EQ(crossIn(CameraViewport::kSelectionColor), 2);
}

TEST_F(ClusterHelperTest, IsCreatedByClickingAParticleSystem) {
  ClassDesc& desc = *Exports().LibClassDesc(0);
  CameraViewport& view = core.GetActiveViewport();
  const Point2 at = view.WorldToScreen({1, 2, 3});
  // Moves First well away from the particle that is about to be clicked.
  NodeOf().SetNodeTM(0, TransMatrix({90, 0, 0}));
  ASSERT_TRUE(desc.BeginCreate(core));
  int points = 0;
  // The pointer first moves over the particle, then clicks it, with no earlier point in this
  // creation.
  for (const MouseMessage message : {MouseMessage::FreeMove, MouseMessage::Point}) {
    core.GetCommandMode()->MouseProc(points)->proc(view.GetHWnd(), message, 0,
                                                   {TruncToInt(at.x), TruncToInt(at.y)});
  }
  desc.EndCreate(core);
  ASSERT_NE(core.GetINodeByName("EV_Puffs"), nullptr);
  EXPECT_EQ(NodeOf("EV_Puffs").GetParentNode(), system);
  EXPECT_NE(FindAtmosphereByClass(kClusterAtmosClass.id), nullptr);
}

TEST(EmberveilRegistry, RemembersTheSettingsFolderAndFallsBackOnItsOwnNames) {
  const test::TempDir config;
  // Points the settings at an empty folder, so the first read finds nothing and the user's own
  // settings stay out of the test.
  const test::ScopedVariable home("XDG_CONFIG_HOME", config.Path());
  EXPECT_EQ(ReadSettingPath(), std::nullopt);
  EXPECT_TRUE(WriteSettingPath("/looks"));
  EXPECT_EQ(ReadSettingPath(), "/looks");
  EXPECT_EQ(ReadHelpFileName(), "Emberveil.CHM");
  EXPECT_EQ(Exports().LibClassDesc(1)->Category(), "Ember-Particles");

  // A stored category replaces the built-in name, but only its first 255 characters are used.
  desktop::RegistryKey(kRegistryKey).WriteString("particle-category", std::string(300, 'x'));
  EXPECT_EQ(Exports().LibClassDesc(1)->Category(), std::string(255, 'x'));
}

}  // namespace
}  // namespace emberveil
