// How the two lights show in the viewport: a marker, and around their parent what they are asked
// to show of its samples or particles.
#include <gtest/gtest.h>

#include "glintfx/lights/obj_light.h"
#include "glintfx/lights/particle_light.h"
#include "glintfx/module.h"
#include "host/core/core.h"
#include "host/core/objects.h"

namespace glintfx {
namespace {

// Lines are told apart by exact colour alone, so these must equal the drawn values bit for bit.
// `kEnd` is half of `kStart` in each channel.
constexpr Color kMarker{1, 0.9f, 0}, kStart{0.9f, 0.8f, 0.6f}, kEnd{0.45f, 0.4f, 0.3f};

class LightDisplay : public testing::Test {
 protected:
  LightDisplay() { core.AddModule("glintfx", Exports()); }

  // Puts a new light into the scene, under `parent` unless that is null, and makes its node the
  // one that `WorldBox` and the selections use. A second call would redirect both to the newer
  // light.
  template <class Light>
  Light* Attach(INode* parent) {
    auto* light = new Light;
    Node* node = core.AddNode(light, "Light");
    if (parent) parent->AttachChild(node);
    lightNode = node;
    return light;
  }
  // The type of `value` picks the overload of `SetValue`, which is why callers write 10.f for a
  // range and cast a bool to int.
  template <class Id, class T>
  void Set(ShineLight& light, Id id, T value) {
    light.GlobalsBlock()->SetValue(Index(id), 0, value);
  }
  // Draws the viewport anew on each call, so the count follows the parameters, selection and
  // parent as they are at that moment.
  int LinesIn(Color color) { return std::ranges::count(view.Draw(), color, &ViewLine::color); }
  Box3 WorldBox() { return lightNode->GetObjectRef()->GetWorldBoundBox(0, *lightNode, view); }

  Core core;
  // Bound to the viewport of `core`, so it has to be declared after it: members are initialised in
  // the order of declaration.
  CameraViewport& view = core.GetActiveViewport();
  Node* lightNode = nullptr;
};

TEST_F(LightDisplay, AnObjectLightDrawsTheBeamsOfEveryNthSampleInTheColoursOfItsRanges) {
  using P = ObjLightParam;
  Node* box = core.AddNode(new BoxObject, "Box");
  ObjLight& light = *Attach<ObjLight>(box);
  EXPECT_EQ(LinesIn(kMarker), 2);
  EXPECT_EQ(WorldBox().pmax, Point3{});

  Set(light, P::StartRange, 10.f);
  Set(light, P::EndRange, 20.f);
  Set(light, P::ShowAttenuation, 1);
  // Start range 10, end range 20 and the smooth distance cut each beam into three stretches, in
  // order of distance. Blue is 1 up to the smooth distance; red and green are 1 and 0.9 before the
  // start, 1 and 0.4 up to the end, 0 and 0.9 beyond. With a smooth distance of 15 the cuts lie at
  // 10, 15 and 20. The reach is the larger of end range and smooth distance.
  const struct {
    float smooth;
    Color near, middle, far;
    float reach;
  } cases[] = {{5, {1, 0.9f, 1}, {1, 0.9f, 0}, {1, 0.4f, 0}, 20},
               {15, {1, 0.9f, 1}, {1, 0.4f, 1}, {1, 0.4f, 0}, 20},
               {30, {1, 0.9f, 1}, {1, 0.4f, 1}, {0, 0.9f, 1}, 30}};
  int samples = 0;
  for (const auto& [smooth, near, middle, far, reach] : cases) {
    Set(light, P::SmoothDistance, smooth);
    samples = LinesIn(near);
    // With only a sample or two, the thinning below could hardly be told from showing them all.
    EXPECT_GT(samples, 3) << smooth;
    // The middle stretch may have the colour of the marker.
    EXPECT_EQ(LinesIn(middle), samples + (middle == kMarker ? 2 : 0)) << smooth;
    EXPECT_EQ(LinesIn(far), samples) << smooth;
    // The parent's side lies at x = 10 and the beams go on outward from it, so a reach of 20 ends
    // at 30.
    EXPECT_NEAR(WorldBox().pmax.x, 10 + reach, 1e-3) << smooth;
  }

  // Below 1 counts as 1.
  for (const auto& [reduce, shown] :
       {std::pair{1, samples}, {2, (samples + 1) / 2}, {0, samples}, {-7, samples}}) {
    // Every second sample is counted from the first one on, so an odd number rounds up: 7 samples
    // would show 4.
    Set(light, P::ReduceShow, reduce);
    EXPECT_EQ(LinesIn({1, 0.9f, 1}), shown) << reduce;
  }
}

TEST_F(LightDisplay, AnObjectLightShowsItsSamplesOnlyWhileSelectedAndItsRangesWhenAsked) {
  using P = ObjLightParam;
  Node* box = core.AddNode(new BoxObject, "Box");
  ObjLight& light = *Attach<ObjLight>(box);
  constexpr Color kSample{1, 0, 0};
  Set(light, P::ShowLights, 1);
  EXPECT_EQ(LinesIn(kSample), 0);
  core.SelectNode(lightNode);
  const int marks = LinesIn(kSample);
  EXPECT_GT(marks, 0);
  // A selected light keeps its own marker colour.
  EXPECT_EQ(LinesIn(kMarker), 2);
  // Marks add no reach: the bounds end at the parent's own sides.
  EXPECT_EQ(WorldBox().pmax, (Point3{10, 10, 10}));

  // Using the ranges shows them on a selected light, and beams take the place of the marks.
  Set(light, P::UseAttenuation, 1);
  EXPECT_EQ(LinesIn(kSample), 0);
  // A mark is two lines, while a beam has a single line of this colour, hence half the count.
  EXPECT_EQ(LinesIn({1, 0.4f, 0}), marks / 2);
  core.SelectNode(nullptr);
  EXPECT_EQ(LinesIn({1, 0.4f, 0}), 0);

  // Nothing is shown around a hidden parent, nor around none.
  Set(light, P::ShowAttenuation, 1);
  box->hidden = true;
  EXPECT_EQ(view.Draw().size(), 2u);
  EXPECT_EQ(WorldBox().pmax, Point3{});
}

TEST_F(LightDisplay, ALightMovesOntoANewParentOnceAndOutlivesAParentThatIsDeleted) {
  using P = ObjLightParam;
  Node* box = core.AddNode(new BoxObject, "Box");
  box->SetNodeTM(0, TransMatrix({30, 0, 0}));
  ObjLight& light = *Attach<ObjLight>(nullptr);
  Set(light, P::ShowAttenuation, 1);
  // Drawn once without a parent, so that the parent is new to a light that has already been shown.
  view.Draw();
  box->AttachChild(lightNode);
  view.Draw();
  EXPECT_EQ(lightNode->GetNodeTM(0).GetTrans(), (Point3{30, 0, 0}));
  // Moves the light off its parent by hand. The next draw must leave it there; a light that moved
  // onto its parent at every draw would be back at y = 0.
  lightNode->SetNodeTM(0, TransMatrix({30, 5, 0}));
  EXPECT_EQ(LinesIn(kMarker), 2);
  EXPECT_EQ(lightNode->GetNodeTM(0).GetTrans(), (Point3{30, 5, 0}));

  core.DeleteNode(*box);
  EXPECT_EQ(view.Draw().size(), 2u);
  // With no parent left, the bounds shrink to the light's own place, which it keeps although the
  // showing of ranges is still on.
  EXPECT_EQ(WorldBox().pmin, (Point3{30, 5, 0}));
}

TEST_F(LightDisplay, AParticleLightDrawsItsRangesAroundEveryNthLivingParticle) {
  using P = ParticleLightParam;
  auto* points = new PointsObject;
  points->SetParticles({{.position = {-20, 0, 0}},
                        {.position = {0, 0, 5}},
                        {.position = {0, 0, 0}, .age = -10},
                        {.position = {20, 0, 10}}});
  Node* system = core.AddNode(points, "Sparks");
  ParticleLight& light = *Attach<ParticleLight>(system);
  Set(light, P::StartRange, 5.f);
  Set(light, P::EndRange, 10.f);
  EXPECT_EQ(LinesIn(kStart), 0);

  // The step counts through all four particles, the dead one at index 2 included. A step of 2
  // meets indices 0 and 2 and so shows one, while a step of 3 meets 0 and 3 and shows two. Steps
  // below 1 count as 1.
  const struct {
    bool show, use, selected;
    int reduce, particles;
  } cases[] = {{true, false, false, 1, 3}, {true, false, false, 2, 1},  {true, false, false, 3, 2},
               {true, false, false, 0, 3}, {true, false, false, -2, 3}, {false, true, false, 1, 0},
               {false, true, true, 1, 3}};
  // The lines that one range of one particle adds, so three particles give 252 in each colour.
  constexpr int kSphere = 3 * 28;
  for (const auto& [show, use, selected, reduce, particles] : cases) {
    Set(light, P::ShowAttenuation, static_cast<int>(show));
    Set(light, P::UseAttenuation, static_cast<int>(use));
    Set(light, P::ReduceShow, reduce);
    core.SelectNode(selected ? lightNode : nullptr);
    EXPECT_EQ(LinesIn(kStart), particles * kSphere) << show << use << selected << reduce;
    EXPECT_EQ(LinesIn(kEnd), particles * kSphere) << show << use << selected << reduce;
  }
  // The last case shows all living particles, each widened by the end range of 10: x runs from -20
  // - 10 to 20 + 10, and z from 0 - 10 to 10 + 10.
  const Box3 box = WorldBox();
  EXPECT_EQ(box.pmin, (Point3{-30, -10, -10}));
  EXPECT_EQ(box.pmax, (Point3{30, 10, 20}));

  // A mesh is no parent to show particles around.
  core.AddNode(new BoxObject, "Box")->AttachChild(lightNode);
  EXPECT_EQ(LinesIn(kEnd), 0);
  EXPECT_EQ(WorldBox().pmin, WorldBox().pmax);
}

}  // namespace
}  // namespace glintfx
