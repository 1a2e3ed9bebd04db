// The rollups of the real emberveil module, as a user goes through them: a burst is fired, its
// cluster coloured, and the settings carried over to another cluster.
#include <gtest/gtest.h>

#include "desktop/window.h"
#include "host/core/controls/rollup_panel.h"
#include "host/sdk/object.h"
#include "norvik/controls/gradient_editor.h"
#include "tests/end_to_end/pictures.h"
#include "tests/end_to_end/real_host.h"
#include "tests/support/paths.h"
#include "tests/support/ui.h"

namespace {

using desktop::WindowHandle;

// Dialogs and controls, as the module's rollups number them.
constexpr int kZAdavPage = 1075, kFire = 1741;
// Both clusters in the scene are edited through this one globals page, so a lookup by its number
// finds the page of whichever object is being edited.
constexpr int kGlobalsPage = 1062, kRadius = 1681, kGradient = 1175, kSave = 1756, kLoad = 1757;

// Adds a colour key in the middle of the gradient, through its editor, and gives it a colour.
void ColorTheMiddle(WindowHandle bar, desktop::ColorRef color) {
  // This click opens the gradient's editor, which has to exist by the next line, as nothing waits
  // for it. A failed ASSERT leaves only this function, and the calling test runs on.
  test::ClickAt(bar, {20, 5});
  const WindowHandle editor = test::FindDialog(norvik::kGradientEditorId);
  ASSERT_NE(editor, desktop::kNoWindow);
  const WindowHandle colors = desktop::GetDlgItem(editor, norvik::editor::kColors);
  // Four pixels are left out at either end of the strip: a client width of 108 gives 4 + 100 / 2 =
  // 54.
  const int middle = 4 + (desktop::GetClientRect(colors).Width() - 8) / 2;
  test::ClickAt(colors, {middle, 4});
  // The same spot is hit again so that the double click lands on the key just added and opens the
  // colour picker for it.
  test::DoubleClickAt(colors, {middle, 4});
  ASSERT_TRUE(test::WaitUntil([] { return test::FindColorPicker() != desktop::kNoWindow; }));
  test::PickColor(color);
  test::Close(test::FindColorPicker());
  test::Click(editor, norvik::editor::kClose);
}

// The two clusters start with different radii, 6 and 2, so a radius carried from one to the other
// shows in the picture.
constexpr const char* kScene = R"({
  "size": [80, 60], "background": [0.05, 0.05, 0.1],
  "nodes": [
    {"name": "Camera", "class": "Camera", "position": [0, -200, 20], "target": [0, 0, 20]},
    {"name": "Blast", "class": "Z-Adav", "scale": [1, 1, -1],
     "params": {"Life Time": 2, "Speed": 20, "Render Count": 20, "Emitter Width": 40}},
    {"name": "Fire cluster", "class": "Emberveil", "parent": "Blast",
     "params": {"Use Age-Effects": false, "Particle Radius": 6}},
    {"name": "Smoke", "class": "Points", "particles": [{"position": [40, 0, 20]}]},
    {"name": "Smoke cluster", "class": "Emberveil", "parent": "Smoke",
     "params": {"Use Age-Effects": false, "Particle Radius": 2}}
  ]
})";

class ClusterDialogs : public test::UiTest {
 protected:
  ClusterDialogs() {
    host.core.SetCommandPanel(&panel);
    host.Describe(kScene);
  }
  // Members are destroyed only after this body, the host before the panel, so the core lets go of
  // the panel while both still exist.
  ~ClusterDialogs() override { host.core.SetCommandPanel(nullptr); }

  host::Object& Object(const std::string& name) { return *host.NodeNamed(name).GetObjectRef(); }

  host::RollupPanel panel;
  test::RealHost host;
  test::TempDir folder;
};

TEST_F(ClusterDialogs, AFiredBurstAndItsSettingsCarriedToAnotherCluster) {
  const host::Bitmap quiet = host.Render(10);

  host::Object& blast = Object("Blast");
  blast.BeginEditParams(host.core, 0, nullptr);
  test::Click(test::FindDialog(kZAdavPage), kFire);
  blast.EndEditParams(host.core, host::kEndEditRemoveUI, nullptr);
  // Frame 10 again, as in the quiet picture, so that the burst and not the passing of time makes
  // the difference.
  const host::Bitmap fired = host.Render(10);
  EXPECT_GT(test::DifferingShare(fired, quiet, 256), 0.01);

  host::Object& fire = Object("Fire cluster");
  fire.BeginEditParams(host.core, 0, nullptr);
  test::Type(test::FindDialog(kGlobalsPage), kRadius, "14");
  ColorTheMiddle(desktop::GetDlgItem(test::FindDialog(kGlobalsPage), kGradient),
                 desktop::Rgb(255, 120, 0));
  // The answer to the file dialog must be queued before the click that opens it. The name has no
  // extension here, but the load below asks for "burst.emv", so saving has to add it.
  ui.ChooseNextFile(folder / "burst");
  test::Click(test::FindDialog(kGlobalsPage), kSave);
  // Without the remove flag, and with the next object named, the edit passes on to the smoke
  // cluster, whose BeginEditParams names this one as its predecessor.
  fire.EndEditParams(host.core, 0, &Object("Smoke cluster"));
  const host::Bitmap larger = host.Render(10);
  EXPECT_GT(test::DifferingShare(larger, fired, 256), 0.01);

  // The second cluster takes the first one's settings, and so its size.
  host::Object& smoke = Object("Smoke cluster");
  smoke.BeginEditParams(host.core, 0, &fire);
  ui.ChooseNextFile(folder / "burst.emv");
  test::Click(test::FindDialog(kGlobalsPage), kLoad);
  EXPECT_EQ(test::TextOf(test::FindDialog(kGlobalsPage), kRadius), "14");
  smoke.EndEditParams(host.core, host::kEndEditRemoveUI, nullptr);
  EXPECT_EQ(test::FindDialog(kGlobalsPage), desktop::kNoWindow);
  // The limit is lower than before because only one particle grows here, from radius 2 to 14.
  EXPECT_GT(test::DifferingShare(host.Render(10), larger, 256), 0.001);
  EXPECT_TRUE(ui.boxes.Take().empty());
}

}  // namespace
