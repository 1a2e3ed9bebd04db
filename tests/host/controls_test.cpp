/*
 * Drives spinners, swatches, buttons, dialogs and rollup pages with simulated input, then checks
 * their state and the messages they send. The fixture's page callback turns those messages into
 * strings in a shared log, which Take empties, so an expectation covers what happened since the
 * last one. Modal dialogs need their answer queued through ui.OnNextDialog before the call that
 * opens them. The last test checks the layout of a gallery of rows instead.
 */
#include "host/sdk/controls.h"

#include <gmock/gmock.h>

#include <cmath>

#include "desktop/drawing.h"
#include "desktop/tree_view.h"
#include "host/core/controls/exclusion_dialog.h"
#include "host/core/controls/map_browser.h"
#include "host/core/controls/rollup_panel.h"
#include "host/core/core.h"
#include "host/core/objects.h"
#include "host/sdk/material.h"
#include "host/sdk/name_tab.h"
#include "tests/support/ui.h"

namespace host {
namespace {

using namespace rows;
using desktop::GetDlgItem;
using desktop::Rgb;
using desktop::WindowHandle;
using testing::ElementsAre;
using testing::IsEmpty;

// The values matter: they are the middle figure of the expected log strings, so "1625 11 0" comes
// from kArrows.
enum Id { kEdit = 10, kArrows, kSwatch, kButton, kOtherButton };

// The controls stand in a page that starts rolled up, which logs what they send as "message id
// flag".
class Controls : public test::UiTest {
 protected:
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  // Declared before panel and page because the page's callback writes here: members are destroyed
  // in reverse order, so the log outlives the panel.
  std::vector<std::string> log;
  RollupPanel panel;
  WindowHandle page = panel.AddRollupPage(
      {1,
       "",
       {Spinner("Size:", kEdit, kArrows), Swatch("Color:", kSwatch), CustButton("A", kButton),
        CustButton("B", kOtherButton)}},
      [this](WindowHandle, unsigned message, desktop::WParam wParam, desktop::LParam) {
        // Other messages, such as painting, are dropped, so the expected logs don't depend on when
        // the page is redrawn.
        if (message == desktop::msg::kCommand || message >= desktop::msg::kUser) {
          log.push_back(std::to_string(message) + ' ' + std::to_string(desktop::LowWord(wParam)) +
                        ' ' + std::to_string(desktop::HighWord(wParam)));
        }
        return 0;
      },
      "Page", 0, kRollupClosed);
};

// The limits are -1 and 2, the start 0.3 and the step 0.1. The click gives 0.4, the drag by -4
// takes four steps down to 0, and the drag by 60 would pass 2 but stops there.
TEST_F(Controls, ASpinnerStepsByClickAndByDrag) {
  const auto spinner = SetupFloatSpinner(page, kArrows, kEdit, -1, 2, 0.3f, 0.1f);
  test::ClickAt(spinner->GetHwnd(), {5, 3});
  EXPECT_EQ(spinner->GetFVal(), 0.4f);
  EXPECT_THAT(Take(), ElementsAre("1625 11 0", "1624 11 1", "1626 11 1"));

  test::DragSpinner(page, kArrows, -4);
  EXPECT_EQ(test::TextOf(page, kEdit), "0");
  test::DragSpinner(page, kArrows, 60);
  EXPECT_EQ(spinner->GetFVal(), 2);
}

// A cancelled drag still reports its changes: 1624 comes twice and the value ends at 7 again. The
// closing 1626 carries flag 0, where the completed click above carries 1.
TEST_F(Controls, TheRightButtonCancelsASpinnersDrag) {
  const auto spinner = SetupIntSpinner(page, kArrows, kEdit, 0, 100, 7);
  test::DragSpinner(page, kArrows, 20, true);
  EXPECT_EQ(spinner->GetIVal(), 7);
  EXPECT_THAT(Take(), ElementsAre("1625 11 0", "1624 11 1", "1624 11 1", "1626 11 0"));
}

// Typed text is either taken and rewritten in plain form or replaced by the old value, 5. A number
// beyond the limits is clamped, as -1e35 to -1e+30, but 1e999, which overflows even a double, is
// refused like a word. A comma counts as the decimal point.
TEST_F(Controls, ASpinnerTakesOnlyNumbersAndOnlyWithinItsLimits) {
  const auto spinner = SetupFloatSpinner(page, kArrows, kEdit, -1e30f, 1e30f, 0);
  const struct {
    const char *typed, *shown;
    bool taken;
  } cases[] = {{" +1,25", "1.25", true}, {"-1e35", "-1e+30", true}, {"-0", "0", true},
               {"nan", "5", false},      {"1e999", "5", false},     {"3x", "5", false},
               {"", "5", false}};
  for (const auto& [typed, shown, taken] : cases) {
    spinner->SetValue(5);
    test::Type(page, kEdit, typed);
    EXPECT_EQ(test::TextOf(page, kEdit), shown) << typed;
    EXPECT_EQ(Take(), (taken ? std::vector<std::string>{"1624 11 0", "1709 10 0"} : log)) << typed;
  }
  spinner->SetValue(NAN);
  EXPECT_EQ(spinner->GetFVal(), 0);

  // Setting up the same controls again also changes what the earlier interface does: it now works
  // in whole numbers, so 2.6 becomes 3.
  SetupIntSpinner(page, kArrows, kEdit, -32767, 32767, 0);
  test::Type(page, kEdit, "2.6");
  EXPECT_EQ(spinner->GetFVal(), 3);
}

TEST_F(Controls, ASpinnersArrowsCanBeDisabledAloneAndItsInterfaceOutlivesThePage) {
  const auto spinner = SetupIntSpinner(page, kArrows, kEdit, 0, 100, 7);
  // Disabling the arrows' window alone blocks dragging but leaves the edit field taking numbers,
  // hence the 8. Disable on the interface covers the field too, so the 9 is ignored.
  desktop::EnableDlgItem(page, kArrows, false);
  test::DragSpinner(page, kArrows, 20);
  EXPECT_THAT(Take(), IsEmpty());
  test::Type(page, kEdit, "8");
  spinner->Disable();
  test::Type(page, kEdit, "9");
  EXPECT_EQ(spinner->GetIVal(), 8);

  EXPECT_EQ(GetISpinner(GetDlgItem(page, kSwatch)), nullptr);
  panel.DeleteRollupPage(page);
  // The page is gone by now, but the test still holds the interface, so the call has to get by
  // without a window.
  spinner->SetValue(1, true);
  EXPECT_EQ(test::FindWindow("Page"), desktop::kNoWindow);
}

TEST_F(Controls, ASwatchFollowsItsPickerWhichGoesWithIt) {
  const auto swatch = GetIColorSwatch(GetDlgItem(page, kSwatch), Rgb(1, 2, 3), "Tint");
  test::PickColor(page, kSwatch, Rgb(250, 120, 0));
  EXPECT_EQ(swatch->GetColor(), Rgb(250, 120, 0));
  EXPECT_EQ(test::Grab(swatch->GetHwnd()).ColorAt(8, 8), Rgb(250, 120, 0));
  EXPECT_THAT(Take(), ElementsAre("1627 12 0", "1627 12 1"));

  // A drag through the picker's field of hues is final only when the button is let go.
  test::Click(page, kSwatch);
  const WindowHandle picker = test::FindColorPicker();
  EXPECT_EQ(desktop::GetWindowText(picker), "Color Selector: Tint");
  const int x = desktop::GetClientRect(picker).Width() * 2 / 3;
  test::Drag(picker, {x, 40}, picker, {x + 20, 80});
  EXPECT_THAT(Take(), ElementsAre("1627 12 0", "1627 12 0", "1627 12 0", "1627 12 1"));

  // The picker is still open here. Neither setting the colour from code nor deleting the page may
  // send a message, and the picker has to close with its swatch.
  swatch->SetColor(0);
  panel.DeleteRollupPage(page);
  EXPECT_EQ(test::FindColorPicker(), desktop::kNoWindow);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Controls, ACheckButtonLatchesAndShowsThePictureOfItsState) {
  desktop::ImageList images;
  for (const desktop::ColorRef color : {0xFF, 0xFF00, 0xFF0000}) {
    images.push_back(desktop::Picture(20, 20).Fill(color));
  }
  const auto button = GetICustButton(GetDlgItem(page, kButton));
  button->SetType(ButtonType::Check);
  // The first two indices pick the pictures for the released and the latched state; the last two,
  // both 2 here, serve a disabled button.
  button->SetImage(images, 0, 1, 2, 2);
  const auto shown = [&] { return test::Grab(button->GetHwnd()).ColorAt(13, 13); };
  EXPECT_EQ(shown(), 0xFFu);
  test::Click(page, kButton);
  EXPECT_TRUE(GetICustButton(button->GetHwnd())->IsChecked());
  EXPECT_EQ(shown(), 0xFF00u);
  button->Disable();
  EXPECT_EQ(shown(), 0xFF0000u);
  EXPECT_THAT(Take(), ElementsAre("273 13 0"));
}

// Plays both ends of a drag: the source offers its map, or type 0 when it has none, and the target
// stores what is dropped if open allows it. The pointer doesn't own the map; the test's Ref keeps
// it alive.
struct MapSlot : DADMgr {
  std::uint32_t GetDragType(WindowHandle) override { return map ? kTexmapSuperClass : 0; }
  ReferenceTarget* GetInstance(WindowHandle, std::uint32_t) override { return map; }
  bool OkToDrop(ReferenceTarget*, WindowHandle, WindowHandle, std::uint32_t) override {
    return open;
  }
  void Drop(ReferenceTarget* dropped, WindowHandle, std::uint32_t) override { map = dropped; }

  ReferenceTarget* map = nullptr;
  bool open = false;
};

TEST_F(Controls, AMapChosenInTheBrowserCanBeDraggedOntoAButtonThatTakesIt) {
  Core core;
  ui.OnNextDialog([](WindowHandle browser) { test::Click(browser, desktop::kIdCancel); });
  EXPECT_EQ(core.DoMaterialBrowseDlg(page), std::nullopt);
  // Three outcomes have to stay apart: Cancel gives nullopt, entry 0 a null map and entry 1 a real
  // one. The two handlers queued here serve the next two calls in turn.
  for (const int entry : {0, 1}) {
    ui.OnNextDialog([entry](WindowHandle browser) {
      test::Choose(browser, map_browser::kList, entry);
      test::Click(browser, desktop::kIdOk);
    });
  }
  EXPECT_EQ(core.DoMaterialBrowseDlg(page), nullptr);
  const Ref<Texmap> map = core.DoMaterialBrowseDlg(page).value();
  ASSERT_TRUE(map);

  MapSlot source, target;
  source.map = &*map;
  const WindowHandle from = GetDlgItem(page, kButton), to = GetDlgItem(page, kOtherButton);
  GetICustButton(from)->SetDADMgr(&source);
  GetICustButton(to)->SetDADMgr(&target);
  for (const bool open : {false, true}) {
    target.open = open;
    test::Drag(from, {10, 10}, to, {60, 10});
    EXPECT_EQ(target.map, open ? source.map : nullptr);
  }
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Controls, TheExclusionDialogChangesTheListOnlyAtOk) {
  using namespace exclusion_dialog;
  NameTab list{{"Deleted", "Box"}};
  for (const int button : {desktop::kIdCancel, desktop::kIdOk}) {
    EXPECT_THAT(list.names, ElementsAre("Deleted", "Box"));
    ui.OnNextDialog([button](WindowHandle dialog) {
      // The scene list leaves out names already chosen, so it holds Floor and Ball, and entry 1 is
      // Ball. Adding it makes the chosen list Deleted, Box, Ball, whose entry 1, Box, is then
      // removed. Deleted survives although the scene has no such name.
      test::Choose(dialog, kSceneList, 1);
      test::Click(dialog, kAdd);
      test::Choose(dialog, kChosenList, 1);
      for (const int id : {kRemove, kInclude, kShadowCasting}) test::Click(dialog, id);
      test::Screenshot(dialog, "host_exclusion_list");
      test::Click(dialog, button);
    });
    EXPECT_EQ(EditExclusionList(page, list, {"Floor", "Box", "Ball"}, true),
              button == desktop::kIdOk);
  }
  EXPECT_THAT(list.names, ElementsAre("Deleted", "Ball"));
  EXPECT_EQ(list.flags, NameTab::kInclude | NameTab::kAffectShadowCasting);
}

TEST_F(Controls, APageOpensByItsTitleAndIsPaintedOnlyThen) {
  int paints = 0;
  const WindowHandle second = panel.AddRollupPage(
      {2, "", {Canvas(10, 50, 40)}},
      [&](WindowHandle, unsigned message, desktop::WParam, desktop::LParam) {
        paints += message == desktop::msg::kPaint;
        return 0;
      },
      "Second", 0, kRollupClosed);
  EXPECT_EQ(desktop::GetClientRect(GetDlgItem(second, 10)), (desktop::Rect{0, 0, 50, 40}));
  test::Grab(panel.Window());
  EXPECT_EQ(paints, 0);
  test::ClickAt(desktop::GetParent(second), {40, 8});
  EXPECT_TRUE(IsRollupPageOpen(second));
  EXPECT_FALSE(IsRollupPageOpen(page));
  EXPECT_GT(paints, 0);
  // The callback refers to the local paints, while the panel lives on in the fixture, so the page
  // has to go before this function returns.
  panel.DeleteRollupPage(second);
}

using Layouts = test::UiTest;

TEST_F(Layouts, EveryKindOfRowFitsAndFieldsLineUp) {
  const auto pin = [](int id) { return CustButton("S", id); };
  const desktop::Picture sun =
      desktop::Picture(40, 40).FillRect({0, 0}, {40, 40}, 0u, 3).Shade([](float x, float y) {
        return desktop::Ink(1, 0.8f, 0.4f, 1 - std::hypot(x - 20, y - 20) / 18);
      });
  const desktop::DialogTemplate rollup{
      1,
      "",
      {Spinner("Radius:", 10, 11).With(pin(12)), Spinner("Stretch Factor:", 13, 14).With(pin(15)),
       Combo("Type:", 16), Field(Check("Color", 17), Swatch(18)).With(pin(19)),
       Check("Use Particle Rotation", 20).With(pin(21)),
       Group("Fade", {Spinner("Near:", 22, 23), Spinner("Far:", 24, 25),
                      Line({Radio("Soft", 26), Radio("Hard", 27), Radio("None", 28)})}),
       Canvas(29, 120, 60), CustButton("Preview", 30), Button("Properties", 31)}};

  const WindowHandle dialog = desktop::CreateDialogParam(
      {2, "Gallery", {Line({Tabs(10), Panel(11).Size(0, 400)}), OkCancel()}}, desktop::kNoWindow,
      {});
  for (const char* tab : {"Globals", "Glow && Outer Glow"})
    desktop::AddString(GetDlgItem(dialog, 10), tab);
  const WindowHandle tab = desktop::CreateChildDialog(
      {3,
       "",
       {Line({Image(sun), Heading("Heading"), CustButton("", 10), CustButton("", 11)}),
        Text("A paragraph that is too long for one line of this page, and so goes on in the next."),
        Line({Group("List", {List(12), Grid(2, {Button("Add", 13), Button("Del", 14)})}),
              Group("Tree", {Tree(15)})})}},
      GetDlgItem(dialog, 10), {});
  desktop::ShowWindow(tab);
  RollupPanel panel(GetDlgItem(dialog, 11));
  const WindowHandle page = panel.AddRollupPage(rollup, {}, "Globals");
  panel.AddRollupPage({4, "", {Check("On", 10)}}, {}, "Rolled Up", 0, kRollupClosed);

  for (const int edit : {10, 13, 22, 24})
    SetupFloatSpinner(page, edit + 1, edit, -9, 9, -1.354246f);
  GetISpinner(GetDlgItem(page, 25))->Disable();
  GetIColorSwatch(GetDlgItem(page, 18), Rgb(255, 160, 40), "Color");
  for (const int id : {10, 11}) GetICustButton(GetDlgItem(tab, id))->SetImage({sun}, 0, 0, 0, 0);
  for (const auto& button :
       {GetICustButton(GetDlgItem(page, 30)), GetICustButton(GetDlgItem(tab, 11))}) {
    button->SetType(ButtonType::Check);
    button->SetCheckHighlight(true);
    button->SetCheck(true);
  }
  for (const WindowHandle list : {GetDlgItem(page, 16), GetDlgItem(tab, 12)}) {
    desktop::SetCurSel(list, desktop::AddString(list, "Gaseous"));
  }
  const desktop::TreeView tree(GetDlgItem(tab, 15));
  tree.SetImageList({desktop::Picture(16, 13).StrokeCircle({8, 6.5f}, 5, Rgb(200, 80, 0), 2)});
  tree.Select(tree.Insert(tree.Insert(desktop::kNoItem, "Group", 0), "Reflection", 0, 0));
  test::Screenshot(dialog, "host_gallery");

  EXPECT_THAT(test::ClippedTexts(dialog), IsEmpty());
  const auto left = [&](int id) { return desktop::GetDlgItemRect(page, id).left; };
  // Fields start at the same left edge whatever the length of their labels, even where a check box
  // takes the label's place, as with 18. The pins share an edge too, although the row of 21 has no
  // field.
  EXPECT_THAT((std::vector{left(13), left(16), left(18)}), testing::Each(left(10)));
  EXPECT_EQ(left(21), left(12));
}

}  // namespace
}  // namespace host
