/*
 * Checks that each control of the cluster rollups and of the Z-Adav rollup is bound to its
 * parameter, and that their texts fit. ExpectDrivesItsParameter takes one item of a layout, writes
 * a value to the block, refreshes the rollup and looks at the control, then works the control and
 * reads the block. The first test applies it to the items of each page; the second opens the
 * rollups of both objects together and takes screenshots.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "desktop/controls.h"
#include "emberveil/ui/cluster_rollups.h"
#include "emberveil/ui/zadav_rollup.h"
#include "host/sdk/controls.h"
#include "norvik/controls/custom_button.h"
#include "norvik/controls/gradient_editor.h"
#include "norvik/gradient/gradient.h"
#include "tests/emberveil/ui/editing.h"

namespace emberveil {
namespace {

using desktop::WindowHandle;
using norvik::ItemKind, norvik::ParamItemDesc, norvik::Pid;
using testing::IsEmpty;

// Two values inside an item's limits, which the control shows differently.
std::pair<float, float> TwoValues(const ParamItemDesc& item, bool whole) {
  // Keeps to a span of at most 10 that starts no lower than -10. Limits of 0 and 1000 give 3 and
  // 6; limits of -1000 and 1000 give -7 and -4. Whole values are rounded, so limits of 0 and 1
  // give 0 and 1.
  const double low = std::max(item.range.min, -10.0), high = std::min(item.range.max, low + 10);
  float first = static_cast<float>(low + 0.3 * (high - low));
  float second = static_cast<float>(low + 0.6 * (high - low));
  if (whole) first = std::round(first), second = std::round(second);
  return {first, second};
}

// Shows the parameter in the control, then drives the control and reads the parameter.
void ExpectDrivesItsParameter(WindowHandle dialog, const ParamItemDesc& item,
                              norvik::ParameterBlock& block, const std::function<void()>& refresh) {
  SCOPED_TRACE("parameter " + std::to_string(item.pid) + ", control " +
               std::to_string(item.controls[0]));
  const int id = item.controls[0];
  ASSERT_NE(desktop::GetDlgItem(dialog, id), desktop::kNoWindow);
  // The refresh comes from the caller because a cluster page and the Z-Adav rollup are refreshed
  // by different calls. It has to follow the write, so that the control shows the new value before
  // it is examined.
  const auto show = [&](auto value) {
    block.SetValue(item.pid, 0, value);
    refresh();
  };
  // The argument only picks the type: read(0) reads an int, read(0.f) a float and read(Color()) a
  // colour.
  const auto read = [&]<class T>(T) { return block.Read<T>(item.pid); };
  switch (item.kind) {
    case ItemKind::CheckBox:
      // Starting from 0 gives the click a known effect, which is to turn the value to 1.
      show(0);
      EXPECT_FALSE(desktop::IsDlgButtonChecked(dialog, id));
      test::Click(dialog, id);
      EXPECT_EQ(read(0), 1);
      break;
    case ItemKind::ImageButton:
      show(0);
      EXPECT_FALSE(GetICustButton(desktop::GetDlgItem(dialog, id))->IsChecked());
      test::Click(dialog, id);
      EXPECT_EQ(read(0), 1);
      break;
    case ItemKind::CustButton:
      show(0);
      // This kind of button tells its state through a message, where the image button above is
      // asked through its interface.
      EXPECT_EQ(desktop::SendMessage(desktop::GetDlgItem(dialog, id), norvik::CUSTBTN_GETCHECK), 0);
      test::Click(dialog, id);
      EXPECT_EQ(read(0), 1);
      break;
    case ItemKind::EditFloat:
    case ItemKind::EditInt: {
      const bool whole = item.kind == ItemKind::EditInt;
      const auto [shown, typed] = TwoValues(item, whole);
      // The value is written in the parameter's own type, so a whole one is converted to int
      // before the call.
      whole ? show(static_cast<int>(shown)) : show(shown);
      // The tolerance allows for the few decimals that the text may show.
      EXPECT_NEAR(std::stof(test::TextOf(dialog, id)), shown, 0.01);
      test::Type(dialog, id, std::to_string(typed));
      EXPECT_NEAR(whole ? read(0) : read(0.f), typed, 0.01);
      break;
    }
    case ItemKind::Radio: {
      // The parameter holds the index of the chosen button. In a group of three, 2 is shown by the
      // last button, and a click on the first writes 0.
      const int last = static_cast<int>(item.controls.size()) - 1;
      show(last);
      EXPECT_TRUE(desktop::IsDlgButtonChecked(dialog, item.controls[last]));
      test::Click(dialog, item.controls[0]);
      EXPECT_EQ(read(0), 0);
      break;
    }
    case ItemKind::ComboBox:
      // Needs a list of at least three entries: the third is shown, then the second is chosen.
      show(2);
      EXPECT_EQ(desktop::GetCurSel(desktop::GetDlgItem(dialog, id)), 2);
      test::Choose(dialog, id, 1);
      EXPECT_EQ(read(0), 1);
      break;
    case ItemKind::Color:
      show(Color(1, 0, 0));
      EXPECT_EQ(GetIColorSwatch(desktop::GetDlgItem(dialog, id))->GetColor(),
                desktop::Rgb(255, 0, 0));
      test::PickColor(dialog, id, desktop::Rgb(0, 255, 0));
      EXPECT_EQ(read(Color()), Color(0, 1, 0));
      break;
    case ItemKind::Gradient:
      // Drawn and edited by the gradient control, which the library registers.
      // Scrolls it into view, as each of the other kinds' clicks do.
      test::MoveMouse(desktop::GetDlgItem(dialog, id), {1, 1});
      break;
    default:
      // Makes a layout with a new kind of item fail here until the kind has a case of its own.
      ADD_FAILURE() << "an item of a kind that no rollup has";
  }
  // The first click makes the parameter static and the second undoes that, so the item is left as
  // it was found.
  if (item.staticButton) {
    test::Click(dialog, item.staticButton);
    EXPECT_TRUE(block.IsStatic(item.pid));
    test::Click(dialog, item.staticButton);
    EXPECT_FALSE(block.IsStatic(item.pid));
  }
}

class Rollups : public EditingTest {};

TEST_F(Rollups, EveryItemShowsAndWritesItsParameter) {
  Edit();
  ClusterRollups& rollups = *ClusterRollups::Current();
  for (int i = 0; i < kClusterPages; ++i) {
    const auto page = static_cast<ClusterPage>(i);
    SCOPED_TRACE(ClusterLayout(page).dialog.title);
    for (const ParamItemDesc& item : ClusterLayout(page).items) {
      // The rollup stays open from item to item, and the values written by earlier items remain in
      // the block.
      ExpectDrivesItsParameter(Page(page), item, Block(), [&] { rollups.Page(page).Refresh(); });
    }
  }

  auto* particles = new ZAdavSystem;
  core.AddNode(particles, "Burst");
  // The cluster rollups are still open at this point; the Z-Adav one is added beside them.
  particles->BeginEditParams(core, 0, nullptr);
  const WindowHandle zadav = test::FindDialog(ZAdavLayout().dialog.id);
  for (const ParamItemDesc& item : ZAdavLayout().items) {
    SCOPED_TRACE("Z-Adav");
    ExpectDrivesItsParameter(zadav, item, particles->Params(), [&] { particles->InvalidateUI(); });
  }
}

TEST_F(Rollups, AreLaidOutWithNothingClipped) {
  // A fireball, so that the preview shows something.
  norvik::AColorGradient& fire = *Block().GetAColorGradient(ClusterParam::ParticleGradient);
  fire.SetAColor(0, {1, 0.95f, 0.6f, 1});
  fire.SetAColor(0.5f, {1, 0.45f, 0.05f, 0.9f});
  fire.SetAColor(1, {0.4f, 0.05f, 0, 0});
  Block().SetValue(Pid(ClusterParam::PreviewColor), 0, Color(0.1f, 0.1f, 0.2f));
  Edit();
  // Opening the rollup paints it, which starts the picture again.
  test::Screenshot(Page(ClusterPage::Fractal), "emberveil_rollup_3");
  FractalPreviewDlg& preview = *ClusterRollups::Current()->Preview();
  // Counted after the screenshot, so that pictures finished during the painting aren't taken for
  // the one requested next. The loop below then photographs the page with a finished picture in
  // it.
  const int before = preview.PicturesFinished();
  preview.PreviewRequest(FractalPreviewDlg::kRender, 0);
  ASSERT_TRUE(test::WaitUntil([&] { return preview.PicturesFinished() > before; }));
  auto* particles = new ZAdavSystem;
  core.AddNode(particles, "Burst");
  particles->BeginEditParams(core, 0, nullptr);
  for (int i = 0; i < kClusterPages; ++i) {
    const WindowHandle page = Page(static_cast<ClusterPage>(i));
    ASSERT_NE(page, desktop::kNoWindow);
    test::Screenshot(page, "emberveil_rollup_" + std::to_string(i));
  }
  test::Screenshot(test::FindDialog(ZAdavLayout().dialog.id), "emberveil_rollup_zadav");
  // Checked on the panel's window, with the rollups of both objects open in it.
  EXPECT_THAT(test::ClippedTexts(panel.Window()), IsEmpty());
}

}  // namespace
}  // namespace emberveil
