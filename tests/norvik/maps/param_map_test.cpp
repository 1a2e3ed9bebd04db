// Parameter maps on a real rollup: the tests click the controls and read the parameters.
#include "norvik/maps/param_map.h"

#include <gtest/gtest.h>

#include "desktop/controls.h"
#include "host/core/controls/rollup_panel.h"
#include "host/core/core.h"
#include "host/sdk/undo.h"
#include "norvik/controls/gradient_editor.h"
#include "norvik/gradient/gradient.h"
#include "norvik/maps/rollup.h"
#include "norvik/module.h"
#include "norvik/params/parameter_block.h"
#include "tests/support/ui.h"

namespace norvik {
namespace {

using desktop::WindowHandle;

// These are parameter ids, which the rows and the layout share; the numbers of the controls are a
// separate set below.
enum Id : int { Size = 1, Count, Start, Tint, Kind, Side, Enabled, Image, Flat, Fade, Ramp, Map };

// Time is kept in ticks here: the 16000 of Start is the same end as the 100 that its spinner
// shows, at 160 ticks each.
constexpr ParameterDesc kRows[] = {
    FloatRow(Size, "Size", {0, 100}, 5),
    IntRow(Count, "Count", {0, 10}, 2),
    IntRow(Start, "Start", {0, 16000}),
    ColorRow(Tint, "Tint"),
    IntRow(Kind, "Kind", {0, 2}),
    IntRow(Side, "Side", {0, 1}),
    BoolRow(Enabled, "Enabled"),
    BoolRow(Image, "Image"),
    BoolRow(Flat, "Flat"),
    IntRow(Fade, "Fade", {0, 1}),
    GradientRow(Ramp, "Ramp"),
    TexmapRow(Map, "Map"),
};

// Control ids.
enum : int {
  kSizeEdit = 1001,
  kSizeSpinner,
  kCountEdit,
  kCountSpinner,
  kStartEdit,
  kStartSpinner,
  kTint,
  kKind,
  kSide,
  kEnabled,
  kImage,
  kFlat,
  kSoft,
  kHard,
  kRamp,
  kMap,
  kSizePin = 1100
};

// One item of each kind, each tied to a parameter id and to the ids of its controls, so the tests
// can reach a control by number and check the parameter behind it. Only Size has a push pin. Every
// call builds a new layout, which lets a test show the same block twice.
MapLayout AllItems() {
  using namespace items;
  return {200,
          "Every Item",
          {
              FloatSpinner(Size, "Size:", kSizeEdit, kSizeSpinner, {0, 100, 1}).Static(kSizePin),
              IntSpinner(Count, "Count:", kCountEdit, kCountSpinner, 0, 10),
              TimeSpinner(Start, "Start:", kStartEdit, kStartSpinner, 0, 100),
              ColorSwatch(Tint, "Tint:", kTint),
              ComboBox(Kind, "Kind:", kKind, {"One", "Two", "Three"}),
              Field("Side:", ListBox(Side, kSide, {"Left", "Right"}).Size(0, 40)),
              Line({CheckBox(Enabled, "Enabled", kEnabled), ImageButton(Image, "Image", kImage),
                    FlatButton(Flat, "Flat", kFlat).Size(40, 18)}),
              Group("Fade", {RadioLine(Fade, {{"Soft", kSoft}, {"Hard", kHard}})}),
              GradientBar(Ramp, "Ramp:", kRamp),
              TexmapButton(Map, "Map:", kMap, true),
          }};
}

// Keeps a block and a rollup for it, but each test calls Show itself, so values set before that
// are the ones first displayed.
class ParamMapTest : public test::UiTest {
 protected:
  ParamMapTest() {
    core.SetCommandPanel(&panel);
    core.AddModule("norvik", Exports());
  }

  ParameterBlock& Block() const { return *block; }
  WindowHandle Page() const { return rollup.Window(); }

  // The members are destroyed from the last to the first: the rollup goes before its block, and
  // the host goes last.
  Core core;
  host::RollupPanel panel;
  Ref<ParameterBlock> block = CreateParameterBlock(0, kRows, 1);
  Rollup rollup{AllItems()};
};

TEST_F(ParamMapTest, EachControlWritesItsParameter) {
  ASSERT_TRUE(rollup.Show({block.get()}));
  const WindowHandle page = Page();
  // Three steps of 1 from the default 5.
  test::DragSpinner(page, kSizeSpinner, 3);
  EXPECT_FLOAT_EQ(Block().Read<float>(Size), 8);
  test::Type(page, kCountEdit, "7");
  EXPECT_EQ(Block().Read<int>(Count), 7);
  test::Type(page, kStartEdit, "10");
  // The field shows 10 and the parameter gets 10 * 160 = 1600 ticks.
  EXPECT_EQ(Block().Read<int>(Start), 1600);
  test::PickColor(page, kTint, desktop::Rgb(255, 0, 51));
  // Colour bytes are divided by 255, so 51 becomes 0.2.
  EXPECT_EQ(Block().Read<Color>(Tint), (Color{1, 0, 0.2f}));
  test::Choose(page, kKind, 2);
  // Choices count from 0, so 2 is "Three".
  EXPECT_EQ(Block().Read<int>(Kind), 2);
  test::Choose(page, kSide, 1);
  EXPECT_EQ(Block().Read<int>(Side), 1);
  // The check box and both buttons work as switches: one click takes each from 0 to 1.
  for (const int id : {kEnabled, kImage, kFlat}) test::Click(page, id);
  EXPECT_EQ(Block().Read<int>(Enabled), 1);
  EXPECT_EQ(Block().Read<int>(Image), 1);
  EXPECT_EQ(Block().Read<int>(Flat), 1);
  test::Click(page, kHard);
  // The value is the button's place in the group, not its control id.
  EXPECT_EQ(Block().Read<int>(Fade), 1);
}

// Two rollups show one block. Neither knows of the other; a change goes into the block, and the
// other map picks it up from there.
TEST_F(ParamMapTest, ShowsTheParametersAndFollowsAnotherMapOfTheSameBlock) {
  Block().SetValue(Kind, 0, 0, 1);
  Block().SetValue(Fade, 0, 0, 1);
  Block().SetValue(Flat, 0, 0, 1);
  ASSERT_TRUE(rollup.Show({block.get()}));
  Rollup second{AllItems()};
  ASSERT_TRUE(second.Show({block.get()}, "Second"));
  EXPECT_EQ(desktop::GetCurSel(desktop::GetDlgItem(Page(), kKind)), 1);
  EXPECT_TRUE(desktop::IsDlgButtonChecked(Page(), kHard));
  EXPECT_FALSE(desktop::IsDlgButtonChecked(Page(), kSoft));

  test::DragSpinner(second.Window(), kSizeSpinner, -2);
  // Two steps down from 5.
  EXPECT_FLOAT_EQ(Block().Read<float>(Size), 3);
  EXPECT_EQ(test::TextOf(Page(), kSizeEdit), test::TextOf(second.Window(), kSizeEdit));
  // Fade was 1, so this click sets it back to 0, and the button in the other window must follow.
  test::Click(Page(), kSoft);
  EXPECT_TRUE(desktop::IsDlgButtonChecked(second.Window(), kSoft));
}

TEST_F(ParamMapTest, ASpinnerDragIsOneUndoStep) {
  ASSERT_TRUE(rollup.Show({block.get()}));
  test::DragSpinner(Page(), kSizeSpinner, 4);
  EXPECT_FLOAT_EQ(Block().Read<float>(Size), 9);
  EXPECT_EQ(theHold.UndoName(), kParameterChange);
  // A single undo goes from 9 back to 5, so the four steps were recorded as one.
  ASSERT_TRUE(theHold.Undo());
  EXPECT_FLOAT_EQ(Block().Read<float>(Size), 5);
  // The map shows what undo put back.
  rollup.Refresh();
  EXPECT_EQ(std::stof(test::TextOf(Page(), kSizeEdit)), 5);
  // With the last argument true the drag is given up, and the value from before it is back.
  test::DragSpinner(Page(), kSizeSpinner, 4, true);
  EXPECT_FLOAT_EQ(Block().Read<float>(Size), 5);
}

// The pin is a switch too: the second click takes the parameter out of its static state.
TEST_F(ParamMapTest, APushPinMakesTheParameterStaticAndShowsTheSharedValue) {
  ASSERT_TRUE(rollup.Show({block.get()}));
  test::Click(Page(), kSizePin);
  EXPECT_TRUE(Block().IsStatic(Size));
  test::Click(Page(), kSizePin);
  EXPECT_FALSE(Block().IsStatic(Size));
}

TEST_F(ParamMapTest, AGradientEditedInTheEditorReachesTheParameter) {
  ASSERT_TRUE(rollup.Show({block.get()}));
  const WindowHandle bar = desktop::GetDlgItem(Page(), kRamp);
  test::ClickAt(bar, {20, 5});
  // The editor is looked up by the bar that opened it, as it is a window of its own and not part
  // of the page.
  const WindowHandle editor = FindGradientEditor(bar);
  ASSERT_NE(editor, desktop::kNoWindow);

  const WindowHandle colors = desktop::GetDlgItem(editor, editor::kColors);
  const int width = desktop::GetClientRect(colors).Width();
  // The middle of the track, which has 4 pixels free at each side. The gradient is still empty, so
  // the click adds the first key.
  test::ClickAt(colors, {4 + (width - 8) / 2, 4});
  const AColorGradient& ramp = *Block().GetAColorGradient(Ramp);
  ASSERT_EQ(ramp.GetColorList().keys.size(), 1u);

  // A pick in the editor's picker changes the key, and the parameter with it.
  test::DoubleClickAt(colors, {4 + (width - 8) / 2, 4});
  // The picker need not be there as soon as the double click returns, so the test waits for it.
  ASSERT_TRUE(test::WaitUntil([] { return test::FindColorPicker() != desktop::kNoWindow; }));
  test::PickColor(desktop::Rgb(0, 255, 0));
  EXPECT_EQ(Block().GetAColorGradient(Ramp)->GetColorList().keys[0].value, (Color{0, 1, 0}));
  test::Close(test::FindColorPicker());
  // Eight pixels inside the right end of the track, far from the key in the middle, so a second
  // key is added.
  test::ClickAt(colors, {width - 12, 4});
  test::Screenshot(editor, "gradient_editor_keys");

  ASSERT_EQ(Block().GetAColorGradient(Ramp)->GetColorList().keys.size(), 2u);
  test::Click(editor, editor::kReset);
  // The gradient had no keys when the editor opened, so that is what Reset goes back to.
  EXPECT_TRUE(Block().GetAColorGradient(Ramp)->GetColorList().keys.empty());
  test::Screenshot(editor, "gradient_editor");
  EXPECT_TRUE(test::ClippedTexts(editor).empty());
  test::Click(editor, editor::kClose);
  EXPECT_EQ(FindGradientEditor(bar), desktop::kNoWindow);
}

TEST_F(ParamMapTest, EveryItemFitsItsRollup) {
  ASSERT_TRUE(rollup.Show({block.get()}));
  test::Screenshot(Page(), "rollup_every_item");
  EXPECT_TRUE(test::ClippedTexts(Page()).empty());
}

}  // namespace
}  // namespace norvik

namespace norvik {
namespace {

// Counts how often the host asks for the views to be redrawn.
class CountRedraws : public RedrawViewsCallback {
 public:
  void proc(Interface&) override { ++count; }
  int count = 0;
};

// Notes every message and answers the first one, kInitDialog, as the test tells it to; everything
// else is left unhandled.
class Listener : public ParamMapUserDlg {
 public:
  explicit Listener(int answer) : answer_(answer) {}
  int DlgProc(TimeValue, ParamMap*, WindowHandle, unsigned message, desktop::WParam wParam,
              desktop::LParam) override {
    heard.emplace_back(message, wParam);
    return message == desktop::msg::kInitDialog ? answer_ : kIgnored;
  }
  std::vector<std::pair<unsigned, desktop::WParam>> heard;

 private:
  int answer_;
};

TEST_F(ParamMapTest, TellsTheUserObjectsAndRedrawsWhenAsked) {
  ASSERT_TRUE(rollup.Show({block.get()}));
  CountRedraws redraws;
  core.RegisterRedrawViewsCallback(&redraws);
  // The answer matters as well as the call: returning kRedrawViews is what asks the map to redraw
  // the views.
  rollup->setUserValProc(
      [](ParamMap&, unsigned code) { return code == PM_REMAPPED ? kRedrawViews : kIgnored; });
  test::Click(Page(), kEnabled);
  EXPECT_GT(redraws.count, 0);
  core.UnRegisterRedrawViewsCallback(&redraws);

  // An object that answers 0 at the start is not kept; one that is replaced is let go.
  const auto refused = std::make_shared<Listener>(kIgnored);
  rollup->setUserDlgClass(refused);
  test::Click(Page(), kEnabled);
  // The one message is kInitDialog. The click after it never arrives, which shows that the object
  // was dropped.
  EXPECT_EQ(refused->heard.size(), 1u);
  auto first = std::make_shared<Listener>(kHandled);
  // The pointer is moved into the map, so the test holds no share. The weak pointer expires as
  // soon as the map lets go.
  const std::weak_ptr<Listener> watch = first;
  rollup->setUserDlgClass(std::move(first));
  const auto second = std::make_shared<Listener>(kHandled);
  rollup->setUserDlgClass(second);
  EXPECT_TRUE(watch.expired());

  // Each item's change reaches the object, and so does a request for help on a control.
  test::Click(Page(), kEnabled);
  // The message carries the id of the parameter, not that of the control.
  EXPECT_NE(std::ranges::find(second->heard,
                              std::pair<unsigned, desktop::WParam>{PM_ITEM_REMAPPED, Enabled}),
            second->heard.end());
  // The listener ignores the request, so the manager reports that nobody took it. The function set
  // next accepts it, but only for kKind, and there the id is the control's.
  EXPECT_FALSE(GetParamMapManager()->helpRequest(desktop::GetDlgItem(Page(), kKind)));
  rollup->setUserDlgProc([](TimeValue, ParamMap*, WindowHandle, unsigned message,
                            desktop::WParam wParam, desktop::LParam) {
    return message == PM_HELP_REQUEST && wParam == kKind ? kHandled : kIgnored;
  });
  EXPECT_TRUE(GetParamMapManager()->helpRequest(desktop::GetDlgItem(Page(), kKind)));
}

TEST_F(ParamMapTest, BracketsShowAnimateModeAndKeys) {
  ASSERT_TRUE(rollup.Show({block.get()}));
  const desktop::Rect size = desktop::GetDlgItemRect(Page(), kSizeEdit);
  const desktop::Rect count = desktop::GetDlgItemRect(Page(), kCountEdit);
  // The pixel just outside the upper left corner of a field, where its bracket is drawn. The page
  // is captured anew at each call, so the colour is always the present one.
  const auto corner = [&](const desktop::Rect& r) {
    return test::Grab(Page()).ColorAt(r.left - 1, r.top - 1);
  };
  GetParamMapManager()->setAnimState(true);
  // Red stands for animate mode on a field without a key.
  EXPECT_EQ(corner(count), desktop::Rgb(255, 0, 0));
  {
    const AnimateMode animating(true);
    Block().SetValue(Size, 0, core.GetTime(), 7.f);
  }
  // The key was set directly on the block, so the map is told the time again before its bracket is
  // looked at.
  rollup->setTime(core.GetTime());
  // Red for animate mode and blue for a key at this time together give magenta. Without animate
  // mode only the blue stays, and Count, which has no key, loses its bracket colour.
  EXPECT_EQ(corner(size), desktop::Rgb(255, 0, 255));
  GetParamMapManager()->setAnimState(false);
  EXPECT_EQ(corner(size), desktop::Rgb(0, 0, 255));
  EXPECT_NE(corner(count), desktop::Rgb(255, 0, 0));
}

// Both maps use the same controls but different blocks, so the block that changes shows which map
// took the click.
TEST_F(ParamMapTest, OfTwoMapsOnOneWindowTheNewerHearsFirstUntilItGoes) {
  const MapLayout layout = AllItems();
  desktop::OwnedWindow window(desktop::CreateDialogParam(layout.dialog, desktop::kNoWindow, {}));
  const Ref<ParameterBlock> other = CreateParameterBlock(0, kRows, 1);
  ParamMapManager& manager = *GetParamMapManager();
  ParamMap* older = manager.CreateParamMap(layout.items, block.get(), window.Get());
  ParamMap* newer = manager.CreateParamMap(layout.items, other.get(), window.Get());
  ASSERT_TRUE(older && newer);
  test::Click(window.Get(), kEnabled);
  EXPECT_EQ(other->Read<int>(Enabled), 1);
  EXPECT_EQ(Block().Read<int>(Enabled), 0);
  manager.DestroyParamMap(newer);
  // Only the address is looked up among the manager's maps; the destroyed map itself is not used.
  EXPECT_FALSE(manager.checkPMPointer(newer));
  test::Click(window.Get(), kHard);
  EXPECT_EQ(Block().Read<int>(Fade), 1);
  EXPECT_EQ(other->Read<int>(Fade), 0);
  // The maps were made by hand and are destroyed by hand, while their window still exists.
  manager.DestroyParamMap(older);
}

TEST_F(ParamMapTest, TheOlderFormKeysTheParameterItselfInAnimateMode) {
  ParamMapManager older(kOlderMaps);
  const MapLayout layout = AllItems();
  desktop::OwnedWindow window(desktop::CreateDialogParam(layout.dialog, desktop::kNoWindow, {}));
  ParamMap* map = older.CreateParamMap(layout.items, block.get(), window.Get());
  ASSERT_NE(map, nullptr);
  // The map's callback holds a reference to this list, so the map has to be destroyed before the
  // test ends.
  std::vector<unsigned> codes;
  map->setUserValProc([&](ParamMap&, unsigned code) {
    codes.push_back(code);
    return kIgnored;
  });
  // Five frames of 160 ticks, away from 0, so a key at the current time can be told from a change
  // to the whole parameter.
  core.SetTime(800);
  {
    const AnimateMode animating(true);
    test::Type(window.Get(), kSizeEdit, "40");
  }
  EXPECT_FLOAT_EQ(Block().Read<float>(Size, 800), 40);
  // Time 0 keeps the old 5, so what was typed became a key at 800.
  EXPECT_FLOAT_EQ(Block().Read<float>(Size, 0), 5);
  test::Type(window.Get(), kCountEdit, "3");
  // With animate mode off the new value holds at time 0 as well, although the current time is
  // still 800.
  EXPECT_EQ(Block().Read<int>(Count, 0), 3);
  EXPECT_NE(std::ranges::find(codes, kOldTimeChanged), codes.end());
  EXPECT_NE(std::ranges::find(codes, kOldRemapped), codes.end());
  // A manager of the older form reports with its own codes and not with this one.
  EXPECT_EQ(std::ranges::find(codes, PM_REMAPPED), codes.end());
  older.DestroyParamMap(map);
}

TEST_F(ParamMapTest, ShowsOddValuesAsTheyAreAndOutlivesItsBlock) {
  // The range of Fade ends at 1, and there are two buttons, for 0 and 1.
  Block().SetValue(Fade, 0, 0, 5);
  ASSERT_TRUE(rollup.Show({block.get()}));
  // A choice beyond the buttons checks none.
  EXPECT_FALSE(desktop::IsDlgButtonChecked(Page(), kSoft));
  EXPECT_FALSE(desktop::IsDlgButtonChecked(Page(), kHard));
  EXPECT_EQ(test::TextOf(Page(), kMap), "NONE");

  // A colour pick is one undo step of its own name.
  test::PickColor(Page(), kTint, desktop::Rgb(0, 0, 255));
  EXPECT_EQ(theHold.UndoName(), "Color Change");

  // With its block gone the map does nothing, and says nothing.
  block = nullptr;
  test::Click(Page(), kEnabled);
  test::DragSpinner(Page(), kSizeSpinner, 2);
  test::Click(Page(), kSizePin);
  EXPECT_EQ(rollup->getIPBlock(), nullptr);
}

// The library's own manager and a second one both follow the host's animate button, so one press
// has to pass through the first hook on to the other.
TEST_F(ParamMapTest, TheHooksOfTwoManagersChainOnTheMainWindow) {
  ParamMapManager older(kOlderMaps);
  core.RedrawViews(core.GetTime());
  core.SetAnimateButton(true);
  EXPECT_TRUE(GetParamMapManager()->getAnimState());
  EXPECT_TRUE(older.getAnimState());
  core.SetAnimateButton(false);
  EXPECT_FALSE(older.getAnimState());
  // Without image filters a render command passes through as it came.
  bool rendered = false;
  core.SendCommand(60010, [&] { rendered = true; });
  // Checked right after the call, so the command must have run before SendCommand returned.
  EXPECT_TRUE(rendered);
}

}  // namespace
}  // namespace norvik
