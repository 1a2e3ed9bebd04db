// The module's two public classes, created with the mouse as a user does it, and undone.
#include <gtest/gtest.h>

#include "desktop/mouse.h"
#include "emberveil/module.h"
#include "emberveil/zadav/zadav_system.h"
#include "host/core/core.h"
#include "host/core/objects.h"
#include "host/render/lights.h"
#include "host/sdk/undo.h"
#include "tests/support/paths.h"
#include "tests/support/viewport_mouse.h"

namespace emberveil {
namespace {

// Set about 50 apart in x, so that a click on one doesn't land on another.
constexpr Point3 kPuffs{1, 2, 3}, kCrate{-50, 0, 20}, kLamp{50, 0, 40};

class Creation : public testing::Test {
 protected:
  Creation() {
    core.LoadModule(test::BuildPath("plugins/norvik.dlo"));
    core.AddModule("emberveil", Exports());
  }

  Core core;
  // Built from core, so it has to be declared after it.
  test::ViewportMouse mouse{core};
};

TEST_F(Creation, AZAdavIsDraggedOutButNotMadeByAClickAndIsUndoneInOneStep) {
  ASSERT_TRUE(core.BeginCreation(*Exports().LibClassDesc(1)));
  mouse.Drag({-20, -10, 0}, {20, 5, 0});
  INode* node = core.GetINodeByName("Z-Adav01");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(core.GetSelNode(0), node);
  // The drag spans x from -20 to 20 and y from -10 to 5: its middle is (0, -2.5), its width 40 and
  // its height 15. The tolerances leave room for rounding to whole pixels.
  EXPECT_LT(Length(node->GetNodeTM(0).GetTrans() - Point3{0, -2.5f, 0}), 1);
  // The node's own z axis points down.
  EXPECT_LT(node->GetNodeTM(0).GetRow(2).z, 0);
  const auto& system = static_cast<ZAdavSystem&>(*node->GetObjectRef());
  EXPECT_NEAR(system.Params().Read<float>(ZAdavParam::EmitterWidth), 40, 0.5f);
  EXPECT_NEAR(system.Params().Read<float>(ZAdavParam::EmitterHeight), 15, 0.5f);
  EXPECT_EQ(theHold.UndoName(), "Create Z-Adav");

  // A press and release at one point, then a move without a button, must leave neither a second
  // node nor an open hold.
  for (const Point3 at : {Point3{30, 30, 0}, Point3{-30, 30, 0}}) {
    mouse.Click(at);
    mouse.Hover({0, 0, 0});
  }
  EXPECT_EQ(core.GetINodeByName("Z-Adav02"), nullptr);
  EXPECT_FALSE(theHold.Holding());

  ASSERT_TRUE(theHold.Undo());
  EXPECT_EQ(core.GetINodeByName("Z-Adav01"), nullptr);
  // Nothing is left to undo, so placing and sizing the node were a single step.
  EXPECT_EQ(theHold.UndoName(), "");
  ASSERT_TRUE(theHold.Redo());
  // Redo brings back the same node, so pointers to it hold good across undo.
  EXPECT_EQ(core.GetINodeByName("Z-Adav01"), node);
  core.EndCreation();
  EXPECT_EQ(core.GetCommandMode(), nullptr);
}

TEST_F(Creation, AClusterIsAttachedUnderEachClickOnAParticleSystemAndUndone) {
  auto* points = new PointsObject;
  points->SetParticles({{.position = kPuffs}});
  Node* puffs = core.AddNode(points, "Puffs");
  core.AddNode(new BoxObject, "Crate")->SetNodeTM(0, TransMatrix(kCrate));
  core.AddNode(new OmniLight, "Lamp")->SetNodeTM(0, TransMatrix(kLamp));
  ASSERT_TRUE(core.BeginCreation(*Exports().LibClassDesc(0)));

  for (const Point3 other : {kCrate, kLamp}) {
    mouse.Click(other);
    EXPECT_EQ(desktop::GetCursor(), desktop::Cursor::Arrow);
  }
  // Still only the three nodes added above: clicks on the crate and the lamp attach nothing.
  EXPECT_EQ(core.GetScene().Root().Descendants().size(), 3u);
  for (int clicks = 1; clicks <= 2; ++clicks) {
    mouse.Click(kPuffs);
    EXPECT_EQ(desktop::GetCursor(), desktop::Cursor::Cross);
    ASSERT_EQ(puffs->NumberOfChildren(), clicks);
    // Both clusters get the same name, made from that of the system, so they are told apart by
    // child index.
    EXPECT_EQ(puffs->GetChildNode(clicks - 1)->GetName(), "EV_Puffs");
    EXPECT_EQ(theHold.UndoName(), "Create Emberveil");
  }
  // Takes back the second click only, while the creation mode goes on.
  theHold.Undo();
  ASSERT_EQ(puffs->NumberOfChildren(), 1);
  const Object* kept = puffs->GetChildNode(0)->GetObjectRef();
  mouse.Click(kPuffs);
  ASSERT_EQ(puffs->NumberOfChildren(), 2);
  // The click after an undo must make a helper of its own and not attach the first one's object
  // again.
  EXPECT_NE(puffs->GetChildNode(1)->GetObjectRef(), kept);
  EXPECT_NE(puffs->GetChildNode(1)->GetObjectRef(), nullptr);
  core.EndCreation();
  EXPECT_EQ(puffs->NumberOfChildren(), 2);
}

}  // namespace
}  // namespace emberveil
