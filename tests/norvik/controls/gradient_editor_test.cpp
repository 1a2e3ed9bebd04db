// The gradient editor, its file dialogs and what it keeps in the registry.
#include "norvik/controls/gradient_editor.h"

#include <gtest/gtest.h>

#include "desktop/registry.h"
#include "desktop/screen.h"
#include "host/core/core.h"
#include "norvik/controls/gradient_control.h"
#include "norvik/controls/gradient_messages.h"
#include "norvik/gradient/gradient.h"
#include "norvik/gradient/gradient_file.h"
#include "norvik/module.h"
#include "tests/support/paths.h"
#include "tests/support/ui.h"

namespace norvik {
namespace {

using desktop::WindowHandle;

constexpr int kFirst = 20, kSecond = 21;

// The dialog holds one gradient control that shows colour and alpha and one that shows colour
// alone, so a test can compare how the editor treats each. The module is added before the dialog
// is made, as the dialog asks for the library's control class by name.
class GradientEditorTest : public test::UiTest {
 protected:
  GradientEditorTest() {
    core.AddModule("norvik", Exports());
    using namespace desktop::rows;
    dialog.Reset(desktop::CreateDialogParam(
        {9,
         "Compact",
         {Custom(kGradientControlClass, kFirst).Style(GCS_COLOR | GCS_ALPHA),
          Custom(kGradientControlClass, kSecond).Style(GCS_COLOR)}},
        desktop::kNoWindow, {}));
    desktop::ShowWindow(dialog.Get());
  }

  WindowHandle Control(int id = kFirst) const { return desktop::GetDlgItem(dialog.Get(), id); }
  // Gives the editor that belongs to the clicked control, or kNoWindow when that control has none;
  // the tests compare against that value.
  WindowHandle OpenEditor(int id = kFirst) const {
    test::ClickAt(Control(id), {10, 5});
    return FindGradientEditor(Control(id));
  }
  desktop::RegistryKey Settings() const { return desktop::RegistryKey(kGradientRegistryKey); }

  // Declared before the dialog, so it is destroyed after it: the controls go while the host still
  // exists.
  Core core;
  desktop::OwnedWindow dialog;
};

// One shared window serves both controls at first; with the registry value at "1" each control
// gets its own.
TEST_F(GradientEditorTest, IsSharedUnlessTheRegistryAsksForOneEach) {
  const WindowHandle editor = OpenEditor(kFirst);
  ASSERT_NE(editor, desktop::kNoWindow);
  EXPECT_EQ(desktop::GetWindowText(editor), "Gradient Control");
  EXPECT_EQ(OpenEditor(kSecond), editor);
  // The shared editor belongs to the control clicked last, so the first control has none now.
  EXPECT_EQ(FindGradientEditor(Control(kFirst)), desktop::kNoWindow);
  // A control that shows only colour leaves the alpha half of the editor disabled.
  EXPECT_FALSE(desktop::IsWindowEnabled(desktop::GetDlgItem(editor, editor::kAlphas)));
  EXPECT_TRUE(desktop::IsWindowEnabled(desktop::GetDlgItem(editor, editor::kColors)));
  // The shared window must go before the setting changes, or it would still be open when the two
  // editors are counted below.
  desktop::DestroyWindow(editor);

  ASSERT_TRUE(Settings().WriteString(kEditorPerControlValue, "1"));
  const WindowHandle first = OpenEditor(kFirst), second = OpenEditor(kSecond);
  EXPECT_NE(first, desktop::kNoWindow);
  EXPECT_NE(second, desktop::kNoWindow);
  EXPECT_NE(first, second);
  EXPECT_EQ(test::CountDialogs(kGradientEditorId), 2);
}

// Closing the editor writes its rectangle to the registry, and the next opening reads it.
TEST_F(GradientEditorTest, ComesBackWhereItWasUnlessThatIsOffTheScreen) {
  const WindowHandle editor = OpenEditor();
  ASSERT_NE(editor, desktop::kNoWindow);
  desktop::Rect place = desktop::GetWindowRect(editor);
  // Opposite sides move by the same amount, so the size stays and only the place changes.
  place.left += 30;
  place.right += 30;
  place.top += 20;
  place.bottom += 20;
  desktop::MoveWindow(editor, place);
  // Read back after the move, so that the last comparison uses the place the window really took.
  place = desktop::GetWindowRect(editor);
  test::Click(editor, editor::kClose);
  // Four sides of 32 bits each.
  EXPECT_EQ(Settings().ReadBinary(kEditorPlaceValue)->size(), 16u);
  EXPECT_EQ(desktop::GetWindowRect(OpenEditor()), place);
  desktop::DestroyWindow(FindGradientEditor(Control()));

  // Far off the screen, and one word short: neither is used.
  const auto rect = [](std::int32_t left, std::size_t words) {
    std::vector<std::uint8_t> bytes;
    // The sides go out as left, top, right, bottom, each with its low byte first: a left of 40
    // becomes 28 00 00 00 in hex, and -100000 becomes 60 79 FE FF.
    for (const std::int32_t side : {left, 0, left + 300, 200}) {
      for (int shift = 0; shift < 32; shift += 8) bytes.push_back(side >> shift & 0xFF);
    }
    // With three words 12 bytes remain and the bottom side is lost, so the length alone must rule
    // the value out.
    bytes.resize(4 * words);
    return bytes;
  };
  for (const auto& bytes : {rect(-100000, 4), rect(40, 3)}) {
    ASSERT_TRUE(Settings().WriteBinary(kEditorPlaceValue, bytes));
    const WindowHandle reopened = OpenEditor();
    EXPECT_NE(desktop::GetWindowRect(reopened).left, -100000);
    EXPECT_TRUE(desktop::IsOnScreen(desktop::GetWindowRect(reopened)));
    desktop::DestroyWindow(reopened);
  }
}

// Reset goes back to the gradient the control had when the editor was opened, not to an empty one.
TEST_F(GradientEditorTest, ResetPutsBackTheGradientThatItTook) {
  AColorGradient red;
  red.SetColor(0.5f, {1, 0, 0});
  desktop::SendMessage(Control(), GC_LOADGRADIENT, desktop::ToParam(&red));
  const WindowHandle editor = OpenEditor();
  const WindowHandle colors = desktop::GetDlgItem(editor, editor::kColors);
  // Near the left end, well away from the red key in the middle, so the click adds a key instead
  // of selecting that one.
  test::ClickAt(colors, {10, 4});
  AColorGradient stored;
  desktop::SendMessage(Control(), GC_STOREGRADIENT, desktop::ToParam(&stored));
  EXPECT_EQ(stored.GetColorList().keys.size(), 2u);
  test::Click(editor, editor::kReset);
  desktop::SendMessage(Control(), GC_STOREGRADIENT, desktop::ToParam(&stored));
  EXPECT_EQ(stored.GetColorList(), red.GetColorList());
}

TEST_F(GradientEditorTest, SavesAndLoadsThroughItsFileDialogs) {
  const test::TempDir dir;
  AColorGradient red;
  red.SetColor(0.5f, {1, 0, 0});
  desktop::SendMessage(Control(), GC_LOADGRADIENT, desktop::ToParam(&red));
  const WindowHandle editor = OpenEditor();

  std::string shown;
  // The handler is set before the click because the dialog runs inside it: by the time Click
  // returns, the dialog has been answered and the text is there to compare.
  ui.OnNextDialog([&](WindowHandle extension) {
    shown = test::TextOf(extension, kFileContents);
    EXPECT_EQ(test::FileDialogTitle(), "Save Gradient-File");
    // Typed without an extension; the file is expected as sunset.grd.
    test::TypeFileName(dir / "sunset");
    test::AcceptFile();
  });
  test::Click(editor, editor::kSaveAll);
  EXPECT_EQ(shown, "Color and Alpha");
  const AColorGradient& g = red;
  EXPECT_EQ(test::ReadBytes(dir / "sunset.grd"),
            GradientFileBytes(&g.GetColorList(), &g.GetAlphaList()));
  // The folder is kept with a slash at its end, and the load dialog below opens in it.
  EXPECT_EQ(Settings().ReadString(kSettingPathValue), dir.Path() + "/");

  // The second control shows colour only, and takes the colours of the file.
  desktop::DestroyWindow(editor);
  const WindowHandle second = OpenEditor(kSecond);
  ui.OnNextDialog([&](WindowHandle extension) {
    EXPECT_EQ(test::FileDialogFolder(), dir.Path());
    test::TypeFileName(dir / "sunset.grd");
    // Read once the name is typed, as the text describes the chosen file: it names both lists
    // although this control shows only colour.
    shown = test::TextOf(extension, kFileContents);
    test::Screenshot(extension, "gradient_load_dialog");
    test::AcceptFile();
  });
  test::Click(second, editor::kLoadAll);
  EXPECT_EQ(shown, "Color and Alpha");
  AColorGradient loaded;
  desktop::SendMessage(Control(kSecond), GC_STOREGRADIENT, desktop::ToParam(&loaded));
  EXPECT_EQ(loaded.GetColorList().keys.size(), 1u);

  // Three bytes do not even fill the tag at the start of a gradient file, so the load fails, one
  // message box appears and the control keeps its single key.
  test::WriteBytes(dir / "bad.grd", {'D', 'A', 'G'});
  ui.ChooseNextFile(dir / "bad.grd");
  test::Click(second, editor::kLoadAll);
  EXPECT_EQ(ui.boxes.Take(), std::vector<std::string>{"Error: File couldn't be loaded !"});
  desktop::SendMessage(Control(kSecond), GC_STOREGRADIENT, desktop::ToParam(&loaded));
  EXPECT_EQ(loaded.GetColorList().keys.size(), 1u);
}

TEST_F(GradientEditorTest, ItsFieldsEditTheSelectedKey) {
  AColorGradient red;
  red.SetColor(0.5f, {1, 0, 0});
  desktop::SendMessage(Control(), GC_LOADGRADIENT, desktop::ToParam(&red));
  const WindowHandle editor = OpenEditor();
  const WindowHandle colors = desktop::GetDlgItem(editor, editor::kColors);
  const int width = desktop::GetClientRect(colors).Width();
  // The bar leaves 4 pixels free at each side. With a width of 208 the track is 200 pixels, and 4
  // + 100 = 104 is its middle, where the key at 0.5 lies; the click selects it.
  test::ClickAt(colors, {4 + (width - 8) / 2, 4});
  // The key is not smooth yet, so its out tangent can't be edited. That is why the Smooth button
  // is clicked before a tangent is typed.
  EXPECT_FALSE(desktop::IsWindowEnabled(desktop::GetDlgItem(editor, editor::kOutTangentEdit)));

  test::Click(editor, editor::kSmooth);
  test::Type(editor, editor::kPositionEdit, "0.25");
  test::Type(editor, editor::kMultiplierEdit, "2");
  test::Type(editor, editor::kOutTangentEdit, "0.5");
  AColorGradient stored;
  desktop::SendMessage(Control(), GC_STOREGRADIENT, desktop::ToParam(&stored));
  // Still one key: the position field moves the selected key and adds none.
  ASSERT_EQ(stored.GetColorList().keys.size(), 1u);
  const GradientColorNode& key = stored.GetColorList().keys[0];
  EXPECT_EQ(key.type, kSmoothKey);
  EXPECT_FLOAT_EQ(key.position, 0.25f);
  EXPECT_FLOAT_EQ(key.multiplier, 2);
  // The multiplier scales the value: red 1 at multiplier 1 becomes red 2 at multiplier 2.
  EXPECT_EQ(key.value, (Color{2, 0, 0}));
  EXPECT_FLOAT_EQ(key.outTangent, 0.5f);
}

}  // namespace
}  // namespace norvik
