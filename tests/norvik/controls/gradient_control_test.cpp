// The gradient control, driven by the mouse on a screen that is not shown.
#include "norvik/controls/gradient_control.h"

#include <gtest/gtest.h>

#include <cmath>

#include "desktop/controls.h"
#include "desktop/drawing.h"
#include "host/core/core.h"
#include "host/sdk/controls.h"
#include "norvik/controls/gradient_editor.h"
#include "norvik/controls/gradient_messages.h"
#include "norvik/gradient/gradient.h"
#include "norvik/module.h"
#include "tests/support/paths.h"
#include "tests/support/ui.h"

namespace norvik {
namespace {

using desktop::Point, desktop::WindowHandle, desktop::ToParam;
namespace keys = desktop::keys;

constexpr int kA = 100, kB = 101;

// What lParam holds depends on the code: the node for a key that was made, the id for one that was
// deleted.
struct Notice {
  int control, code;
  desktop::LParam lParam;
};

// Fixture with two gradient controls in one dialog. Tests act through the mouse or through
// messages, read the gradient back with Colors and Positions, and check what the dialog was told
// in notices.
class GradientControlTest : public test::UiTest {
 protected:
  // The module goes into the core before Open makes a control of its class.
  GradientControlTest() { core.AddModule("norvik", Exports()); }

  // A dialog with two controls, which notes what they tell it.
  WindowHandle Open(unsigned styleA, unsigned styleB = GCS_COLOR | GCS_KEYS) {
    using namespace desktop::rows;
    const desktop::DialogTemplate layout{
        7,
        "Two",
        {Custom(kGradientControlClass, kA).Style(styleA).Size(208, 24),
         Custom(kGradientControlClass, kB).Style(styleB).Size(208, 24)}};
    dialog = desktop::CreateDialogParam(
        layout, desktop::kNoWindow,
        [this](WindowHandle, unsigned message, desktop::WParam wParam, desktop::LParam lParam) {
          if (message == desktop::msg::kCommand) {
            // Notices are kept in order of arrival and for both controls, so a test clears them
            // before the step that it wants to see alone.
            notices.push_back({desktop::LowWord(wParam), desktop::HighWord(wParam), lParam});
          }
          return desktop::LResult{0};
        });
    desktop::ShowWindow(dialog);
    return dialog;
  }

  WindowHandle Control(int id = kA) const { return desktop::GetDlgItem(dialog, id); }
  int Width(int id = kA) const { return desktop::GetClientRect(Control(id)).Width(); }
  int Height(int id = kA) const { return desktop::GetClientRect(Control(id)).Height(); }
  // Where a position lies on a control with markers, in the ramp's rows.
  Point At(float p, int id = kA) const {
    // The ramp starts and ends 4 pixels inside the control. At a width of 208, position 0 is x =
    // 4, 0.5 is 104 and 1 is 204. The cast drops the fraction, so a click lands up to a pixel
    // short of p, and tests compare with the position that a key really got.
    return {static_cast<int>(4 + p * static_cast<float>(Width(id) - 8)), 4};
  }

  // Has the control store its gradient into a local one, so each call gives a fresh copy. A list
  // fetched earlier does not follow later edits.
  GradientColorList Colors(int id = kA) const {
    AColorGradient gradient;
    desktop::SendMessage(Control(id), GC_STOREGRADIENT, ToParam(&gradient));
    return gradient.GetColorList();
  }
  std::vector<float> Positions(int id = kA) const {
    std::vector<float> positions;
    for (const auto& key : Colors(id).keys) positions.push_back(key.position);
    return positions;
  }
  // The message that adds a key returns its node, and the id in it is needed to set the colour.
  // Neither message sends a notice, so keys set up this way leave notices empty. Only a control
  // that shows colours takes the key.
  void AddKey(float p, Color color, int id = kA) {
    const auto* key = desktop::PointerOf<GradientColorNode>(
        desktop::SendMessage(Control(id), GC_ADDCOLORKEY, FloatToParam(p)));
    ASSERT_NE(key, nullptr);
    desktop::SendMessage(Control(id), GC_SETCOLORKEY, key->id, ToParam(&color));
  }
  std::vector<int> Codes() const {
    std::vector<int> codes;
    for (const Notice& n : notices) codes.push_back(n.code);
    return codes;
  }

  Core core;
  WindowHandle dialog = desktop::kNoWindow;
  std::vector<Notice> notices;
};

TEST_F(GradientControlTest, OfStyleZeroShowsColourAndAlphaOverBlackAndOpensNothing) {
  Open(0);
  // Style 0 stands for both lists on display only, and the control reports it back in full.
  EXPECT_EQ(desktop::SendMessage(Control(), GC_GETSTYLE), GCS_COLOR | GCS_ALPHA | GCS_DISPLAYONLY);
  // White keys and no alpha keys: the alpha falls from 1 to 0 across the ramp.
  const desktop::Picture face = test::Grab(Control());
  // With no markers the ramp reaches the edges, so 2 pixels from each end the alpha is near 1 and
  // near 0. At a width of 208 the right sample is about 1 percent of white, some 2 or 3 of 255.
  EXPECT_EQ(face.ColorAt(2, Height() / 2), desktop::colors::kWhite);
  EXPECT_LT(desktop::RedOf(face.ColorAt(Width() - 3, Height() / 2)), 5);
  test::ClickAt(Control(), {20, 5});
  EXPECT_EQ(FindGradientEditor(Control()), desktop::kNoWindow);
}

// Markers can stand for one list only. Given both, colour wins over alpha, and display only in
// turn removes the keys style.
TEST_F(GradientControlTest, WithKeysEditsOneListOnly) {
  Open(GCS_COLOR | GCS_ALPHA | GCS_KEYS);
  EXPECT_EQ(desktop::SendMessage(Control(), GC_GETSTYLE), GCS_COLOR | GCS_KEYS);
  desktop::SendMessage(Control(), GC_SETSTYLE, GCS_ALPHA | GCS_KEYS | GCS_DISPLAYONLY);
  EXPECT_EQ(desktop::SendMessage(Control(), GC_GETSTYLE), GCS_ALPHA | GCS_DISPLAYONLY);
  // A list that the control does not show is left alone.
  EXPECT_EQ(desktop::SendMessage(Control(), GC_ADDCOLORKEY, FloatToParam(0.5f)), 0);
}

TEST_F(GradientControlTest, MakesAKeyOnTheRampButNotInTheMarkerStrip) {
  Open(GCS_COLOR | GCS_KEYS);
  AddKey(0, {1, 0, 0});
  AddKey(1, {0, 0, 1});
  // Same x as the later click, but in the strip below the ramp: neither a key nor a notice may
  // come.
  test::ClickAt(Control(), {At(0.5f).x, Height() - 3});
  EXPECT_EQ(Colors().keys.size(), 2u);
  EXPECT_TRUE(notices.empty());

  test::ClickAt(Control(), At(0.5f));
  const GradientColorList colors = Colors();
  ASSERT_EQ(colors.keys.size(), 3u);
  const auto& made = colors.keys[1];
  // The new key takes the colour that the ramp had there. Between red at 0 and blue at 1, position
  // p has red 1 - p and blue p.
  EXPECT_NEAR(made.value.r, 1 - made.position, 1e-5f);
  EXPECT_NEAR(made.value.b, made.position, 1e-5f);
  ASSERT_EQ(Codes(), std::vector{GCN_COLORKEYCREATED});
  EXPECT_EQ(desktop::PointerOf<GradientColorNode>(notices[0].lParam) != nullptr, true);
  // The click also makes this the active control.
  EXPECT_EQ(GetActiveGradientControl(), Control());
}

// The keys keep their distance. The second moves from 0.5 until it stops at 1, which takes the
// first from 0.25 to 0.75, although the mouse goes on past the edge.
TEST_F(GradientControlTest, DragsSelectedKeysTogetherUntilTheLastReachesTheEnd) {
  Open(GCS_COLOR | GCS_KEYS);
  AddKey(0.25f, {1, 1, 1});
  AddKey(0.5f, {0, 0, 0});
  test::ClickAt(Control(), At(0.25f));
  // Ctrl adds the second key to the selection, and the drag moves both.
  test::Drag(Control(), At(0.5f), Control(), {Width() + 50, 4}, keys::kControl);
  const std::vector<float> positions = Positions();
  ASSERT_EQ(positions.size(), 2u);
  EXPECT_FLOAT_EQ(positions[1], 1);
  EXPECT_NEAR(positions[1] - positions[0], 0.25f, 0.01f);
  EXPECT_EQ(Codes().back(), GCN_COLORKEYMOVED);
}

TEST_F(GradientControlTest, SpreadsDuplicatesAndDeletesKeys) {
  Open(GCS_COLOR | GCS_KEYS);
  AddKey(0.1f, {1, 0, 0});
  AddKey(0.2f, {0, 1, 0});
  AddKey(0.7f, {0, 0, 1});
  // A double-click in the strip with Ctrl spaces the keys evenly from end to end: three keys go to
  // 0, 0.5 and 1. Position 0.9 is clear of the keys, so none is picked instead.
  test::DoubleClickAt(Control(), {At(0.9f).x, Height() - 3}, test::Button::Left, keys::kControl);
  const std::vector<float> spread = Positions();
  ASSERT_EQ(spread.size(), 3u);
  EXPECT_FLOAT_EQ(spread[0], 0);
  EXPECT_FLOAT_EQ(spread[1], 0.5f);
  EXPECT_FLOAT_EQ(spread[2], 1);

  // Shift copies the key under the mouse just beside the mouse, with its value.
  notices.clear();
  const Point nearKey{At(0.5f).x + 2, At(0.5f).y};
  test::ClickAt(Control(), nearKey, test::Button::Left, keys::kShift);
  GradientColorList colors = Colors();
  ASSERT_EQ(colors.keys.size(), 4u);
  // The inverse of At, from pixel back to position.
  const float mouse = static_cast<float>(nearKey.x - 4) / static_cast<float>(Width() - 8);
  // The tiny offset puts the copy after the mouse and so behind the original in the list, at index
  // 2.
  EXPECT_NEAR(colors.keys[2].position, mouse + 0.0001f, 1e-6f);
  EXPECT_EQ(colors.keys[2].value, (Color{0, 1, 0}));
  EXPECT_EQ(Codes(), std::vector{GCN_COLORKEYCREATED});

  // The right button picks the first key under the mouse, the original, and a right double-click
  // deletes it and tells its id.
  const int originalId = colors.keys[1].id;
  notices.clear();
  // The copy lies only 2 pixels away, so both markers are under the mouse and the order in the
  // list decides.
  test::DoubleClickAt(Control(), At(0.5f), test::Button::Right);
  EXPECT_EQ(Colors().keys.size(), 3u);
  ASSERT_EQ(Codes(), std::vector{GCN_COLORKEYDELETED});
  EXPECT_EQ(notices[0].lParam, originalId);
}

TEST_F(GradientControlTest, CopiesOrSwapsAGradientDroppedOnAnother) {
  Open(GCS_COLOR | GCS_KEYS, GCS_COLOR | GCS_KEYS);
  AddKey(0.5f, {1, 0, 0}, kA);
  AddKey(0.25f, {0, 1, 0}, kB);
  const GradientColorList a = Colors(kA), b = Colors(kB);

  // Set before the drag, because the question comes up while the drop is still being handled and
  // would otherwise go unanswered. Button 3 is the one that swaps.
  ui.OnNextDialog([](WindowHandle question) {
    test::Screenshot(question, "gradient_copy_or_swap");
    EXPECT_TRUE(test::ClippedTexts(question).empty());
    test::Click(question, 3);
  });
  test::Drag(Control(kA), {20, 4}, Control(kB), {20, 4}, keys::kAlt);
  EXPECT_EQ(Colors(kA), b);
  EXPECT_EQ(Colors(kB), a);
  ASSERT_FALSE(notices.empty());
  // The last notice comes from the control that was dropped on, not from the one dragged.
  EXPECT_EQ(notices.back().control, kB);
  EXPECT_EQ(notices.back().code, GCN_GRADIENTSWAPPED);

  ui.OnNextDialog([](WindowHandle question) { test::Click(question, desktop::kIdOk); });
  // After the swap the first control holds b, so copying it over gives the second b again.
  test::Drag(Control(kA), {20, 4}, Control(kB), {20, 4}, keys::kAlt);
  EXPECT_EQ(Colors(kB), b);
  EXPECT_EQ(notices.back().code, GCN_GRADIENTREPLACED);

  // A control that refuses drops is not offered one: no question comes.
  desktop::SendMessage(Control(kB), GC_ACCEPTDROPS, 0);
  // Changes the source first. Without this both would hold b, and a copy made against the rule
  // would not show.
  AddKey(0.75f, {0, 0, 1}, kA);
  test::Drag(Control(kA), {20, 4}, Control(kB), {20, 4}, keys::kAlt);
  EXPECT_EQ(Colors(kB), b);
}

// The fields are in a dialog of their own, so the test sends the control each spinner change
// itself, with the spinner as lParam. Linked fields stay disabled until a key is selected.
TEST_F(GradientControlTest, EditsTheSelectedKeyThroughLinkedFields) {
  Open(GCS_COLOR | GCS_KEYS);
  using namespace host::rows;
  const WindowHandle fields = desktop::CreateDialogParam(
      {8, "Fields", {Spinner("Multiplier", 10, 11), Spinner("Position", 12, 13), Swatch(14)}},
      desktop::kNoWindow, {});
  const auto multiplier = host::SetupFloatSpinner(fields, 11, 10, 0, 10, 1);
  const auto position = host::SetupFloatSpinner(fields, 13, 12, 0, 1, 0);
  const auto swatch = host::GetIColorSwatch(desktop::GetDlgItem(fields, 14));
  desktop::SendMessage(Control(), GC_LINKMULTIPLIER, ToParam(multiplier.get()));
  desktop::SendMessage(Control(), GC_LINKPOSITION, ToParam(position.get()));
  desktop::SendMessage(Control(), GC_LINKSWATCH, ToParam(swatch.get()));
  AddKey(0.5f, {1, 0, 0});
  EXPECT_FALSE(multiplier->IsEnabled());

  test::ClickAt(Control(), At(0.5f));
  ASSERT_TRUE(multiplier->IsEnabled());
  multiplier->SetValue(2.f);
  desktop::SendMessage(Control(), host::msg::kSpinnerChange, 0, ToParam(multiplier.get()));
  // The multiplier scales the stored value: red 1 becomes 2. The swatch shows the colour at its
  // brightest, so it stays at 255.
  EXPECT_EQ(Colors().keys[0].value, (Color{2, 0, 0}));
  EXPECT_EQ(swatch->GetColor(), desktop::Rgb(255, 0, 0));

  // From the least multiplier to the largest, the black channels stay black and not NaN.
  for (const float m : {0.f, 1e30f}) {
    multiplier->SetValue(m);
    desktop::SendMessage(Control(), host::msg::kSpinnerChange, 0, ToParam(multiplier.get()));
  }
  ASSERT_EQ(Colors().keys.size(), 1u);
  const Color huge = Colors().keys[0].value;
  EXPECT_FLOAT_EQ(huge.r, 1e30f);
  EXPECT_EQ(huge.g, 0);
  EXPECT_EQ(huge.b, 0);
  EXPECT_EQ(swatch->GetColor(), desktop::Rgb(255, 0, 0));

  position->SetValue(0.25f);
  desktop::SendMessage(Control(), host::msg::kSpinnerChange, 0, ToParam(position.get()));
  EXPECT_FLOAT_EQ(Colors().keys[0].position, 0.25f);
  EXPECT_EQ(Codes().back(), GCN_COLORKEYMOVED);
  // The links point to spinners and a swatch that this function releases on return, while the
  // fixture lives longer. Destroying the controls first keeps them from outliving what they are
  // linked to.
  desktop::DestroyWindow(dialog);
}

// A file may hold any multiplier. One of 0, or one that is not finite, counts as the least that the
// spinner gives for 0: the swatch shows the value at its brightest, and scaling it gives no NaN.
TEST_F(GradientControlTest, EditsAKeyWhoseMultiplierIsNoUsableNumber) {
  Open(GCS_COLOR | GCS_KEYS, GCS_ALPHA | GCS_KEYS);
  using namespace host::rows;
  const WindowHandle fields = desktop::CreateDialogParam(
      {8, "Fields", {Spinner("Multiplier", 10, 11), Swatch(14)}}, desktop::kNoWindow, {});
  const auto multiplier = host::SetupFloatSpinner(fields, 11, 10, 0, 10, 1);
  const auto swatch = host::GetIColorSwatch(desktop::GetDlgItem(fields, 14));
  for (const float stored : {0.f, NAN, INFINITY, -INFINITY}) {
    SCOPED_TRACE(stored);
    GradientColorList colors;
    // The value is a usable 0.5 and only the multiplier is bad, so the swatch can still show the
    // key: full red for the colour, white for the alpha.
    colors.keys.push_back({{.position = 0.5f, .id = 1, .multiplier = stored}, Color{0.5f, 0, 0}});
    GradientAlphaList alphas;
    alphas.keys.push_back({{.position = 0.5f, .id = 1, .multiplier = stored}, 0.5f});
    AColorGradient gradient;
    gradient.CloneData(&colors, &alphas);
    for (const int id : {kA, kB}) {
      desktop::SendMessage(Control(id), GC_LOADGRADIENT, ToParam(&gradient));
      // Both controls share one set of fields, so each is linked anew before its key is clicked.
      desktop::SendMessage(Control(id), GC_LINKMULTIPLIER, ToParam(multiplier.get()));
      desktop::SendMessage(Control(id), GC_LINKSWATCH, ToParam(swatch.get()));
      test::ClickAt(Control(id), At(0.5f, id));
      ASSERT_TRUE(multiplier->IsEnabled()) << id;
      EXPECT_EQ(swatch->GetColor(),
                id == kA ? desktop::Rgb(255, 0, 0) : desktop::Rgb(255, 255, 255))
          << id;
      multiplier->SetValue(2.f);
      desktop::SendMessage(Control(id), host::msg::kSpinnerChange, 0, ToParam(multiplier.get()));
    }
    AColorGradient fromB;
    desktop::SendMessage(Control(kB), GC_STOREGRADIENT, ToParam(&fromB));
    // The counts are asserted first, because the checks below index the first key.
    ASSERT_EQ(Colors().keys.size(), 1u);
    ASSERT_EQ(fromB.GetAlphaList().keys.size(), 1u);
    EXPECT_TRUE(std::isfinite(Colors().keys[0].value.r));
    EXPECT_EQ(Colors().keys[0].value.g, 0);
    EXPECT_TRUE(std::isfinite(fromB.GetAlphaList().keys[0].value));
  }
  // As above, the controls go before the fields that they are linked to.
  desktop::DestroyWindow(dialog);
}

// Saving tells 1 or 0. Loading tells 3 for this file even where the control drops the colours, so
// the result speaks of what was read, not of what was kept.
TEST_F(GradientControlTest, SavesAndLoadsFilesAndRefusesADamagedOneWhole) {
  Open(GCS_COLOR | GCS_ALPHA | GCS_DISPLAYONLY, GCS_ALPHA | GCS_KEYS);
  const test::TempDir dir;
  AddKey(0.5f, {1, 0, 0});
  const std::string path = dir / "a.grd";
  const auto send = [&](unsigned message, const std::string& file, int id = kA) {
    return desktop::SendMessage(Control(id), message, ToParam(file.c_str()));
  };
  ASSERT_EQ(send(GC_SAVEFILE, path), 1);
  EXPECT_EQ(send(GC_SAVEFILE, dir / "no/such/folder.grd"), 0);

  // Into a control that shows only alpha: the colours are read and dropped.
  EXPECT_EQ(send(GC_LOADFILE, path, kB), 3);
  EXPECT_TRUE(Colors(kB).keys.empty());

  std::vector<std::uint8_t> bytes = test::ReadBytes(path);
  // Cuts only the very end, so much of the file still reads well. A loader that filled the control
  // as it went would have changed it by the time it failed.
  bytes.resize(bytes.size() - 3);
  test::WriteBytes(dir / "cut.grd", bytes);
  // Makes the control differ from the file. With the old key still there, a partly loaded gradient
  // could pass for an untouched one.
  desktop::SendMessage(Control(), GC_DELETECOLORKEY, 1);
  AddKey(0.25f, {0, 1, 0});
  const GradientColorList before = Colors();
  EXPECT_EQ(send(GC_LOADFILE, dir / "cut.grd"), 0);
  EXPECT_EQ(Colors(), before);
  EXPECT_EQ(send(GC_LOADFILE, path), 3);
  // Loading replaces the list: merging would leave two keys.
  EXPECT_EQ(Colors().keys.size(), 1u);
}

}  // namespace
}  // namespace norvik
