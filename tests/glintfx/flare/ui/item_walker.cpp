/*
 * Checks every control of a parameter page in both directions, driven by the page's own item
 * descriptions. WalkItems finds the parameter maps on a window and passes each item to WalkItem.
 * That writes a value to the parameter array, refreshes the page and compares the control, then
 * operates the control and reads the array back. Values are not restored afterwards, so a page is
 * left with what the walk last entered.
 */
#include <cmath>
#include <string>

#include "desktop/controls.h"
#include "host/sdk/controls.h"
#include "tests/glintfx/flare/ui/flare_dialogs_fixture.h"

namespace glintfx {
namespace {

using desktop::WindowHandle;
using norvik::ItemKind;
using norvik::ParamItemDesc;

// Picks a value inside the item's range that differs from the one TypedFloat gives. For a range of
// 0 to 100 it is 2.5 and the typed value 7.25; for 0 to 1 they are 0.25 and 0.75. A range reaching
// past 1 must therefore have room up to its minimum plus 7.25, or up to 4.75 if the minimum is
// negative.
float ShownFloat(const norvik::SpinnerRange& range) {
  if (range.max <= 1) return range.min < 0 ? -0.5f : 0.25f;
  return range.min < 0 ? -3.5f : static_cast<float>(range.min) + 2.5f;
}
float TypedFloat(const norvik::SpinnerRange& range) {
  if (range.max <= 1) return 0.75f;
  return range.min < 0 ? 4.75f : static_cast<float>(range.min) + 7.25f;
}

float GetFloat(IParamArray& array, int pid) {
  // Starts at -1, which WalkItem never expects back, so a read that wrote nothing would fail the
  // comparison.
  float value = -1;
  Interval valid;
  array.GetValue(pid, 0, value, valid);
  return value;
}
int GetInt(IParamArray& array, int pid) {
  int value = -1;
  Interval valid;
  array.GetValue(pid, 0, value, valid);
  return value;
}
Point3 GetPoint(IParamArray& array, int pid) {
  Point3 value{-1, -1, -1};
  Interval valid;
  array.GetValue(pid, 0, value, valid);
  return value;
}

// Image buttons keep their checked state in the custom control, so the plain query is used only
// for check boxes.
bool IsOn(const ParamItemDesc& item, WindowHandle control) {
  if (item.kind == ItemKind::ImageButton) return GetICustButton(control)->IsChecked();
  return desktop::IsChecked(control);
}

void WalkItem(norvik::ParamMap& map, IParamArray& array, const ParamItemDesc& item) {
  const WindowHandle window = map.getHWnd();
  const int pid = item.pid;
  const WindowHandle control = desktop::GetDlgItem(window, item.controls.front());
  // Ends only this item's walk; WalkItems carries on with the next one.
  ASSERT_NE(control, desktop::kNoWindow);
  // Items that are rightly disabled have to be listed in `skip`, or they fail here.
  EXPECT_TRUE(desktop::IsWindowEnabled(control));
  switch (item.kind) {
    case ItemKind::EditFloat: {
      const float shown = ShownFloat(item.range), typed = TypedFloat(item.range);
      array.SetValue(pid, 0, shown);
      // The array was written behind the page's back, so the controls are refreshed before they
      // are read.
      map.map();
      EXPECT_NEAR(std::stof(test::TextOf(window, item.controls[0])), shown, 1e-3);
      test::Type(window, item.controls[0], std::to_string(typed));
      EXPECT_NEAR(GetFloat(array, pid), typed, 1e-3);
      break;
    }
    case ItemKind::EditInt: {
      const int min = static_cast<int>(item.range.min);
      // For a minimum of 0 this shows 3 and types 9; a negative minimum has to allow -3.
      const int shown = min < 0 ? -3 : min + 3, typed = min < 0 ? 7 : min + 9;
      array.SetValue(pid, 0, shown);
      map.map();
      EXPECT_EQ(test::TextOf(window, item.controls[0]), std::to_string(shown));
      test::Type(window, item.controls[0], std::to_string(typed));
      EXPECT_EQ(GetInt(array, pid), typed);
      break;
    }
    case ItemKind::CheckBox:
    case ItemKind::ImageButton:
      // Ends with 0, so that the click below has to turn the item on.
      for (int on : {1, 0}) {
        array.SetValue(pid, 0, on);
        map.map();
        EXPECT_EQ(IsOn(item, control), on == 1);
      }
      test::Click(window, item.controls[0]);
      EXPECT_EQ(GetInt(array, pid), 1);
      // The control is looked up again, because the click may have rebuilt the page and made the
      // old handle stale.
      EXPECT_TRUE(IsOn(item, desktop::GetDlgItem(window, item.controls[0])));
      break;
    case ItemKind::Radio: {
      const int last = std::ssize(item.controls) - 1;
      array.SetValue(pid, 0, last);
      map.map();
      for (int i = 0; i <= last; ++i) {
        EXPECT_EQ(desktop::IsDlgButtonChecked(window, item.controls[i]), i == last);
      }
      // Starting from the last button, each click moves to a button that is not yet chosen. The
      // last one is only checked for being shown.
      for (int i = 0; i < last; ++i) {
        test::Click(window, item.controls[i]);
        EXPECT_EQ(GetInt(array, pid), i);
      }
      break;
    }
    case ItemKind::ComboBox: {
      const int last = std::ssize(item.choices) - 1;
      array.SetValue(pid, 0, last);
      map.map();
      EXPECT_EQ(desktop::GetCurSel(control), last);
      // Needs at least two choices, and three if this is to change the value just shown.
      test::Choose(window, item.controls[0], 1);
      EXPECT_EQ(GetInt(array, pid), 1);
      break;
    }
    case ItemKind::Color: {
      array.SetValue(pid, 0, Point3{0.2f, 0.4f, 0.6f});
      map.map();
      // Components from 0 to 1 are scaled by 255: 0.2, 0.4 and 0.6 become 51, 102 and 153. On the
      // way back, 51 / 255 gives 0.2.
      EXPECT_EQ(GetIColorSwatch(control)->GetColor(), desktop::Rgb(51, 102, 153));
      test::PickColor(window, item.controls[0], desktop::Rgb(255, 0, 51));
      const Point3 picked = GetPoint(array, pid);
      EXPECT_NEAR(picked.x, 1, 1e-3);
      EXPECT_NEAR(picked.y, 0, 1e-3);
      EXPECT_NEAR(picked.z, 0.2f, 1e-3);
      break;
    }
    default:
      ADD_FAILURE() << "No walk for this kind of item";
  }
}

}  // namespace

void WalkItems(WindowHandle window, const std::string& where, const std::vector<int>& skip) {
  // A page without a map would otherwise pass with nothing checked.
  const std::vector<norvik::ParamMap*> maps = norvik::GetParamMapManager()->MapsOn(window);
  ASSERT_FALSE(maps.empty()) << where;
  for (norvik::ParamMap* map : maps) {
    IParamArray* array = map->getIPBlock();
    ASSERT_NE(array, nullptr) << where;
    // A click may rebuild the page, and with it the items.
    std::vector<ParamItemDesc> items;
    for (const auto& item : map->Items()) items.push_back(item->Desc());
    for (const ParamItemDesc& item : items) {
      // An item goes by its first control, so a radio group is skipped by the id of its first
      // button.
      if (std::ranges::count(skip, item.controls.front())) continue;
      SCOPED_TRACE(where + ", control " + std::to_string(item.controls.front()));
      WalkItem(*map, *array, item);
    }
  }
}

}  // namespace glintfx
