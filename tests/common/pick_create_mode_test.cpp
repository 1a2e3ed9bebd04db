/*
 * Drives a pick-and-create mode with simulated mouse messages and checks which objects are
 * attached, edited, undone and freed. The fixture sets up a sphere that the mode accepts and a box
 * that it refuses, then starts the mode. Tests aim at world positions, which are projected into
 * the active viewport. Static state in the probe shows how many objects live and which one is
 * being edited.
 */
#include "common/pick_create_mode.h"

#include <gtest/gtest.h>

#include "desktop/mouse.h"
#include "host/core/core.h"
#include "host/core/objects.h"
#include "host/sdk/undo.h"

namespace common {
namespace {

constexpr ClassInfo kProbeClass{"Probe", kHelperSuperClass, {0x7E57, 1}};

struct Probe : HelperObject {
  static inline int alive = 0;
  static inline Probe* edited = nullptr;

  Probe() { ++alive; }
  ~Probe() override { --alive; }
  Class_ID ClassID() const override { return kProbeClass.id; }
  // Expects that nothing else is being edited, so the mode must end one edit before it begins the
  // next.
  void BeginEditParams(Interface&, unsigned flags, Animatable*) override {
    EXPECT_TRUE(!edited && flags == kBeginEditCreate);
    edited = this;
  }
  void EndEditParams(Interface&, unsigned flags, Animatable*) override {
    EXPECT_TRUE(edited == this && flags == kEndEditRemoveUI);
    edited = nullptr;
  }
};

PickCreateClassDesc<Probe> probeDesc(
    kProbeClass, {.modeID = 77,
                  .accepts = [](Object& object) { return object.ClassID() == kSphereClass.id; },
                  .showCursor = [] { desktop::SetCursor(desktop::Cursor::Cross); },
                  .undoName = "Create Probe",
                  .namePrefix = "P_"});

struct CoreThatCanFail : Core {
  INode* CreateObjectNode(Object* object) override {
    return fail ? nullptr : Core::CreateObjectNode(object);
  }
  bool fail = false;
};

class PickCreate : public testing::Test {
 protected:
  static constexpr Point3 kOnSphere{-60, 0, 10}, kOnBox{60, 0, 0}, kOnNothing{0, 0, 60};

  PickCreate() {
    core.AddModule("probe", {[](ModuleHandle, ModuleReason) { return true; }, [] { return ""; },
                             [] { return 1; }, [](int) -> ClassDesc* { return &probeDesc; },
                             [] { return kHostVersion; }});
    // The turn about z matters: a child that took over only the sphere's position would fail the
    // transform comparison.
    sphere->SetNodeTM(0, RotAngleAxisMatrix({0, 0, 1}, 1) * TransMatrix(kOnSphere));
    core.AddNode(new BoxObject, "Box")->SetNodeTM(0, TransMatrix(kOnBox));
    EXPECT_TRUE(probeDesc.BeginCreate(core));
  }
  ~PickCreate() override {
    // The mode ends first, which must close the editor and free an unplaced probe. Resetting the
    // scene then frees the placed ones, and only after that can the count be zero.
    probeDesc.EndCreate(core);
    EXPECT_EQ(core.GetCommandMode(), nullptr);
    EXPECT_EQ(Probe::edited, nullptr);
    core.ResetScene();
    EXPECT_EQ(Probe::alive, 0);
  }

  void Send(MouseMessage message, Point3 at = {}) {
    const CameraViewport& view = core.GetActiveViewport();
    const Point2 screen = view.WorldToScreen(at);
    int points = 0;
    // Needs a running command mode. Screen positions are cut to whole pixels.
    core.GetCommandMode()->MouseProc(points)->proc(view.GetHWnd(), message, 0,
                                                   {TruncToInt(screen.x), TruncToInt(screen.y)});
  }
  void Click(Point3 at) {
    Send(MouseMessage::FreeMove, at);
    Send(MouseMessage::Point, at);
  }

  CoreThatCanFail core;
  Node* sphere = core.AddNode(new SphereObject, "Ball");
};

TEST_F(PickCreate, AttachesANewObjectForEachClickOnAFittingNode) {
  Click(kOnSphere);
  EXPECT_EQ(desktop::GetCursor(), desktop::Cursor::Cross);
  Click(kOnSphere);
  ASSERT_EQ(sphere->NumberOfChildren(), 2);
  const INode& second = *sphere->GetChildNode(1);
  EXPECT_NE(second.GetObjectRef(), sphere->GetChildNode(0)->GetObjectRef());
  // The object placed last stays in the editor, so its parameters can still be changed after the
  // click.
  EXPECT_EQ(second.GetObjectRef(), Probe::edited);
  EXPECT_EQ(second.GetName(), "P_Ball");
  EXPECT_EQ(core.GetSelNode(0), &second);
  const Point3 probe{1, 2, 3};
  // Mapping a point off the origin through both matrices compares rotation as well as position.
  EXPECT_LT(Length(probe * second.GetNodeTM(0) - probe * sphere->GetNodeTM(0)), 1e-3);

  probeDesc.EndCreate(core);
  // Both probes are in the scene, so ending the mode frees neither, and no spare was waiting.
  EXPECT_EQ(Probe::alive, 2);
}

TEST_F(PickCreate, IgnoresOtherNodesEmptySpaceAndANodeDeletedUnderTheCursor) {
  for (const Point3 at : {kOnBox, kOnNothing}) {
    // Hovering over the sphere first sets the cross, so the arrow below proves that leaving it
    // resets the cursor.
    Send(MouseMessage::FreeMove, kOnSphere);
    Click(at);
    EXPECT_EQ(desktop::GetCursor(), desktop::Cursor::Arrow);
  }
  Send(MouseMessage::FreeMove, kOnSphere);
  core.DeleteNode(*sphere);
  Send(MouseMessage::Point, kOnSphere);
  // Only the box is left under the root: the click on the deleted sphere's place added nothing.
  EXPECT_EQ(core.GetScene().Root().Descendants().size(), 1u);
}

TEST_F(PickCreate, PreparesAFreshObjectWhenTheCreationIsUndone) {
  Click(kOnSphere);
  const Probe* attached = Probe::edited;
  EXPECT_EQ(theHold.UndoName(), "Create Probe");
  theHold.Undo();
  EXPECT_EQ(core.GetINodeByName("P_Ball"), nullptr);
  // Undo takes the placed probe out of the scene, so the mode must edit a different one. The old
  // one has to stay alive, because redo brings back that same object.
  EXPECT_TRUE(Probe::edited && Probe::edited != attached);

  theHold.Redo();
  ASSERT_EQ(sphere->NumberOfChildren(), 1);
  EXPECT_EQ(sphere->GetChildNode(0)->GetObjectRef(), attached);
}

TEST_F(PickCreate, FreesOnAbortOnlyAnObjectThatWasNeverPlaced) {
  Send(MouseMessage::Abort);
  // The unplaced probe is freed and a fresh one takes its place, which keeps the count at 1.
  EXPECT_EQ(Probe::alive, 1);
  Click(kOnSphere);
  Send(MouseMessage::Abort);
  // The placed probe survives the abort, and the fresh one makes 2.
  EXPECT_EQ(Probe::alive, 2);
}

TEST_F(PickCreate, LeavesNoHoldOpenWhenTheNodeCannotBeMade) {
  core.fail = true;
  Click(kOnSphere);
  // A failed creation must close the hold that it opened and leave no undo entry behind.
  EXPECT_FALSE(theHold.Holding());
  EXPECT_EQ(theHold.UndoName(), "");
}

}  // namespace
}  // namespace common
