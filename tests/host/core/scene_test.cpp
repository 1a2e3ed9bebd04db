/*
 * Exercises the scene core on its own: parenting, undo, scene files, viewport picking and the
 * meshes of the basic shapes. The fixture owns a new core for each test, and BuildScene fills it
 * with a small animated scene that the undo and file tests share. The file tests save that scene
 * to bytes and load the same or altered bytes back into the same core, so they can also check what
 * a refused load leaves behind.
 */
#include <gtest/gtest.h>

#include "host/core/objects.h"
#include "host/core/scene_file.h"
#include "host/sdk/undo.h"

namespace host {
namespace {

class SceneTest : public testing::Test {
 protected:
  Node& Add(Object* object, const std::string& name, Point3 position) {
    Node& node = *core_.AddNode(object, name);
    node.Params().SetValue(Node::kPosition, 0, position);
    return node;
  }
  Node& Find(const std::string& name) { return *static_cast<Node*>(core_.GetINodeByName(name)); }

  void BuildScene() {
    Add(new StandardCamera, "Eye", {0, -200, 0}).hasTarget = true;
    Node& box = Add(new BoxObject, "Box", {40, 0, 0});
    box.SetGBufID(3);
    auto* points = new PointsObject;
    // The last two numbers are the age at time 0 and the length of life: an age of -100 becomes 0
    // at time 100, and 200 ticks later, at 300, the particle is dead.
    points->SetParticles({{{1, 2, 3}, {0, 0, 0.5f}, -100, 200}});
    // The position is set before the parent and then counts from the box, so at time 0 the points
    // stand at (40, 0, 0) + (0, 0, 5) = (40, 0, 5).
    Add(points, "Points", {0, 0, 5}).SetParent(&box);
    core_.GetScene().settings.width = 77;
    // While this is alive, the value set at 160 becomes a key instead of replacing the constant,
    // so the box is at x = 50 at time 80.
    const AnimateMode animating(true);
    box.Params().SetValue(Node::kPosition, 160, Point3{60, 0, 0});
  }

  Core core_;
};

TEST_F(SceneTest, ANodeTakesAnyMatrixAndKeepsItUnderANewParent) {
  Node& parent = Add(new BoxObject, "Parent", {10, 0, 0});
  parent.Params().SetValue(Node::kRotation, 0, Point3{0, 0, 30});
  parent.Params().SetValue(Node::kScale, 0, Point3{1, 2, 3});
  Node& child = Add(new BoxObject, "Child", {});
  // The parent's turn and uneven scale force a sheared local matrix on the mirrored child. Its
  // world matrix must survive that: (1, 1, 1) becomes (1, 1, -1) + (4, 5, 6) = (5, 6, 5).
  const Matrix3 mirrored({1, 0, 0}, {0, 1, 0}, {0, 0, -1}, {4, 5, 6});
  child.SetNodeTM(0, mirrored);
  parent.AttachChild(&child);
  // This would close a loop, so it must change nothing: the parent stays under the root.
  child.AttachChild(&parent);

  EXPECT_EQ(child.Parent(), &parent);
  EXPECT_EQ(parent.Parent(), core_.GetRootNode());
  EXPECT_LT(Length(Point3{1, 1, 1} * child.GetNodeTM(0) - Point3{5, 6, 5}), 1e-4f);
}

TEST_F(SceneTest, CreationAndDeletionCanBeUndoneAndRedone) {
  BuildScene();
  theHold.Begin();
  const Weak<INode> made = core_.CreateObjectNode(new SphereObject);
  Find("Points").AttachChild(made.get());
  // Deleting the box must leave its child in the scene and in the same place in the world.
  core_.DeleteNode(Find("Box"));
  theHold.Accept("Edit");
  EXPECT_EQ(made->GetName(), "Sphere01");
  EXPECT_EQ(Find("Points").GetNodeTM(0).GetTrans(), (Point3{40, 0, 5}));

  theHold.Undo();
  // The undone node is out of the scene but still alive, held for the redo, so the weak pointer
  // can be followed.
  EXPECT_FALSE(made->IsInScene());
  EXPECT_EQ(Find("Points").Parent(), &Find("Box"));
  EXPECT_EQ(Find("Points").GetNodeTM(0).GetTrans(), (Point3{40, 0, 5}));
  theHold.Redo();
  EXPECT_EQ(made->GetParentNode(), &Find("Points"));
  EXPECT_EQ(core_.GetINodeByName("Box"), nullptr);
}

TEST_F(SceneTest, AFileKeepsNodesMotionParticlesAndSettings) {
  BuildScene();
  const Bytes file = SaveScene(core_);
  core_.ResetScene();
  LoadScene(core_, file);

  EXPECT_EQ(core_.GetScene().settings.width, 77);
  EXPECT_EQ(Find("Box").GetGBufID(), 3);
  Node& node = Find("Points");
  EXPECT_EQ(node.GetNodeTM(80).GetTrans(), (Point3{50, 0, 5}));
  SimpleParticle& points = *GetParticleInterface(node.GetObjectRef());
  for (const auto& [t, age] : {std::pair{99, -1}, {100, 0}, {299, 199}, {300, -1}}) {
    points.Update(t, node);
    EXPECT_EQ(points.ParticleAge(t, 0), age);
  }
  // The position is still worked out at 300, when the particle is already dead: 3 + 0.5 * 300 =
  // 153.
  EXPECT_EQ(points.ParticlePosition(300, 0), (Point3{1, 2, 153}));
  EXPECT_EQ(SaveScene(core_), file);
}

TEST_F(SceneTest, ADamagedFileIsRefusedAndTheOpenSceneStays) {
  BuildScene();
  const Bytes file = SaveScene(core_);
  const Weak<INode> box = &Find("Box");
  for (std::size_t i = 0; i < file.size(); ++i) {
    Bytes flipped = file, cut(file.begin(), file.begin() + i);
    // The flipped copy keeps its old checksum, whereas the cut one is sealed again below.
    flipped[i] ^= 0x40;
    // With a good checksum, the reader itself has to notice what is missing.
    SealSceneFile(cut);
    EXPECT_THROW(LoadScene(core_, flipped), Error) << i;
    EXPECT_THROW(LoadScene(core_, cut), Error) << i;
  }
  // Comparing pointers shows that it is the same node, not an equal one read from a file.
  EXPECT_EQ(core_.GetINodeByName("Box"), box.get());
}

TEST_F(SceneTest, AForgedFileGivesAnErrorOrASceneThatCanBeDrawn) {
  BuildScene();
  const Bytes file = SaveScene(core_);
  for (std::size_t i = 0; i < file.size(); ++i) {
    for (const std::uint8_t byte : {0x01, 0x7F, 0xFF}) {
      Bytes forged = file;
      forged[i] = byte;
      SealSceneFile(forged);
      try {
        LoadScene(core_, forged);
      } catch (const Error&) {
        continue;
      }
      for (const ViewLine& line : core_.GetActiveViewport().Draw()) {
        // One infinite or NaN coordinate is enough to spoil the sum, so a single test covers all
        // four.
        ASSERT_TRUE(std::isfinite(line.from.x + line.from.y + line.to.x + line.to.y)) << i;
      }
    }
  }
}

TEST_F(SceneTest, TheViewportPicksLinesBeforeSurfacesAndPlacesPointsOnTheGround) {
  Node& eye = Add(new StandardCamera, "Eye", {0, -100, 100});
  eye.hasTarget = true;
  Node& floor = Add(new PlaneObject, "Floor", {});
  Node& box = Add(new BoxObject, "Box", {});
  CameraViewport& view = core_.GetActiveViewport();
  const auto cursor = [&](Point3 p) {
    const Point2 screen = view.WorldToScreen(p);
    // Adding a half rounds to the nearest pixel, which is why the snapped point below may be off
    // by up to 0.3.
    return IPoint2{static_cast<int>(screen.x + 0.5f), static_cast<int>(screen.y + 0.5f)};
  };

  EXPECT_EQ(cursor({}), (IPoint2{320, 240}));
  EXPECT_EQ(view.Pick(cursor({10, 0, -10})), &box) << "an edge below the floor";
  EXPECT_EQ(view.Pick(cursor({30, 20, 0})), &floor);
  EXPECT_EQ(view.Pick({0, 0}), nullptr);
  EXPECT_LT(Length(view.SnapPoint(cursor({30, 20, 0})) - Point3{30, 20, 0}), 0.3f);
}

TEST_F(SceneTest, ClosedShapesFaceOutwardAndOnlyTheSphereIsSmooth) {
  for (Node* node : {&Add(new BoxObject, "Box", {}), &Add(new SphereObject, "Sphere", {})}) {
    Mesh mesh = static_cast<GeomObject*>(node->GetObjectRef())->GetRenderMesh(0, *node, {});
    mesh.buildRenderNormals();
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
      // At a corner of a cube about the origin, a flat face normal makes 1 / sqrt(3) with the
      // direction of the corner. A smooth sphere's normal is that direction, which gives 1.
      const float expected = node->GetName() == "Box" ? 1 / std::sqrt(3.f) : 1;
      ASSERT_NEAR(DotProd(mesh.renderNormals[f][0], Normalize(mesh.verts[mesh.faces[f].v[0]])),
                  expected, 0.01f);
    }
    EXPECT_NEAR(mesh.IntersectRay({{0.1f, -50, 0.2f}, {0, 1, 0}}).value(), 40, 0.1f);
  }
}

}  // namespace
}  // namespace host
