/*
 * Tests how helpers behave in a viewport: dragging out, attaching, hit testing, snapping and
 * drawing. The fixture feeds a helper's creation callback the same presses and moves as a real
 * drag, then the tests look at the node. Attaching takes two steps, since the drop chooses the
 * parent but the move to its position waits for the next Draw, so the order of drops, deletions
 * and draws matters.
 */
#include <gtest/gtest.h>

#include "glintfx/flare/model/flare_classes.h"
#include "host/core/core.h"
#include "host/core/objects.h"

namespace glintfx {
namespace {

class HelperInViewport : public testing::Test {
 protected:
  Node* Add(Object* object, Point3 position, int objectId = 0) {
    Node* node = core.AddNode(object, "Node");
    node->SetNodeTM(0, TransMatrix(position));
    node->SetGBufID(objectId);
    return node;
  }
  IPoint2 CursorAt(Point3 world) {
    const Point2 screen = view.WorldToScreen(world);
    // Whole pixels, as a mouse gives them, so a point that goes to the screen and back can land
    // slightly off.
    return {TruncToInt(screen.x), TruncToInt(screen.y)};
  }
  // Presses at the origin, drags to the point and releases, as the host's creation mode does.
  Node* DragOut(Helper* helper, Point3 to) {
    Node* node = Add(helper, {});
    core.SelectNode(node);
    const auto send = [&](MouseMessage message, int point, Point3 at) {
      // The callback changes this matrix in place; writing it back afterwards is what moves the
      // node during the drag.
      Matrix3 tm = node->GetNodeTM(0);
      const CreateResult result =
          helper->GetCreateMouseCallBack()->proc(view, message, point, CursorAt(at), tm);
      node->SetNodeTM(0, tm);
      return result;
    };
    EXPECT_EQ(send(MouseMessage::Point, 0, {}), CreateResult::Continue);
    // Within snapping distance of the end, where the helper must not snap to itself.
    EXPECT_EQ(send(MouseMessage::Move, 1, to + Point3{1.5f, 0, 0}), CreateResult::Continue);
    EXPECT_EQ(send(MouseMessage::Point, 1, to), CreateResult::Stop);
    return node;
  }
  // Each call draws the view anew, so the count reflects the state at that moment, and any pending
  // move is carried out too.
  int LinesIn(Color color) { return std::ranges::count(view.Draw(), color, &ViewLine::color); }

  Core core;
  CameraViewport& view = core.GetActiveViewport();
};

TEST_F(HelperInViewport, StaysWhereItIsDroppedOnNothing) {
  auto* flare = new HighLight;
  const Node* node = DragOut(flare, {50, 20, 0});
  view.Draw();
  EXPECT_EQ(node->GetParentNode(), core.GetRootNode());
  // The tolerance is a whole unit because the cursor was cut to whole pixels on the way.
  EXPECT_LT(Length(node->GetNodeTM(0).GetTrans() - Point3{50, 20, 0}), 1);
  EXPECT_EQ(flare->channels, Channels{});
  EXPECT_TRUE(flare->selectable);
}

TEST_F(HelperInViewport, AttachesToTheNodeThatItIsDroppedOnAndMovesThereOnce) {
  Node* sphere = Add(new SphereObject, {40, 0, 30});
  Node* node = DragOut(new Lensflare, {40, 0, 30});
  EXPECT_EQ(node->GetParentNode(), sphere);
  EXPECT_EQ(sphere->GetGBufID(), 0);
  // This first draw carries out the move to the parent's position.
  view.Draw();
  EXPECT_LT(Length(node->GetNodeTM(0).GetTrans() - Point3{40, 0, 30}), 1e-3);

  // Moved away by hand after that, the node must stay put: a second draw may not pull it back to
  // the sphere.
  node->SetNodeTM(0, {});
  view.Draw();
  EXPECT_LT(Length(node->GetNodeTM(0).GetTrans()), 1e-3);
}

TEST_F(HelperInViewport, ForgetsAParentThatIsDeletedBeforeTheNextDisplay) {
  Node* sphere = Add(new SphereObject, {40, 0, 30});
  const Node* node = DragOut(new Lensflare, {40, 0, 30});
  // The sphere goes between the drop and the draw, while the move is still pending. A height of 0
  // instead of the sphere's 30 shows that the move was dropped.
  core.DeleteNode(*sphere);
  view.Draw();
  EXPECT_NEAR(node->GetNodeTM(0).GetTrans().z, 0, 1e-3);
}

TEST_F(HelperInViewport, TakesItsParentsObjectIdOrGivesItTheFirstFreeOne) {
  // Ids 1 and 2 are taken by geometry, far above the spheres so that no drop lands on it. The
  // helper's 3 does not count, so the sphere without an id gets 3, while the one that has 5 keeps
  // it.
  for (const int id : {2, 1}) Add(new BoxObject, {0, 0, 1000}, id);
  Add(new AutoFlare, {}, 3);  // Only geometry counts.
  for (const auto& [x, had, gets] : {std::tuple{-60.f, 0, 3}, {60.f, 5, 5}}) {
    const Node* sphere = Add(new SphereObject, {x, 0, 0}, had);
    auto* highlight = new HighLight;
    DragOut(highlight, {x, 0, 0});
    EXPECT_EQ(sphere->GetGBufID(), gets);
    EXPECT_EQ(highlight->channels.object, gets);
  }
}

TEST_F(HelperInViewport, IsHitAtItsMarkerOrByAnyWindowWhileSelectable) {
  auto* flare = new Lensflare;
  Node* node = Add(flare, {10, 0, 0});
  const auto hit = [&](HitType type, bool crossing, int dx) {
    // The tested rectangle is 9 pixels wide and starts dx pixels to the right of the marker's
    // centre. A start of 6 still touches the marker and 12 misses it, but a window that is not
    // crossing hits even from 100 away.
    const IPoint2 at = CursorAt({10, 0, 0});
    const IPoint2 from{at.x + dx, at.y};
    return flare->HitTest(0, *node, {type, crossing, from, {from.x + 9, from.y + 9}}, view);
  };
  EXPECT_TRUE(hit(HitType::Point, false, 6));
  EXPECT_FALSE(hit(HitType::Point, false, 12));
  EXPECT_TRUE(hit(HitType::Box, true, 0));
  EXPECT_FALSE(hit(HitType::Box, true, 12));
  EXPECT_TRUE(hit(HitType::Box, false, 100));
  flare->selectable = 0;
  EXPECT_FALSE(hit(HitType::Point, false, 0) || hit(HitType::Box, false, 0));
}

TEST_F(HelperInViewport, OffersItsOriginUnlessABetterSnapIsKnown) {
  constexpr Point3 kOrigin{10, 0, 5};
  Node* node = Add(new Lensflare, kOrigin);
  const struct {
    const char* what;
    SnapInfo snap;
    // Whether the helper's origin replaces the snap that is already known. The cursor is 5 pixels
    // off, so a strength of 3 is too short, a known distance of 6 loses and an equal 5 stays. A
    // lower priority number wins whatever the distance: 2 gives way to 1 even at distance 0.
    bool taken;
  } cases[] = {{"first", {}, true},
               {"too far", {.strength = 3}, false},
               {"vertices off", {.vertPriority = 0}, false},
               {"worse priority", {.vertPriority = 2, .priority = 1}, false},
               {"better priority", {.priority = 2, .bestDist = 0}, true},
               {"nearer", {.priority = 1, .bestDist = 6}, true},
               {"as near", {.priority = 1, .bestDist = 5}, false},
               {"off the plane", {.planar = true}, false},
               {"in the plane", {.planar = true, .plane = TransMatrix({0, 0, 5})}, true}};
  const IPoint2 at = CursorAt(kOrigin);
  // Taken by copy, because Snap writes its answer into the structure.
  for (auto [what, snap, taken] : cases) {
    node->GetObjectRef()->Snap(0, *node, snap, {at.x - 5, at.y}, view);
    EXPECT_EQ(snap.bestWorld == kOrigin && snap.bestDist == 5 && snap.priority == 1, taken) << what;
  }
}

TEST_F(HelperInViewport, DrawsAndBoundsTheRangesThatAFlareShowsOrUses) {
  constexpr Color kStart{0.9f, 0.8f, 0.6f}, kEnd{0.45f, 0.4f, 0.3f}, kRadius{0.5f, 0.1f, 0.1f};
  auto* flare = new Lensflare;
  Node* node = Add(flare, {});
  node->SetNodeTM(0, ScaleMatrix({0.1f, 0.1f, 0.1f}) * TransMatrix({10, 0, 0}));
  // With no range shown, the marker alone is drawn, as two lines.
  EXPECT_EQ(LinesIn({1, 0.9f, 0}), 2);
  EXPECT_EQ(flare->GetWorldBoundBox(0, *node, view).pmin, (Point3{10, 0, 0}));
  EXPECT_EQ(flare->GetLocalBoundBox(0, *node, view).pmax, Point3{});

  flare->SetShowRadius(true, false);
  flare->GetParamBlock(FlareBlock::Globals)->SetValue(Index(GlobalsParam::AttenuationOn), 0, 1);
  EXPECT_EQ(LinesIn(kRadius), 84);
  // Attenuation is on, but its ranges are neither shown nor being edited, so only the 84 lines of
  // the radius appear.
  EXPECT_EQ(LinesIn(kStart), 0);
  EXPECT_NEAR(flare->GetLocalBoundBox(0, *node, view).pmin.z, -20, 1e-3);

  flare->BeginEditParams(core, 0, nullptr);
  EXPECT_EQ(LinesIn(kStart) + LinesIn(kEnd), 2 * 84);
  // Editing brings in the two attenuation ranges, and the box must grow with them: from the node
  // at x = 10 out to 42.
  EXPECT_NEAR(flare->GetWorldBoundBox(0, *node, view).pmax.x, 10 + 32, 1e-3);
  flare->EndEditParams(core, 0, nullptr);
  core.SelectNode(node);
  // Once editing ends the attenuation ranges are gone again. The selection colour replaces the
  // marker's and the radius's own colours, which gives 2 + 84 lines.
  EXPECT_EQ(LinesIn(CameraViewport::kSelectionColor), 2 + 84);
}

TEST_F(HelperInViewport, LeavesNoTraceWhenItIsAutomatic) {
  auto* flare = new AutoHighLight;
  flare->SetShowRadius(true, false);
  Add(flare, {0, 0, 20});
  EXPECT_TRUE(view.Draw().empty());
  EXPECT_EQ(view.Pick(CursorAt({0, 0, 20})), nullptr);
  // Nothing snaps to the helper at height 20, so the point falls on the ground at height 0.
  EXPECT_NEAR(view.SnapPoint(CursorAt({0, 0, 20})).z, 0, 1e-3);
  EXPECT_EQ(flare->GetCreateMouseCallBack(), nullptr);
}

}  // namespace
}  // namespace glintfx
