/*
 * Runs the whole editor on scenes in a temporary folder and drives it as a user would, with mouse,
 * keys, buttons and dialogs. The fixture registers a module of its own, loads the built plug-ins,
 * starts the editor and opens a scene with a camera, a light and a moving ball. The probe classes
 * write the editor's calls to static logs, which the tests compare as a whole. Dialogs, menus and
 * renders hold up the call that starts them, so scripts and answers are queued first. Undo steps
 * are read from theHold or from the text of the undo button.
 */
#include "host/editor/editor.h"

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <filesystem>

#include "backlot/modules.h"
#include "backlot/open_scene.h"
#include "desktop/controls.h"
#include "desktop/dialog.h"
#include "desktop/messages.h"
#include "desktop/window.h"
#include "host/core/scene_file.h"
#include "host/editor/render_window.h"
#include "host/editor/track_strip.h"
#include "host/editor/video_post.h"
#include "host/editor/viewport_widget.h"
#include "host/sdk/control.h"
#include "host/sdk/image_filter.h"
#include "host/sdk/renderer.h"
#include "host/sdk/track_keys.h"
#include "host/sdk/undo.h"
#include "tests/support/paths.h"
#include "tests/support/ui.h"
#include "tests/support/ui_qt.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A camera that looks down along +Y at a light on the left and a ball on the right; the ball moves.
constexpr const char* kScene = R"({
  "size": [160, 120],
  "nodes": [
    {"name": "Camera", "class": "Camera", "position": [0, -200, 120], "target": [0, 0, 0]},
    {"name": "Sun", "class": "Omni", "position": [-50, 0, 0]},
    {"name": "Ball", "class": "Sphere", "radius": 15,
     "position": {"keys": [[0, [50, 0, 0]], [30, [50, 0, 20]]]}}
  ]})";

// A class of the tests' own module that puts a page into the command panel and hears time.
constexpr ClassInfo kProbeClass{"Probe", kHelperSuperClass, {0x7E57, 2}, "Probes"};
constexpr int kProbeCheck = 100;

// The editor makes these objects itself and a test holds none of them, so the log is static. The
// flags are logged because they tell creation, "begin 1", from editing a placed object, "begin 0".
struct Probe : HelperObject, TimeChangeCallback {
  static inline std::vector<std::string> log;

  Class_ID ClassID() const override { return kProbeClass.id; }
  std::string GetClassName() const override { return kProbeClass.name; }
  int Display(TimeValue, INode& node, ViewExp& view) override {
    GraphicsWindow& gw = view.getGW();
    // Takes the node's place at time 0 whatever time is asked for, which is enough for a probe
    // that does not move.
    gw.setTransform(node.GetNodeTM(0));
    const Point3 cross[] = {{-10, 0, 0}, {10, 0, 0}};
    gw.polyline(cross, false);
    return 1;
  }
  void BeginEditParams(Interface& core, unsigned flags, Animatable*) override {
    log.push_back("begin " + std::to_string(flags));
    page = core.AddRollupPage({1, "", {desktop::rows::Check("Probing", kProbeCheck)}},
                              desktop::DefWindowProc, "Probe Settings");
    // Registers a plain pointer to this object, so EndEditParams has to take it back before the
    // object goes.
    core.RegisterTimeChangeCallback(this);
  }
  void EndEditParams(Interface& core, unsigned flags, Animatable*) override {
    log.push_back("end " + std::to_string(flags));
    core.UnRegisterTimeChangeCallback(this);
    // The page is removed just when the flags ask for it. The handle from BeginEditParams is
    // needed for that.
    if (flags & kEndEditRemoveUI) core.DeleteRollupPage(page);
  }
  void TimeChanged(TimeValue t) override { log.push_back("time " + std::to_string(t)); }

  desktop::WindowHandle page = desktop::kNoWindow;
};

constexpr ClassInfo kProbeFilterClass{"Probe Filter", kFilterSuperClass, {0x7E57, 3}};

// Logs whether the window it is given is alive at the time of the call, so a dead parent shows up
// as a different entry.
struct ProbeFilter : ImageFilter {
  static inline std::vector<std::string> log;

  Class_ID ClassID() const override { return kProbeFilterClass.id; }
  std::string Description() const override { return "Probe Filter"; }
  std::string AuthorName() const override { return ""; }
  std::string CopyrightMessage() const override { return ""; }
  unsigned Version() const override { return 1; }
  unsigned Capability() const override { return kFilterCapFilter | kFilterCapControl; }
  void ShowAbout(desktop::WindowHandle parent) override {
    log.push_back(desktop::IsWindow(parent) ? "about" : "about without a window");
  }
  bool ShowControl(desktop::WindowHandle parent) override {
    log.push_back(desktop::IsWindow(parent) ? "setup" : "setup without a window");
    return true;
  }
  bool Render(desktop::WindowHandle) override { return true; }
};

ClassDescOf<Probe> probeDesc(kProbeClass);
ClassDescOf<ProbeFilter> probeFilterDesc(kProbeFilterClass);
// The module's count function returns 2 and its look-up does not check the index, so the count has
// to change along with this array.
ClassDesc* probeClasses[] = {&probeDesc, &probeFilterDesc};

// A menu that the tests' module adds to the viewport's.
struct ProbeMenu : RightClickMenu {
  void Init(RightClickMenuManager& manager, desktop::WindowHandle) override {
    // The id 7 is what Selected gets back when the item is chosen.
    manager.AddMenu(this, 7, "Probe Item");
  }
  void Selected(int id) override { chosen = id; }
  int chosen = 0;
};

class EditorWindow : public test::UiTest {
 protected:
  EditorWindow() {
    // The functions are, in this order, start-up, description, number of classes, class by index
    // and the host version.
    editor.AddModule("probe", {[](ModuleHandle, ModuleReason) { return true; },
                               [] { return "probes"; }, [] { return 2; },
                               [](int i) { return probeClasses[i]; }, [] { return kHostVersion; }});
    backlot::LoadModules(editor, test::BuildPath("plugins"));
    editor.Start();
    // Cleared after the start, so nothing that the editor did with the probe classes until then
    // appears in a test's log.
    Probe::log.clear();
    ProbeFilter::log.clear();
    test::WriteText(folder / "scene.json", kScene);
    EXPECT_TRUE(editor.Open(folder / "scene.json"));
    test::Settle();
  }

  template <class Widget>
  Widget& Find(const char* name) {
    auto* widget = editor.Window().findChild<Widget*>(name);
    EXPECT_TRUE(widget) << name;
    return *widget;
  }
  void ClickButton(const char* name) { Find<QAbstractButton>(name).click(), test::Settle(); }

  // A leaf before a branch of the same name.
  QTreeWidgetItem* ItemNamed(QTreeWidget& tree, const std::string& text) {
    QList<QTreeWidgetItem*> found =
        tree.findItems(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchRecursive);
    std::ranges::stable_partition(found, [](const auto* item) { return item->childCount() == 0; });
    return found.empty() ? nullptr : found.front();
  }
  void ClickItem(const char* treeName, const std::string& text) {
    auto& tree = Find<QTreeWidget>(treeName);
    QTreeWidgetItem* item = ItemNamed(tree, text);
    ASSERT_TRUE(item) << text;
    // The click needs a place inside the visible part of the tree, so the item is brought into
    // view before its rectangle is asked for.
    tree.scrollToItem(item);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
    test::Settle();
  }
  // Goes through all descendants and not just the top level, so attached nodes count as well.
  std::vector<std::string> NodeNames() {
    std::vector<std::string> names;
    for (const Node* node : editor.GetScene().Root().Descendants())
      names.push_back(node->GetName());
    return names;
  }

  desktop::WindowHandle View() { return editor.Viewport().Handle(); }
  desktop::Point ScreenOf(Point3 world) {
    const Point2 p = editor.GetActiveViewport().WorldToScreen(world);
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
  }
  // Uses the place at the editor's current time, so the point follows a node that moves.
  desktop::Point Where(const char* node) {
    return ScreenOf(editor.GetINodeByName(node)->GetNodeTM(editor.GetTime()).GetTrans());
  }
  // A spot of the viewport with no node under it in these scenes.
  desktop::Point Empty() { return {30, 30}; }

  test::TempDir folder;
  // Reading a scene is passed in as a function. The editor is declared after the folder and so is
  // destroyed before the files are.
  Editor editor{
      {.open = [](Core& core, const std::string& path) { backlot::OpenScene(core, path); }}};
};

TEST_F(EditorWindow, ShowsTheSceneAndTheClassesOfTheModulesByCategory) {
  auto& nodes = Find<QTreeWidget>("nodes");
  EXPECT_EQ(nodes.topLevelItemCount(), 3);
  EXPECT_THAT(editor.Window().windowTitle().toStdString(), HasSubstr("scene.json"));

  auto& create = Find<QTreeWidget>("create");
  QTreeWidgetItem* probes = ItemNamed(create, "Probes");
  ASSERT_TRUE(probes);
  // The module has two classes, but the filter is not something to create, which leaves one.
  ASSERT_EQ(probes->childCount(), 1);
  EXPECT_EQ(probes->child(0)->text(0), "Probe");
  for (const char* name : {"Lensflare", "ObjLight", "Z-Adav", "Box", "Omni", "Camera"}) {
    EXPECT_TRUE(ItemNamed(create, name)) << name;
  }
  // Neither filters nor controllers are made in a viewport.
  for (const char* name : {"Probe Filter", "NVKLensIMF", "Node", "Parameter-Block"}) {
    EXPECT_FALSE(ItemNamed(create, name)) << name;
  }

  // The viewport shows the objects as they draw themselves: the ball lies right of the middle.
  const QImage view = desktop::qt::ToImage(test::Grab(View()));
  const desktop::Point ball = Where("Ball");
  EXPECT_GT(ball.x, view.width() / 2);
  int lit = 0;
  // The object may be drawn as lines that miss its centre, so a row of 41 pixels is searched for a
  // bright one.
  for (int x = ball.x - 20; x <= ball.x + 20; ++x) {
    lit += view.pixelColor(x, ball.y).lightness() > 110 ? 1 : 0;
  }
  EXPECT_GT(lit, 0);
  EXPECT_GT(editor.GetActiveViewport().Draw().size(), 20u);
}

TEST_F(EditorWindow, SelectsInTheViewportAndTheListAndShowsTheObjectInThePanel) {
  // A click in the viewport has to reach the selection, the node list and the panel alike.
  test::ClickAt(View(), Where("Ball"));
  EXPECT_EQ(editor.GetSelNode(0), editor.GetINodeByName("Ball"));
  EXPECT_TRUE(ItemNamed(Find<QTreeWidget>("nodes"), "Ball")->isSelected());
  EXPECT_EQ(editor.EditedNode(), editor.GetINodeByName("Ball"));

  test::ClickAt(View(), Empty());
  EXPECT_EQ(editor.GetSelNode(0), nullptr);

  ClickItem("nodes", "Sun");
  EXPECT_EQ(editor.GetSelNode(0), editor.GetINodeByName("Sun"));
}

TEST_F(EditorWindow, CreatesAClassThatTheHostPlacesWithAClickAsOneStepToUndo) {
  ClickItem("create", "Probe");
  // The object being made shows its settings at once.
  EXPECT_THAT(Probe::log, ElementsAre("begin 1"));
  EXPECT_NE(test::FindWindow("Probe Settings"), desktop::kNoWindow);

  test::ClickAt(View(), Empty());
  EXPECT_THAT(NodeNames(), ElementsAre("Camera", "Sun", "Ball", "Probe01"));
  EXPECT_EQ(editor.GetSelNode(0)->GetName(), "Probe01");
  // The next one is ready; leaving the mode frees it, but not the one that was placed.
  test::ClickAt(View(), {40, 90});
  EXPECT_THAT(NodeNames(), ElementsAre("Camera", "Sun", "Ball", "Probe01", "Probe02"));
  // Ends the mode together with the object that was waiting for the next click. Probe02 has to
  // keep its own.
  test::PressKey(View(), test::Key::Escape);
  EXPECT_EQ(editor.GetCommandMode(), nullptr);
  EXPECT_TRUE(editor.GetINodeByName("Probe02")->GetObjectRef());

  // Each click is a step of its own, so two undos take away Probe02 and then Probe01. The redo
  // brings back the one undone last, Probe01.
  EXPECT_EQ(Find<QToolButton>("undo").text(), "Undo Create Probe");
  ClickButton("undo");
  EXPECT_THAT(NodeNames(), ElementsAre("Camera", "Sun", "Ball", "Probe01"));
  ClickButton("undo");
  EXPECT_THAT(NodeNames(), ElementsAre("Camera", "Sun", "Ball"));
  ClickButton("redo");
  EXPECT_THAT(NodeNames(), ElementsAre("Camera", "Sun", "Ball", "Probe01"));
}

TEST_F(EditorWindow, CreatesWithoutKeysWhileAnimatingInEveryCreationMode) {
  test::WriteText(folder / "sparks.json", R"({"nodes": [
    {"name": "Camera", "class": "Camera", "position": [0, -200, 120], "target": [0, 0, 0]},
    {"name": "Ball", "class": "Sphere", "radius": 15, "position": [-50, 0, 0]},
    {"name": "Sparks", "class": "Points", "position": [40, 0, 0],
     "particles": [{"position": [40, 0, 0], "life": 48000}]}]})");
  ASSERT_TRUE(editor.Open(folder / "sparks.json"));
  ClickButton("animate");
  // With Animate on and the time away from 0, a change of place would normally set keys. Placing a
  // new object must not.
  Find<QSlider>("time").setValue(30);
  test::Settle();
  // Moves to the place before the click, so a mode that looks for a node under the mouse has seen
  // it there.
  const auto click = [this](desktop::Point at) {
    test::MoveMouse(View(), at);
    test::ClickAt(View(), at);
  };
  const auto drag = [this](desktop::Point to) { test::Drag(View(), {80, 80}, View(), to); };
  const auto desc = [this](const std::string& name) {
    return *std::ranges::find(editor.Classes(), name, &ClassDesc::ClassName);
  };
  // A picked node is the one that the object takes its place from.
  const struct {
    const char* className;
    std::function<void()> create;
    const char* onNode;
  } cases[] = {
      {"Probe", [&] { click(Empty()); }, nullptr},
      {"ObjLight", [&] { click(Where("Ball")); }, "Ball"},
      {"Emberveil", [&] { click(Where("Sparks")); }, "Sparks"},
      {"Z-Adav",
       [&] {
         drag({100, 70});
       },
       nullptr},
      {"Lensflare", [&] { test::Drag(View(), Empty(), View(), Where("Ball")); }, "Ball"},
  };
  for (const auto& c : cases) {
    ClickItem("create", c.className);
    c.create();
    test::PressKey(View(), test::Key::Escape);
    test::Settle();
    INode* made = editor.GetSelNode(0);
    // Guards the calls below, as a creation that failed leaves no selected node or one without an
    // object.
    ASSERT_TRUE(made && made->GetObjectRef()) << c.className;
    EXPECT_EQ(made->GetObjectRef()->ClassID(), desc(c.className)->ClassID());
    // No row in the strip means that no track of the new object has keys.
    EXPECT_EQ(editor.Tracks().Rows(), 0) << c.className;
    const Point3 first = made->GetNodeTM(0).GetTrans();
    // Compares the place at frames 0 and 30, which would differ if the object had been placed by a
    // key at frame 30.
    EXPECT_EQ(first, made->GetNodeTM(30 * GetTicksPerFrame()).GetTrans()) << c.className;
    if (c.onNode) {
      // The object takes its place from the picked node, so both have to be at the same point.
      EXPECT_EQ(first, editor.GetINodeByName(c.onNode)->GetNodeTM(0).GetTrans());
    }
  }
  ClickButton("animate");
}

TEST_F(EditorWindow, DragsOutALensflareOntoTheNodeItBelongsTo) {
  const auto places = [this] {
    std::vector<QRect> rects;
    for (const char* name : {"undo", "redo", "videoPostButton", "renderButton"}) {
      rects.push_back(Find<QToolButton>(name).geometry());
    }
    return rects;
  };
  const std::vector<QRect> before = places();
  ClickItem("create", "Lensflare");
  test::Drag(View(), Empty(), View(), Where("Ball"));
  // This is the ball, onto which the drag ended. The flare becomes its child.
  INode* sun = editor.GetINodeByName("Ball");
  ASSERT_EQ(sun->NumberOfChildren(), 1);
  EXPECT_EQ(sun->GetChildNode(0)->GetObjectRef()->GetClassName(), "Lensflare");
  // The step is named whole, and no button moves for it.
  auto& undo = Find<QToolButton>("undo");
  EXPECT_EQ(undo.text(), "Undo Create Lensflare");
  // The step's name is longer than the button's plain text, so it has to fit without being cut.
  // The comparison below shows that the button did not grow for it either.
  EXPECT_LE(undo.fontMetrics().horizontalAdvance(undo.text()), undo.contentsRect().width());
  EXPECT_EQ(places(), before);

  // The right button ends the mode; the flare stays, and one undo takes it away.
  test::ClickAt(View(), Empty(), test::Button::Right);
  EXPECT_EQ(editor.GetCommandMode(), nullptr);
  EXPECT_EQ(sun->NumberOfChildren(), 1);
  ClickButton("undo");
  EXPECT_EQ(sun->NumberOfChildren(), 0);
}

TEST_F(EditorWindow, KeepsTheViewportsSizeWhateverThePanelAndTheTracksShow) {
  test::WriteText(folder / "keyed.json", R"({"nodes": [
    {"name": "Camera", "class": "Camera", "position": [0, -200, 120], "target": [0, 0, 0]},
    {"name": "Ball", "class": "Sphere", "radius": {"keys": [[0, 10], [30, 20]]},
     "position": {"keys": [[0, [50, 0, 0]], [30, [50, 0, 20]]]},
     "scale": {"keys": [[0, [1, 1, 1]], [30, [2, 2, 2]]]}}]})");
  ASSERT_TRUE(editor.Open(folder / "keyed.json"));
  // Taken before anything is selected, so each later state is compared with the same size.
  const QSize view = editor.Viewport().size();
  ClickItem("nodes", "Ball");
  // Radius, position and scale each have keys, which makes three rows.
  EXPECT_EQ(editor.Tracks().Rows(), 3);
  EXPECT_EQ(editor.Viewport().size(), view);
  // The camera has no keys, so the strip loses its rows again before the panel is tested.
  ClickItem("nodes", "Camera");
  const QTreeWidget& create = Find<QTreeWidget>("create");
  // Starts the creation of every class in the list in turn, since each may put pages of a
  // different size into the panel.
  for (int i = 0; i < create.topLevelItemCount(); ++i) {
    for (int j = 0; j < create.topLevelItem(i)->childCount(); ++j) {
      const std::string name = create.topLevelItem(i)->child(j)->text(0).toStdString();
      ClickItem("create", name);
      EXPECT_EQ(editor.Viewport().size(), view) << name;
    }
  }
}

TEST_F(EditorWindow, AbortsADragWithTheRightButtonAndLeavesNothingBehind) {
  ClickItem("create", "Lensflare");
  test::Press(View(), Empty());
  test::MoveMouse(View(), {60, 50}, desktop::keys::kLeftButton);
  // The flare's node is already there during the drag, as the fourth one.
  EXPECT_EQ(NodeNames().size(), 4u);
  // The left button is still held, as in a real drag, and its release afterwards must not finish
  // what was aborted.
  test::Press(View(), {60, 50}, test::Button::Right, desktop::keys::kLeftButton);
  test::Release(View(), {60, 50});
  test::Settle();
  EXPECT_EQ(NodeNames().size(), 3u);
  // An aborted drag has to close its hold and leave no step behind. An open one would take in
  // whatever the user did next.
  EXPECT_FALSE(theHold.Holding());
  EXPECT_EQ(theHold.UndoName(), "");
}

TEST_F(EditorWindow, AttachesAnObjectLightToTheMeshThatIsClicked) {
  ClickItem("create", "ObjLight");
  // There is no mesh here, so nothing is made, and the mode waits for the next click.
  test::ClickAt(View(), Empty());
  EXPECT_EQ(NodeNames().size(), 3u);
  test::ClickAt(View(), Where("Ball"));
  INode* ball = editor.GetINodeByName("Ball");
  ASSERT_EQ(ball->NumberOfChildren(), 1);
  EXPECT_EQ(editor.GetSelNode(0), ball->GetChildNode(0));
  ClickButton("undo");
  EXPECT_EQ(ball->NumberOfChildren(), 0);
}

TEST_F(EditorWindow, DragsOutAZAdavAndUndoesIt) {
  // Ids of the emitter's page and of its two size fields.
  constexpr int kRollup = 1075, kWidth = 3044, kLength = 3046;
  ClickItem("create", "Z-Adav");
  // The emitter's size follows the drag in the panel.
  test::Press(View(), {80, 80});
  std::vector<std::string> sizes;
  // The fields are read while the button is still down, after each of two moves. They have to
  // change from the first move on, and again with the second.
  for (const desktop::Point at : {desktop::Point{90, 75}, desktop::Point{100, 70}}) {
    test::MoveMouse(View(), at, desktop::keys::kLeftButton);
    const desktop::WindowHandle rollup = test::FindDialog(kRollup);
    sizes.push_back(test::TextOf(rollup, kWidth) + " " + test::TextOf(rollup, kLength));
  }
  test::Release(View(), {100, 70});
  EXPECT_NE(sizes[0], "0.01 0.01");
  EXPECT_NE(sizes[0], sizes[1]);
  // A click is too short a drag: that one is aborted, and the first stays selected.
  test::ClickAt(View(), {100, 70});
  test::PressKey(View(), test::Key::Escape);
  // The three nodes of the scene and the one emitter.
  ASSERT_EQ(NodeNames().size(), 4u);
  ASSERT_TRUE(editor.GetSelNode(0));
  EXPECT_EQ(editor.GetSelNode(0)->GetObjectRef()->GetClassName(), "Z-Adav");
  ClickButton("undo");
  EXPECT_EQ(NodeNames().size(), 3u);
}

TEST_F(EditorWindow, AttachesAClusterAndAParticleLightToAParticleSystem) {
  test::WriteText(folder / "sparks.json", R"({"nodes": [
    {"name": "Camera", "class": "Camera", "position": [0, -200, 120], "target": [0, 0, 0]},
    {"name": "Sparks", "class": "Points", "particles": [
      {"position": [0, 0, 0]}, {"position": [30, 0, 0]}, {"position": [-30, 0, 0]}]}]})");
  ASSERT_TRUE(editor.Open(folder / "sparks.json"));
  // Each on a particle of its own, away from the helper that the first leaves at the centre.
  for (const auto& [name, at] :
       {std::pair("Emberveil", Point3{30, 0, 0}), std::pair("ParticleLight", Point3{-30, 0, 0})}) {
    const desktop::Point on = ScreenOf(at);
    ClickItem("create", name);
    // The particles are points, so the mouse is brought exactly onto one before the click.
    test::MoveMouse(View(), on);
    test::ClickAt(View(), on);
    test::PressKey(View(), test::Key::Escape);
  }
  INode* sparks = editor.GetINodeByName("Sparks");
  ASSERT_EQ(sparks->NumberOfChildren(), 2);
  // The helper's name is made from that of the particle system it was attached to.
  EXPECT_EQ(sparks->GetChildNode(0)->GetName(), "EV_Sparks");
  const ClassDesc* particleLight =
      *std::ranges::find(editor.Classes(), "ParticleLight", &ClassDesc::ClassName);
  EXPECT_EQ(sparks->GetChildNode(1)->GetObjectRef()->ClassID(), particleLight->ClassID());
  // The steps come off in reverse order, which leaves one child and then none.
  for (const int left : {1, 0}) {
    ClickButton("undo");
    EXPECT_EQ(sparks->NumberOfChildren(), left);
  }
}

TEST_F(EditorWindow, DrivesTimeAndAnimateAndShowsTheKeysOfTheSelection) {
  // The plug-ins hear the Animate toggle through the main window's procedure.
  std::vector<int> commands;
  // The new procedure refers to this variable while it is still being initialised, so it must not
  // be called before SetWindowProc has returned.
  const desktop::WindowProc previous = desktop::SetWindowProc(
      editor.GetMAXHWnd(), [&](desktop::WindowHandle window, unsigned message,
                               desktop::WParam wParam, desktop::LParam lParam) {
        if (message == desktop::msg::kCommand) commands.push_back(desktop::LowWord(wParam));
        // Passes everything on, as the editor's own procedure has to keep working.
        return previous(window, message, wParam, lParam);
      });
  ClickButton("animate");
  EXPECT_TRUE(Animating());
  EXPECT_THAT(commands, ElementsAre(kCommandAnimateToggle));
  ClickButton("animate");
  EXPECT_FALSE(Animating());
  // Put back here because the procedure refers to local variables, while the window lives on until
  // the fixture goes.
  desktop::SetWindowProc(editor.GetMAXHWnd(), previous);

  ClickItem("nodes", "Ball");
  TrackStrip& tracks = editor.Tracks();
  ASSERT_EQ(tracks.Rows(), 1);
  // A click on the second key goes to its frame, and the time slider follows.
  QTest::mouseClick(&tracks, Qt::LeftButton, {}, tracks.KeyPoint(0, 1));
  test::Settle();
  EXPECT_EQ(editor.GetTime(), 30 * GetTicksPerFrame());
  EXPECT_EQ(Find<QSlider>("time").value(), 30);
  EXPECT_EQ(Find<QLabel>("frameLabel").text(), "Frame 30");

  auto& slider = Find<QSlider>("time");
  slider.setFocus();
  // Now the other way round: the slider moves, and the editor's time has to follow.
  QTest::keyClick(&slider, Qt::Key_Home);
  test::Settle();
  EXPECT_EQ(editor.GetTime(), 0);
}

TEST_F(EditorWindow, ShowsAValueTypedWithAnimateOnAsAStepAndAKeyUnderTheSlider) {
  constexpr int kRollup = 129, kDensity = 1142;
  ClickItem("create", "Glow");
  test::Drag(View(), Empty(), View(), Where("Ball"));
  test::PressKey(View(), test::Key::Escape);
  // The new object has no keys yet, so the row seen later comes from the typed value.
  ASSERT_EQ(editor.Tracks().Rows(), 0);
  auto& undo = Find<QToolButton>("undo");
  ASSERT_EQ(undo.text(), "Undo Create Glow");

  ClickButton("animate");
  auto& slider = Find<QSlider>("time");
  // Away from frame 0, so that the typed value is set at a time of its own.
  slider.setValue(12);
  test::Settle();
  test::Type(test::FindDialog(kRollup), kDensity, "2.5");
  test::Settle();
  // Without another click the buttons name the new step and the strip shows the new track.
  EXPECT_NE(undo.text().toStdString(), "Undo Create Glow");
  EXPECT_TRUE(undo.isEnabled());
  TrackStrip& tracks = editor.Tracks();
  ASSERT_EQ(tracks.Rows(), 1);
  // One typed value makes two keys. The one at frame 12 has the index 1, so the other stands
  // before it.
  ASSERT_EQ(tracks.Track(0)->NumKeys(), 2);
  ClickButton("animate");

  // The key at frame 12 stands under the slider's handle at frame 12.
  QStyleOptionSlider option;
  // Describes the slider as it would be at frame 12, so that the style can tell where its handle
  // is drawn.
  option.initFrom(&slider);
  option.orientation = Qt::Horizontal;
  option.minimum = slider.minimum();
  option.maximum = slider.maximum();
  option.sliderPosition = option.sliderValue = 12;
  const QRect handle =
      slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
  const QPoint key = tracks.mapToGlobal(tracks.KeyPoint(0, 1));
  // The strip and the slider are different widgets, so both points are compared on the screen,
  // with one pixel for rounding.
  EXPECT_NEAR(key.x(), slider.mapToGlobal(handle.center()).x(), 1);
  // The first key has to be clear of the column that holds the names.
  EXPECT_GT(tracks.KeyPoint(0, 0).x(), TrackStrip::kNameWidth);
}

TEST_F(EditorWindow, SelectsTheKeysOfATrackThatPaintsItself) {
  test::WriteText(folder / "switch.json", R"({"nodes": [
    {"name": "Camera", "class": "Camera", "position": [0, -200, 120], "target": [0, 0, 0]},
    {"name": "Sparks", "class": "Points", "particles": [{"position": [0, 0, 0]}]},
    {"name": "Cluster", "class": "Emberveil", "parent": "Sparks",
     "params": {"Use Particle Rotation": {"keys": [[0, true], [20, false]]}}}]})");
  ASSERT_TRUE(editor.Open(folder / "switch.json"));
  ClickItem("nodes", "Cluster");
  TrackStrip& tracks = editor.Tracks();
  // The parameter is on or off and changes once, at frame 20, so it has a single row with two
  // keys.
  ASSERT_EQ(tracks.Rows(), 1);
  EXPECT_EQ(tracks.RowName(0), "Use Particle Rotation");
  QTest::mouseClick(&tracks, Qt::LeftButton, {}, tracks.KeyPoint(0, 1));
  test::Settle();
  EXPECT_EQ(editor.GetTime(), 20 * GetTicksPerFrame());
  auto* control = dynamic_cast<Control*>(tracks.Track(0));
  // The key selection is an interface beside Control, so it is reached by a cast across and may be
  // missing.
  auto* keys = dynamic_cast<ITrackKeys*>(control);
  ASSERT_TRUE(keys);
  // The click has to select the key it hit and leave the other one alone.
  EXPECT_FALSE(keys->IsKeySelected(0));
  EXPECT_TRUE(keys->IsKeySelected(1));
}

TEST_F(EditorWindow, TellsTheEditedObjectOfTimeAndTakesItsPagesAwayWhenItGoes) {
  ClickItem("create", "Probe");
  test::ClickAt(View(), Empty());
  test::PressKey(View(), test::Key::Escape);
  // The node that was made last stays selected, and the panel shows it for editing.
  EXPECT_EQ(Probe::log.back(), "begin 0");
  // Leaves the probe and clears the log, so what follows shows a plain selection without traces of
  // the creation.
  ClickItem("nodes", "Sun");
  Probe::log.clear();
  ClickItem("nodes", "Probe01");
  EXPECT_THAT(Probe::log, ElementsAre("begin 0"));
  EXPECT_NE(test::FindWindow("Probe Settings"), desktop::kNoWindow);

  auto& slider = Find<QSlider>("time");
  slider.setFocus();
  QTest::keyClick(&slider, Qt::Key_Right);
  test::Settle();
  // One step of the slider is one frame, which is 160 ticks. The probe hears ticks and not frames.
  EXPECT_THAT(Probe::log, ElementsAre("begin 0", "time 160"));

  ClickItem("nodes", "Sun");
  // The flag asks for the page to be removed, and the window is gone right after.
  EXPECT_THAT(Probe::log.back(), "end 1");
  EXPECT_EQ(test::FindWindow("Probe Settings"), desktop::kNoWindow);
}

TEST_F(EditorWindow, OffersThePlugInsItemsOnTheRightButton) {
  ProbeMenu menu;
  // The manager gets a pointer to a local menu and the editor outlives this test's body, so the
  // menu is taken out again at the end.
  editor.GetRightClickMenuManager().Register(&menu);
  // Queued before the click, because the menu holds up the click until something is chosen.
  ui.ChooseInNextMenu("Probe Item");
  test::ClickAt(View(), Empty(), test::Button::Right);
  EXPECT_EQ(menu.chosen, 7);
  editor.GetRightClickMenuManager().Unregister(&menu);
}

TEST_F(EditorWindow, RefusesAFileThatCannotBeOpenedAndKeepsTheScene) {
  test::WriteText(folder / "broken.json", R"({"nodes": [{"name": "A", "class": "Nothing"}]})");
  ASSERT_TRUE(editor.Save(folder / "broken.scene"));
  // Cut from a valid file, so it still begins as a scene file and has to be recognised as damaged
  // rather than as something else.
  std::filesystem::resize_file(folder / "broken.scene", 40);
  // The signature that every PNG file begins with, for a file that is neither of the two kinds.
  test::WriteBytes(folder / "photo.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
  const std::pair<std::string, std::string> cases[] = {
      {folder / "broken.json", R"(unknown class "Nothing")"},
      {folder / "broken.scene", "the scene file is damaged or cut short"},
      {folder / "none", "No such file"},
      {folder / "photo.png", "neither a scene description nor a scene file"},
  };
  for (const auto& [path, reason] : cases) {
    EXPECT_FALSE(editor.Open(path));
    const std::vector<std::string> boxes = ui.boxes.Take();
    // Exactly one box for each failure, which names the path and the reason. The scene opened
    // before has to be untouched.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_THAT(boxes[0], HasSubstr(path + ": "));
    EXPECT_THAT(boxes[0], HasSubstr(reason));
    EXPECT_THAT(NodeNames(), ElementsAre("Camera", "Sun", "Ball"));
  }
}

TEST_F(EditorWindow, SavesTheSceneFileThatRenderAndTheEditorRead) {
  ClickItem("create", "Probe");
  test::ClickAt(View(), Empty());
  EXPECT_TRUE(editor.Modified());

  // The folder does not exist. A save that failed must keep the scene marked as changed, or
  // closing would lose it without a question.
  EXPECT_FALSE(editor.Save(folder / "missing/saved.scene"));
  EXPECT_EQ(ui.boxes.Take().size(), 1u);
  EXPECT_TRUE(editor.Modified());

  // A description is never written over: Save asks, in its folder, with the name it would have.
  std::vector<std::string> asked;
  const auto answer = [&](const std::string& path) {
    // Takes the path by value, since the script runs after this function has returned.
    ui.OnNextDialog([&asked, path](desktop::WindowHandle) {
      asked.push_back(test::FileDialogTitle() + " in " + test::FileDialogFolder() + ": " +
                      test::FileDialogName());
      // An empty path stands for a user who cancels.
      if (path.empty()) return test::CancelFile();
      test::TypeFileName(path);
      test::AcceptFile();
    });
  };
  answer(folder / "saved");
  ClickButton("save");
  EXPECT_FALSE(editor.Modified());
  // The name was typed without an extension and gets ".scene".
  EXPECT_TRUE(IsSceneFile(test::ReadBytes(folder / "saved.scene")));
  const auto description = test::ReadBytes(folder / "scene.json");
  EXPECT_EQ(std::string(description.begin(), description.end()), kScene);

  // Then Save writes over the scene file without asking, and Save As asks.
  test::ClickAt(View(), {40, 90});
  ClickButton("save");
  EXPECT_FALSE(editor.Modified());
  answer("");
  ClickButton("saveAs");
  const std::string where = " in " + folder.Path() + ": ";
  EXPECT_THAT(asked,
              ElementsAre("Save As" + where + "scene.scene", "Save As" + where + "saved.scene"));

  answer(folder / "scene.json");
  ClickButton("open");
  // The description still has its three nodes, as the saves went to the other file.
  EXPECT_THAT(NodeNames(), ElementsAre("Camera", "Sun", "Ball"));
  EXPECT_THAT(asked.back(), testing::StartsWith("Open" + where));
  EXPECT_TRUE(editor.Open(folder / "saved.scene"));
  EXPECT_THAT(NodeNames(), ElementsAre("Camera", "Sun", "Ball", "Probe01", "Probe02"));
}

TEST_F(EditorWindow, ShowsTheRenderersPagesAndSavesWhatIsAcceptedThere) {
  constexpr int kGlintwerk = 216, kEmberveil = 1084, kAutoGlow = 1127, kLensflares = 1136,
                kAffectZ = 1149;
  // A cluster brings the other plug-in's page.
  test::WriteText(folder / "cluster.json", R"({"nodes": [
    {"name": "Camera", "class": "Camera", "position": [0, -200, 120], "target": [0, 0, 0]},
    {"name": "Sparks", "class": "Points", "particles": [{"position": [0, 0, 0]}]},
    {"name": "Cluster", "class": "Emberveil", "parent": "Sparks"}]})");
  ASSERT_TRUE(editor.Open(folder / "cluster.json"));
  ClickButton("renderButton");
  auto* settings = editor.RenderView().findChild<QAbstractButton*>("rendererSettings");
  ASSERT_TRUE(settings);
  // Set before the button is clicked, since the click returns when the dialog is closed.
  ui.OnNextDialog([&](desktop::WindowHandle dialog) {
    const desktop::WindowHandle glintwerk = test::FindDialog(kGlintwerk);
    const desktop::WindowHandle emberveil = test::FindDialog(kEmberveil);
    EXPECT_THAT(test::ClippedTexts(dialog), testing::IsEmpty());
    test::Screenshot(dialog, "editor_renderer_settings");
    // One setting on each plug-in's page, so the save below has to carry the settings of both.
    test::Click(glintwerk, kAutoGlow);
    test::Click(emberveil, kAffectZ);
    test::Click(dialog, desktop::kIdOk);
  });
  settings->click();
  // The plug-ins' wrappers were there for the dialog only.
  EXPECT_EQ(editor.GetCurrentRenderer()->ClassID(), kDefaultRendererClassID);
  EXPECT_EQ(test::FindDialog(kGlintwerk), desktop::kNoWindow);
  // Accepting changed settings counts as a change to the scene.
  EXPECT_TRUE(editor.Modified());
  ASSERT_TRUE(editor.Save(folder / "saved.scene"));

  // Loads the scene without the accepted settings first, so what the dialog shows next has to come
  // from the saved file and cannot be left over.
  ASSERT_TRUE(editor.Open(folder / "cluster.json"));
  ASSERT_TRUE(editor.Open(folder / "saved.scene"));
  // What Cancel leaves behind is what was there.
  ui.OnNextDialog([&](desktop::WindowHandle dialog) {
    EXPECT_TRUE(desktop::IsDlgButtonChecked(test::FindDialog(kGlintwerk), kAutoGlow));
    EXPECT_TRUE(desktop::IsDlgButtonChecked(test::FindDialog(kEmberveil), kAffectZ));
    // Changes a setting and then cancels, which must not mark the scene as changed.
    test::Click(test::FindDialog(kGlintwerk), kLensflares);
    test::Click(dialog, desktop::kIdCancel);
  });
  settings->click();
  EXPECT_FALSE(editor.Modified());
}

TEST_F(EditorWindow, ShowsARenderOfAClusterAsFinishedUntilAnotherSceneIsOpened) {
  test::WriteText(folder / "cluster.json", R"({"size": [32, 24], "nodes": [
    {"name": "Camera", "class": "Camera", "position": [0, -200, 120], "target": [0, 0, 0]},
    {"name": "Sparks", "class": "Points", "particles": [{"position": [0, 0, 0]}]},
    {"name": "Cluster", "class": "Emberveil", "parent": "Sparks"}]})");
  ASSERT_TRUE(editor.Open(folder / "cluster.json"));
  ClickButton("renderButton");
  RenderWindow& render = editor.RenderView();
  // Beside the main window's toolbar and wholly on the screen.
  const QRect screen = render.screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(render.frameGeometry()));
  const auto* bar = editor.Window().findChild<QToolBar*>();
  // The toolbar's rectangle is taken on the screen, as the two belong to different windows.
  EXPECT_FALSE(render.frameGeometry().intersects(QRect(bar->mapToGlobal(QPoint()), bar->size())));

  // The render is finished when the click returns, so the results can be checked at once.
  render.findChild<QAbstractButton*>("start")->click();
  EXPECT_EQ(render.Status(), "Frame 0");
  const auto* progress = render.findChild<QProgressBar*>();
  ASSERT_TRUE(progress);
  EXPECT_EQ(progress->value(), progress->maximum());

  ASSERT_TRUE(editor.Open(folder / "scene.json"));
  // Picture and status belong to the old scene and go with it. The size fields take over the new
  // scene's 160.
  EXPECT_TRUE(render.Picture().isNull());
  EXPECT_EQ(render.Status(), "");
  EXPECT_EQ(render.findChild<QSpinBox*>("width")->value(), 160);
  QTest::keyClick(&render, Qt::Key_Escape);
  EXPECT_FALSE(render.isVisible());
}

TEST_F(EditorWindow, AsksBeforeItClosesOverUnsavedChanges) {
  QMainWindow& window = editor.Window();
  window.close();
  // Nothing had changed, so nothing was asked.
  EXPECT_TRUE(ui.boxes.Take().empty());
  // Closing hid the window, so it is shown again for the second part.
  window.show();

  ClickItem("create", "Probe");
  test::ClickAt(View(), Empty());
  // Without a prepared answer the question counts as not agreed to, and the window has to stay.
  window.close();
  ASSERT_EQ(ui.boxes.Shown().size(), 1u);
  EXPECT_EQ(ui.boxes.Shown()[0].buttons, desktop::BoxButtons::YesNoCancel);
  EXPECT_TRUE(window.isVisible());

  // The answer No gives up the changes and lets the window close.
  ui.boxes.AnswerNext(desktop::BoxAnswer::No);
  window.close();
  EXPECT_FALSE(window.isVisible());
}

TEST_F(EditorWindow, ListsTheVideoPostQueueWithEachFiltersSetupAndAbout) {
  ClickButton("videoPostButton");
  VideoPostWindow& queue = editor.VideoPost();
  ASSERT_TRUE(queue.isVisible());
  EXPECT_TRUE(queue.screen()->availableGeometry().contains(queue.frameGeometry()));
  const auto* bar = editor.Window().findChild<QToolBar*>();
  EXPECT_FALSE(queue.frameGeometry().intersects(QRect(bar->mapToGlobal(QPoint()), bar->size())));
  auto* add = queue.findChild<QAbstractButton*>("add");
  // The menu offers each filter under the name that the queue shows for it.
  for (const char* name : {"Glintwerk", "Emberveil"}) {
    ui.ChooseInNextMenu(name);
    add->click();
    test::Settle();
  }
  auto* list = queue.findChild<QListWidget*>("filters");
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "Glintwerk");
  EXPECT_EQ(list->item(1)->text(), "Emberveil");
  // The list shows the filter's own title, while its class has another name.
  EXPECT_EQ(editor.GetScene().Filters().Items()[0]->GetClassName(), "NVKLensIMF");
  // Nothing is selected between the two clicks, so after the first removal the other entry has to
  // become the current one.
  for (int i = 0; i < 2; ++i) queue.findChild<QAbstractButton*>("remove")->click();

  ui.ChooseInNextMenu("Probe Filter");
  add->click();
  test::Settle();
  ASSERT_EQ(editor.GetScene().Filters().Items().size(), 1u);
  // Adding a filter also turns the queue on for rendering.
  EXPECT_TRUE(editor.GetScene().settings.useVideoPost);

  queue.findChild<QAbstractButton*>("setup")->click();
  queue.findChild<QAbstractButton*>("about")->click();
  // Both calls came with a live parent window, or the entries would say otherwise.
  EXPECT_THAT(ProbeFilter::log, ElementsAre("setup", "about"));
  queue.findChild<QAbstractButton*>("remove")->click();
  EXPECT_TRUE(editor.GetScene().Filters().Items().empty());
  // With an empty queue there is no filter left for the button to act on.
  EXPECT_FALSE(queue.findChild<QAbstractButton*>("about")->isEnabled());
  QTest::keyClick(&queue, Qt::Key_Escape);
  EXPECT_FALSE(queue.isVisible());
}

TEST_F(EditorWindow, RendersIntoAWindowAtTheSizeAndFrameGivenAndCancels) {
  ClickButton("renderButton");
  RenderWindow& render = editor.RenderView();
  ASSERT_TRUE(render.isVisible());
  render.findChild<QSpinBox*>("width")->setValue(640);
  render.findChild<QSpinBox*>("height")->setValue(480);
  render.findChild<QSpinBox*>("frame")->setValue(30);
  render.findChild<QAbstractButton*>("start")->click();
  EXPECT_EQ(render.Picture().size(), QSize(640, 480));
  EXPECT_EQ(render.Status(), "Frame 30");
  // The size entered in the window is written to the scene and is not kept for this render alone.
  EXPECT_EQ(editor.GetScene().settings.width, 640);
  // It grew for the picture, and stays on the screen.
  EXPECT_TRUE(render.screen()->availableGeometry().contains(render.frameGeometry()));
  // The new size is a step of the undo list.
  EXPECT_EQ(theHold.UndoName(), "Render Settings");
  EXPECT_TRUE(editor.Window().centralWidget()->isEnabled());

  // Cancel is clicked while the render lets events run.
  auto* cancel = render.findChild<QAbstractButton*>("cancel");
  bool editableDuring = true;
  // A timer of zero fires as soon as events are handled. The click below returns when the render
  // ends, so that happens in the middle of it.
  QTimer::singleShot(0, cancel, [&, cancel] {
    editableDuring = editor.Window().centralWidget()->isEnabled();
    QTest::mouseClick(cancel, Qt::LeftButton);
  });
  render.findChild<QAbstractButton*>("start")->click();
  EXPECT_EQ(render.Status(), "Cancelled");
  // The scene must not be edited while it is rendered, so the main window's content is disabled
  // for that time. It has to be enabled again after a cancelled render too.
  EXPECT_FALSE(editableDuring);
  EXPECT_TRUE(editor.Window().centralWidget()->isEnabled());
}

}  // namespace
}  // namespace host
