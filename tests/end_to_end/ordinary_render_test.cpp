/*
 * Checks that a scene without a filter queue renders to the same picture as one that names its
 * filters. The scene builders edit JSON text, so the compared descriptions differ in little but
 * their filters. Renderers that wrap the user's own bring the filters in, and the server tests
 * follow that chain through repeated loads and split one animation over several processes. The
 * dialog test changes controls by their ids inside the render command, then reloads the scene and
 * reads them back.
 */
#include <gmock/gmock.h>

#include <regex>

#include "host/core/controls/rollup_panel.h"
#include "host/core/scene_file.h"
#include "host/sdk/controls.h"
#include "host/sdk/renderer.h"
#include "tests/end_to_end/cluster_scene.h"
#include "tests/end_to_end/pictures.h"
#include "tests/end_to_end/program.h"
#include "tests/end_to_end/real_host.h"
#include "tests/support/ui.h"

namespace test {
namespace {

using namespace host;
using testing::Contains;

constexpr Class_ID kLensRenderer{0x24364ec1, 0x156a4584};
constexpr Class_ID kLibraryRenderer{0x254440a7, 0x69b56f17};
constexpr Class_ID kAutoGlow{0x4de22033, 0x12f05f99};

// A cluster that the filter draws, and a light with a flare beside it.
std::string ClusterAndFlare(const std::string& filters) {
  ClusterScene scene;
  scene.nodes = R"(, {"name": "Sun", "class": "Omni", "position": [-25, -80, 12]},
                     {"name": "Flare", "class": "Lensflare", "parent": "Sun"})";
  // This must match the text of ForFilter to the letter: if it is not found, replace gets npos and
  // throws std::out_of_range. The replacement brings its own key and trailing comma, or is empty
  // to leave the key out.
  const std::string queue = R"("filters": [{"class": "Emberveil", "params": {}}], )";
  std::string text = scene.ForFilter();
  return text.replace(text.find(queue), queue.size(), filters);
}

// The example's explosion, smaller, and rendered without a queue.
std::string SmallMushroom() {
  const std::vector<std::uint8_t> bytes = ReadBytes(SourcePath("examples/mushroom.json"));
  std::string text(bytes.begin(), bytes.end());
  // A pattern that finds nothing leaves the text as it was, without an error, so the example must
  // keep this exact spelling of its size.
  text = std::regex_replace(text, std::regex(R"("size": \[960, 540\])"), R"("size": [96, 54])");
  // The match takes the comma before the key and ends at the first closing bracket, so the list
  // must follow another key and hold no nested array.
  return std::regex_replace(text, std::regex(R"(,\s*"filters": \[[^\]]*\])"), "");
}

TEST(OrdinaryRender, GivesTheQueuesPictureAndLeavesTheUsersRenderer) {
  // The lambda runs at once and its host is gone before the pictures for comparison are made.
  const Bitmap wrapped = [] {
    RealHost host;
    host.Describe(ClusterAndFlare(""));
    Renderer* user = host.core.GetCurrentRenderer();
    const Bitmap picture = host.Render(3);
    EXPECT_THAT(host.steps, Contains("Rendering Lens Flares"));
    EXPECT_THAT(host.steps, Contains("Rendering Emberveil"));
    // The pointer was taken before the render, so this holds only if the same renderer object is
    // current again afterwards.
    EXPECT_EQ(host.core.GetCurrentRenderer(), user);
    return picture;
  }();

  const std::string queue =
      R"("filters": [{"class": "NVKLensIMF"}, {"class": "Emberveil", "params": {}}], )";
  EXPECT_EQ(DifferingShare(wrapped, RenderDescription(ClusterAndFlare(queue), 3)), 0);
  // An empty queue is not the same as none: it keeps the filters from drawing, which shows that
  // they account for a visible part of the picture.
  EXPECT_GT(DifferingShare(wrapped, RenderDescription(ClusterAndFlare(R"("filters": [], )"), 3)),
            0.1);
}

TEST(OrdinaryRender, RunsTheLensFilterWithTheScenesSettings) {
  const std::string config = R"({"luminous": 0.5, "lensflareScope": 3})";
  const Bitmap wrapped = [&] {
    RealHost host;
    host.Describe(ClusterAndFlare(R"("renderConfig": )" + config + ", "));
    // The settings have to survive saving and loading before they reach the filter.
    host.Reload();
    return host.Render();
  }();
  const std::string queue = R"("filters": [{"class": "NVKLensIMF", "config": )" + config +
                            R"(}, {"class": "Emberveil", "params": {}}], )";
  EXPECT_EQ(DifferingShare(wrapped, RenderDescription(ClusterAndFlare(queue))), 0);
  // Without this, a filter that ignored its settings in both places would pass the comparison
  // above.
  EXPECT_GT(DifferingShare(wrapped, RenderDescription(ClusterAndFlare(""))), 0);
}

// The classes of the current renderer and of those that it wraps, outermost first.
std::vector<Class_ID> Chain(const Core& core) {
  std::vector<Class_ID> chain;
  // A renderer with exactly one reference counts as a wrapper around it. The walk ends at a null
  // reference or at any other number of references.
  for (ReferenceTarget* renderer = core.GetCurrentRenderer(); renderer;
       renderer = renderer->NumRefs() == 1 ? renderer->GetReference(0) : nullptr) {
    chain.push_back(renderer->ClassID());
  }
  return chain;
}

TEST(RenderServer, InstallsEachWrapperOnceHoweverOftenASceneIsLoaded) {
  const std::vector<Class_ID> installed = {kLibraryRenderer, kLensRenderer,
                                           kDefaultRendererClassID};
  Bytes saved;
  {
    RealHost server({.netServer = true});
    server.Describe(ClusterAndFlare(""));
    EXPECT_EQ(Chain(server.core), installed);
    server.Reload();
    EXPECT_EQ(Chain(server.core), installed);
    // The bytes outlive the server, whose host ends with this block, and are loaded into a fresh
    // host that is not a server.
    saved = SaveScene(server.core);
  }
  // Nor does a render command wrap the wrappers that a server saved.
  const Bitmap picture = [&] {
    RealHost host;
    LoadScene(host.core, saved);
    EXPECT_EQ(Chain(host.core), installed);
    return host.Render(3);
  }();
  // The chain was read before the render, so it is the picture that would show filters applied a
  // second time.
  EXPECT_EQ(DifferingShare(picture, RenderDescription(ClusterAndFlare(""), 3)), 0);
}

TEST(RenderServer, SpreadsAnExplosionOverProcessesBitForBit) {
  TempDir folder;
  const std::string scene = folder / "mushroom.json";
  WriteText(scene, SmallMushroom());
  const auto render = [&](const std::string& frames, const std::string& name) {
    return Program({"render", scene, "--server", "--frames", frames, "-o", folder / name});
  };
  Program whole = render("40-43", "whole.png");
  // Both halves may share a name because their frames do not overlap: the frame number goes into
  // each file's name, as in half0040.png and half0042.png. The second process starts at 42 without
  // rendering 40 and 41, so a frame that relied on what earlier ones left behind would differ.
  Program first = render("40-41", "half.png"), second = render("42-43", "half.png");
  for (Program* program : {&whole, &first, &second}) {
    const ProgramResult result = program->Wait();
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_THAT(result.errors, testing::Not(testing::HasSubstr("Error")));
  }
  for (const char* frame : {"0040", "0041", "0042", "0043"}) {
    SCOPED_TRACE(frame);
    const auto bytes = ReadBytes(folder / ("whole" + std::string(frame) + ".png"));
    // Two empty files would compare equal.
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(ReadBytes(folder / ("half" + std::string(frame) + ".png")), bytes);
  }
}

class RenderDialog : public UiTest {
 protected:
  // Opens the dialog inside the render command, as the host does, and runs the script in it.
  void InDialog(const std::function<void(desktop::WindowHandle glintwerk,
                                         desktop::WindowHandle emberveil)>& script) {
    host.core.RedrawViews(0);
    host.core.SendCommand(kCommandRender, [&] {
      // Declared before the pages, the panel is destroyed after them.
      RollupPanel panel;
      std::unique_ptr<RendParamDlg> pages =
          host.core.GetCurrentRenderer()->CreateParamDialog(panel, false);
      // A failed ASSERT returns from this lambda only. One inside the script likewise ends just
      // the script, and the pages are still accepted.
      ASSERT_NE(pages, nullptr);
      script(FindDialog(216), FindDialog(1084));
      pages->AcceptParams();
    });
  }

  // Looks at the root's direct children only, not at nodes below them.
  bool HasHelper(Class_ID id) const {
    INode* root = host.core.GetRootNode();
    for (int i = 0; i < root->NumberOfChildren(); ++i) {
      if (root->GetChildNode(i)->GetObjectRef()->ClassID() == id) return true;
    }
    return false;
  }

  RealHost host;
};

TEST_F(RenderDialog, SavesWhatIsAcceptedWithTheScene) {
  host.Describe(ClusterAndFlare(""));
  InDialog([](desktop::WindowHandle glintwerk, desktop::WindowHandle emberveil) {
    ASSERT_NE(glintwerk, desktop::kNoWindow);
    ASSERT_NE(emberveil, desktop::kNoWindow);
    EXPECT_THAT(ClippedTexts(glintwerk), testing::IsEmpty());
    EXPECT_THAT(ClippedTexts(emberveil), testing::IsEmpty());
    // The starting states matter because a click toggles: 1127 goes on and 1136 goes off.
    EXPECT_FALSE(desktop::IsDlgButtonChecked(glintwerk, 1127));
    EXPECT_TRUE(desktop::IsDlgButtonChecked(glintwerk, 1136));
    Click(glintwerk, 1127);
    Click(glintwerk, 1136);
    Click(emberveil, 1149);
    // The set-up's own controls, and its switch of the colour's.
    EXPECT_EQ(TextOf(glintwerk, 1038), "0");
    EXPECT_FALSE(desktop::IsWindowEnabled(desktop::GetDlgItem(glintwerk, 1034)));
    // This enables 1034, so it has to come before the typing there.
    Click(glintwerk, 1128);
    EXPECT_TRUE(desktop::IsWindowEnabled(desktop::GetDlgItem(glintwerk, 1034)));
    Type(glintwerk, 1030, "2.5");
    Type(glintwerk, 1034, "40");
    Type(glintwerk, 1038, "0.3");
    PickColor(glintwerk, 1033, desktop::Rgb(10, 20, 30));
    Click(glintwerk, 1142);
    Screenshot(glintwerk, "glintwerk-settings");
    Screenshot(emberveil, "emberveil-settings");
  });
  EXPECT_TRUE(HasHelper(kAutoGlow));
  // The wrappers do not stay behind once the command has ended.
  EXPECT_EQ(host.core.GetCurrentRenderer()->ClassID(), kDefaultRendererClassID);

  host.Reload();
  InDialog([](desktop::WindowHandle glintwerk, desktop::WindowHandle emberveil) {
    EXPECT_TRUE(desktop::IsDlgButtonChecked(glintwerk, 1127));
    EXPECT_FALSE(desktop::IsDlgButtonChecked(glintwerk, 1136));
    EXPECT_TRUE(desktop::IsDlgButtonChecked(emberveil, 1149));
    EXPECT_TRUE(desktop::IsDlgButtonChecked(glintwerk, 1128));
    EXPECT_TRUE(desktop::IsWindowEnabled(desktop::GetDlgItem(glintwerk, 1034)));
    // Compared as a number, since the control may write 2.5 with other digits than were typed.
    EXPECT_NEAR(std::stod(TextOf(glintwerk, 1030)), 2.5, 1e-4);
    EXPECT_EQ(TextOf(glintwerk, 1034), "40");
    EXPECT_NEAR(std::stod(TextOf(glintwerk, 1038)), 0.3, 1e-4);
    EXPECT_EQ(GetIColorSwatch(desktop::GetDlgItem(glintwerk, 1033))->GetColor(),
              desktop::Rgb(10, 20, 30));
    EXPECT_TRUE(desktop::IsDlgButtonChecked(glintwerk, 1142));
    // The first script left this list alone, so it shows its initial choice.
    const desktop::WindowHandle views = desktop::GetDlgItem(glintwerk, 1131);
    EXPECT_EQ(desktop::GetString(views, desktop::GetCurSel(views)), "Perspective");
  });
}

}  // namespace
}  // namespace test
