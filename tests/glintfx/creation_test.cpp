// Each public class of the module, created with the mouse as a user does it, and undone.
#include <gtest/gtest.h>

#include "desktop/mouse.h"
#include "glintfx/base/helper.h"
#include "glintfx/module.h"
#include "host/core/core.h"
#include "host/core/objects.h"
#include "host/render/lights.h"
#include "host/sdk/undo.h"
#include "tests/support/viewport_mouse.h"

namespace glintfx {
namespace {

constexpr Point3 kLamp{-40, 0, 30}, kBall{40, 0, 30}, kSparks{0, 0, 60};
// Off the centre, where a marker of what is attached there would be picked first.
constexpr Point3 kOnBall = kBall + Point3{0, 0, 6};

// Stands in for a host that cannot make a node: while fail is set, creation gets null instead of a
// node.
struct CoreThatCanFail : Core {
  INode* CreateObjectNode(Object* object) override {
    return fail ? nullptr : Core::CreateObjectNode(object);
  }
  bool fail = false;
};

class Creation : public testing::Test {
 protected:
  Creation() {
    core.AddModule("glintfx", Exports());
    lamp->SetNodeTM(0, TransMatrix(kLamp));
    ball->SetNodeTM(0, TransMatrix(kBall));
    auto* points = new PointsObject;
    points->SetParticles({{.position = kSparks}});
    sparks = core.AddNode(points, "Sparks");
  }

  ClassDesc& Desc(const std::string& name) {
    for (int i = 0; i < Exports().LibNumberClasses(); ++i) {
      if (Exports().LibClassDesc(i)->ClassName() == name) return *Exports().LibClassDesc(i);
    }
    // An unknown name throws, so a misspelt case ends its test here and no null description is
    // passed on.
    throw std::invalid_argument(name);
  }

  // Must stay the first member: the mouse and the nodes below are built from it, in the order of
  // declaration.
  CoreThatCanFail core;
  test::ViewportMouse mouse{core};
  Node* lamp = core.AddNode(new OmniLight, "Lamp");
  Node* ball = core.AddNode(new SphereObject, "Ball");
  Node* sparks = nullptr;
};

TEST_F(Creation, AClickDropsEachHelperOnTheNodeThereAndOneUndoTakesItAway) {
  const struct {
    const char* name;
    Node* parent;
    Point3 at;
    bool takesChannel;
  } cases[] = {{"Lensflare", lamp, kLamp, false},       {"HighLight", ball, kOnBall, true},
               {"Distance Blur", ball, kOnBall, false}, {"Glow", ball, kOnBall, true},
               {"EdgesGlow", ball, kOnBall, true},      {"MotionBlur", ball, kOnBall, true}};
  for (const auto& [name, parent, at, takesChannel] : cases) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(core.BeginCreation(Desc(name)));
    mouse.Click(at);
    ASSERT_EQ(parent->NumberOfChildren(), 1);
    INode& node = *parent->GetChildNode(0);
    EXPECT_EQ(core.GetSelNode(0), &node);
    // The helper moves to its parent only when the view is drawn. The click was 6 above the ball's
    // centre, so without this the distance check would not hold.
    core.GetActiveViewport().Draw();
    EXPECT_LT(Length(node.GetNodeTM(0).GetTrans() - parent->GetNodeTM(0).GetTrans()), 1e-3);
    const auto& helper = dynamic_cast<Helper&>(*node.GetObjectRef());
    // The helper's channel reads 1 in every case, so it cannot tell whether an id was handed out.
    // The ball's own id can: it goes from 0 to 1 only for the classes that take a channel.
    EXPECT_EQ(helper.channels.object, 1);
    EXPECT_EQ(ball->GetGBufID(), takesChannel ? 1 : 0);

    EXPECT_EQ(theHold.UndoName(), std::string("Create ") + name);
    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(parent->NumberOfChildren(), 0);
    // The undo record keeps the removed node alive, so the reference can still be asked, and redo
    // must bring back this very node and not a copy.
    EXPECT_FALSE(node.IsInScene());
    // The id that the ball was given belongs to the same undo step and goes with it.
    EXPECT_EQ(ball->GetGBufID(), 0);
    ASSERT_TRUE(theHold.Redo());
    EXPECT_EQ(parent->GetChildNode(0), &node);
    // Out of the way of the next click.
    theHold.Undo();
    core.EndCreation();
  }
}

TEST_F(Creation, AnAbortedDragLeavesNothingAndTheModeGoesOn) {
  ASSERT_TRUE(core.BeginCreation(Desc("Lensflare")));
  mouse.Hover(kLamp);
  mouse.Press(kLamp);
  // The node exists from the press on, before the button is released, so the abort has something
  // to take away.
  EXPECT_NE(core.GetINodeByName("Lensflare01"), nullptr);
  mouse.DragTo(kBall);
  mouse.Abort();
  EXPECT_EQ(core.GetINodeByName("Lensflare01"), nullptr);
  EXPECT_FALSE(theHold.Holding());
  // An aborted drag must neither leave its hold open nor add an entry to the undo list.
  EXPECT_EQ(theHold.UndoName(), "");

  // Clicked without beginning the creation again, which shows that the abort ended the drag and
  // not the mode.
  mouse.Click(kLamp);
  EXPECT_EQ(lamp->NumberOfChildren(), 1);
  core.EndCreation();
  EXPECT_EQ(core.GetCommandMode(), nullptr);
  EXPECT_EQ(lamp->NumberOfChildren(), 1);
}

TEST_F(Creation, LeavesNoHoldOpenWhenTheNodeCannotBeMade) {
  ASSERT_TRUE(core.BeginCreation(Desc("Glow")));
  // Set after the mode has begun, so that the failure comes in the middle of a click. Once it is
  // cleared, the same mode must work again.
  core.fail = true;
  mouse.Click(kOnBall);
  EXPECT_FALSE(theHold.Holding());
  EXPECT_EQ(ball->NumberOfChildren(), 0);
  core.fail = false;
  mouse.Click(kOnBall);
  EXPECT_EQ(ball->NumberOfChildren(), 1);
  EXPECT_EQ(theHold.UndoName(), "Create Glow");
}

TEST_F(Creation, ALightIsAttachedByEachClickOnWhatItCanMakeShine) {
  const struct {
    const char* name;
    Node* fits;
    Point3 onFit, onOther;
    const char* undoName;
  } cases[] = {{"ObjLight", ball, kOnBall, kSparks, "Create ShineObject"},
               {"ParticleLight", sparks, kSparks, kOnBall, "Create ShineParticle"}};
  for (const auto& [name, fits, onFit, onOther, undoName] : cases) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(core.BeginCreation(Desc(name)));
    // Three misses: an object of the wrong kind, the lamp and an empty spot. Each leaves the arrow
    // cursor and adds no node.
    for (const Point3 other : {onOther, kLamp, Point3{0, -60, 0}}) {
      mouse.Click(other);
      EXPECT_EQ(desktop::GetCursor(), desktop::Cursor::Arrow);
    }
    // Just the lamp, the ball and the sparks, so no stray light was left by the misses.
    EXPECT_EQ(core.GetScene().Root().Descendants().size(), 3u);

    mouse.Click(onFit);
    EXPECT_EQ(desktop::GetCursor(), desktop::Cursor::Picture);
    ASSERT_EQ(fits->NumberOfChildren(), 1);
    const INode& first = *fits->GetChildNode(0);
    EXPECT_EQ(first.GetObjectRef()->SuperClassID(), kLightSuperClass);
    const Point3 probe{1, 2, 3};
    // A point away from the origin is sent through both matrices, so rotation and scale are
    // compared as well as position.
    EXPECT_LT(Length(probe * first.GetNodeTM(0) - probe * fits->GetNodeTM(0)), 1e-4);
    EXPECT_EQ(theHold.UndoName(), undoName);

    mouse.Click(onFit);
    ASSERT_EQ(fits->NumberOfChildren(), 2);
    // Two clicks must give two separate lights; a shared object would make a change to one show in
    // the other.
    EXPECT_NE(fits->GetChildNode(1)->GetObjectRef(), first.GetObjectRef());
    // One undo for each of the two clicks, since every click is a step of its own.
    theHold.Undo();
    theHold.Undo();
    EXPECT_EQ(fits->NumberOfChildren(), 0);
    // The mode has a fresh light ready.
    mouse.Click(onFit);
    EXPECT_EQ(fits->NumberOfChildren(), 1);
    theHold.Undo();
    core.EndCreation();
  }
}

}  // namespace
}  // namespace glintfx
