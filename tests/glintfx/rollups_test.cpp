// Every item of the effect helpers' and the lights' rollups, and the filter's set-up dialog, as a
// user reaches them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "desktop/controls.h"
#include "desktop/dialog.h"
#include "glintfx/base/object_editor.h"
#include "glintfx/filter/lens_filter.h"
#include "glintfx/filter/setup_dialog.h"
#include "glintfx/flare/model/flare_classes.h"
#include "glintfx/flare/model/fractal_params.h"
#include "glintfx/flare/ui/rollup_tables.h"
#include "glintfx/lights/light_rollups.h"
#include "glintfx/lights/obj_light.h"
#include "glintfx/lights/particle_light.h"
#include "glintfx/module.h"
#include "glintfx/passes/blur/blur_object.h"
#include "glintfx/passes/blur/blur_rollup.h"
#include "glintfx/passes/edges/edges_object.h"
#include "glintfx/passes/edges/edges_rollup.h"
#include "glintfx/passes/glow/glow_object.h"
#include "glintfx/passes/glow/glow_rollup.h"
#include "glintfx/passes/motion/motion_object.h"
#include "glintfx/passes/motion/motion_rollup.h"
#include "host/core/controls/rollup_panel.h"
#include "host/core/core.h"
#include "norvik/base/scan_tree.h"
#include "tests/support/ui.h"

namespace glintfx {
namespace {

using desktop::WindowHandle;
using norvik::ItemKind;
using norvik::ParamItemDesc;

// One rollup page for Walk to go through. `arrays` needs an entry for each part of the layout, in
// the same order, since `arrays[part]` is indexed without a check. The motion blur's page has two:
// its block, and the helper itself for the object channel. The layout is held by reference and has
// to outlive the page.
struct Page {
  const norvik::MapLayout& layout;
  std::vector<IParamArray*> arrays;
  // Controls that are kept hidden, and only show their parameters.
  std::vector<int> hidden = {};
};

float ReadFloat(IParamArray& array, int pid) {
  float value = 0;
  Interval valid = kForever;
  array.GetValue(pid, 0, value, valid);
  return value;
}
// Reading through IParamArray works for blocks and also for helpers that serve parameters
// themselves, such as their channels.
int ReadInt(IParamArray& array, int pid) {
  int value = 0;
  Interval valid = kForever;
  array.GetValue(pid, 0, value, valid);
  return value;
}
Color ReadColor(IParamArray& array, int pid) {
  auto* block = dynamic_cast<IParamBlock*>(&array);
  // Colours are read through IParamBlock alone. An array that is no block gives a default colour
  // in place of a crash, and the comparison in Check then decides.
  return block ? block->GetColor(pid) : Color{};
}

// A value well inside an item's range, a different one for each use.
double Inside(const ParamItemDesc& item, double share) {
  // The window starts at -10 at the lowest and is at most 10 wide, so a range with huge bounds
  // still gives small numbers that are easy to type.
  const double low = std::max(item.range.min, -10.0);
  const double high = std::min(item.range.max, low + 10);
  const double value = low + (high - low) * share;
  // In a range from 0 to 100, a share of 0.25 gives 2.5, which an integer item rounds to 3, and
  // 0.75 gives 7.5, rounded to 8. Check needs the two to differ, or typing the second would prove
  // nothing.
  return item.kind == ItemKind::EditInt ? std::round(value) : std::round(value * 100) / 100;
}

// Walks helpers and lights through their rollups. Prepare stores a value for each item, the object
// opens its pages, and Check compares each control with that value, changes it as a user would and
// reads the parameter back. The two share no record of the values: both derive them from the item,
// so a change of the rule in one needs the same change in the other.
class EffectRollups : public test::UiTest {
 protected:
  EffectRollups() {
    core.SetCommandPanel(&panel);
    core.AddModule("glintfx", Exports());
  }
  // This body runs before the members are destroyed, so the core lets go of the panel while both
  // still exist.
  ~EffectRollups() override { core.SetCommandPanel(nullptr); }

  // Gives each item's parameter a value of its own, opens the rollups, and checks each control.
  void Walk(Object& object, const std::vector<Page>& pages, const std::string& name) {
    // All values are stored before the pages open, so what the controls show must have been read
    // from the parameters on opening.
    for (const Page& page : pages) {
      for (int part = 0; part < page.layout.NumParts(); ++part) {
        for (const ParamItemDesc& item : page.layout.ItemsOf(part))
          Prepare(*page.arrays[part], item);
      }
    }
    object.BeginEditParams(core, 0, nullptr);
    for (const Page& page : pages) {
      SCOPED_TRACE(page.layout.dialog.title);
      const WindowHandle window = test::FindDialog(page.layout.dialog.id);
      ASSERT_NE(window, desktop::kNoWindow);
      test::Screenshot(window, name + "_" + std::to_string(page.layout.dialog.id));
      EXPECT_THAT(test::ClippedTexts(window), testing::IsEmpty());
      // From the last: a range's start, typed past its end, moves the end.
      for (int part = 0; part < page.layout.NumParts(); ++part) {
        const std::vector<ParamItemDesc> items = page.layout.ItemsOf(part);
        // Say both ends of a range hold 2.5. Typing 7.5 into the start first would lift the end to
        // 7.5 before its own check, which still expects 2.5. Taken from the back, the end is
        // already at 7.5 when the start follows.
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
          if (std::ranges::count(page.hidden, item->controls[0])) {
            EXPECT_FALSE(desktop::IsWindowVisible(desktop::GetDlgItem(window, item->controls[0])));
          } else {
            Check(window, *page.arrays[part], *item);
          }
        }
      }
    }
    // The flag takes the pages away, as the loop below confirms. Ended with 0 instead, an edit
    // leaves its pages open for the next object, which
    // FollowTheHelperThatIsEditedAndKeepTheRangeInOrder relies on.
    object.EndEditParams(core, kEndEditRemoveUI, nullptr);
    for (const Page& page : pages) {
      EXPECT_EQ(test::FindDialog(page.layout.dialog.id), desktop::kNoWindow);
    }
  }

  static void Prepare(IParamArray& array, const ParamItemDesc& item) {
    switch (item.kind) {
      case ItemKind::EditFloat:
        // Inside returns a double, which converts to int as readily as to float. The cast picks
        // the overload of SetValue.
        array.SetValue(item.pid, 0, static_cast<float>(Inside(item, 0.25)));
        break;
      case ItemKind::EditInt:
        array.SetValue(item.pid, 0, static_cast<int>(Inside(item, 0.25)));
        break;
      case ItemKind::CheckBox:
        // Odd ids are switched on and even ones off, so Check can tell the expected state from the
        // id alone.
        array.SetValue(item.pid, 0, item.pid % 2);
        break;
      case ItemKind::Radio:
        // A radio group stores the index of its button, counted from 0. The last one is chosen so
        // that Check's first click, on button 0, is a real change in a group of two or more.
        array.SetValue(item.pid, 0, static_cast<int>(item.controls.size()) - 1);
        break;
      case ItemKind::ComboBox:
        array.SetValue(item.pid, 0, static_cast<int>(item.choices.size()) - 1);
        break;
      case ItemKind::Color:
        // Only a block takes a colour, and the cast to a reference throws if the array is none.
        // The parts times 255 are whole numbers, 51, 102 and 153, which Check expects in the
        // swatch.
        dynamic_cast<IParamBlock&>(array).SetValue(item.pid, 0, Color{0.2f, 0.4f, 0.6f});
        break;
      default:
        // A kind of item without a case fails here, so the default in Check can stay silent. A new
        // kind needs a case in both.
        ADD_FAILURE() << "no walk for this kind of item";
    }
  }

  // Each case tests both directions: first that the control shows what Prepare stored, then that
  // an action on the control reaches the parameter. The parameter is changed afterwards, so an
  // item can be checked only once after each Prepare.
  static void Check(WindowHandle page, IParamArray& array, const ParamItemDesc& item) {
    SCOPED_TRACE(testing::Message()
                 << "parameter " << item.pid << ", control " << item.controls[0]);
    // A failed ASSERT returns from Check alone, and Walk goes on with the next item.
    ASSERT_NE(desktop::GetDlgItem(page, item.controls[0]), desktop::kNoWindow);
    switch (item.kind) {
      case ItemKind::EditFloat:
      case ItemKind::EditInt: {
        const bool isInt = item.kind == ItemKind::EditInt;
        EXPECT_NEAR(std::stod(test::TextOf(page, item.controls[0])), Inside(item, 0.25), 1e-3);
        const double typed = Inside(item, 0.75);
        // std::to_string writes six decimals, so an integer item gets a text such as 8.000000 and
        // must store 8 from it.
        test::Type(page, item.controls[0], std::to_string(typed));
        const double stored = isInt ? ReadInt(array, item.pid) : ReadFloat(array, item.pid);
        EXPECT_NEAR(stored, typed, 1e-3);
        break;
      }
      case ItemKind::CheckBox:
        EXPECT_EQ(desktop::IsDlgButtonChecked(page, item.controls[0]), item.pid % 2 == 1);
        test::Click(page, item.controls[0]);
        // Parameter 5, for example, starts at 1 and has to be 0 after the click; parameter 6 goes
        // from 0 to 1.
        EXPECT_EQ(ReadInt(array, item.pid), 1 - item.pid % 2);
        break;
      case ItemKind::Radio:
        EXPECT_TRUE(desktop::IsDlgButtonChecked(page, item.controls.back()));
        for (int i = 0; i < std::ssize(item.controls); ++i) {
          test::Click(page, item.controls[i]);
          EXPECT_EQ(ReadInt(array, item.pid), i);
        }
        break;
      case ItemKind::ComboBox: {
        const WindowHandle list = desktop::GetDlgItem(page, item.controls[0]);
        EXPECT_EQ(desktop::GetCurSel(list), std::ssize(item.choices) - 1);
        for (int i = 0; i < std::ssize(item.choices); ++i) {
          // The stored value is an index into this list, so the texts have to stand in the order
          // of the item's choices.
          EXPECT_EQ(desktop::GetString(list, i), item.choices[i]);
          test::Choose(page, item.controls[0], i);
          EXPECT_EQ(ReadInt(array, item.pid), i);
        }
        break;
      }
      case ItemKind::Color: {
        EXPECT_EQ(GetIColorSwatch(desktop::GetDlgItem(page, item.controls[0]))->GetColor(),
                  desktop::Rgb(51, 102, 153));
        // Differs from the prepared colour in all three parts, so a part that was not written
        // shows. The blue of 102 is 0.4 of 255.
        test::PickColor(page, item.controls[0], desktop::Rgb(255, 0, 102));
        const Color stored = ReadColor(array, item.pid);
        EXPECT_NEAR(stored.r, 1, 1e-3);
        EXPECT_NEAR(stored.g, 0, 1e-3);
        EXPECT_NEAR(stored.b, 0.4, 1e-3);
        break;
      }
      default:
        break;
    }
  }

  // Declared before the core, and so destroyed after it.
  RollupPanel panel;
  Core core;
};

TEST_F(EffectRollups, ShowAndWriteEveryParameterOfEachHelper) {
  const Ref<DistBlurObject> blur = new DistBlurObject;
  Walk(*blur, {{DistanceBlurLayout(), {blur->Block()}}}, "distance_blur");

  const Ref<Glow> glow = new Glow;
  // The channels have no block: the helper itself is the array that serves the second page's
  // parameters.
  Walk(*glow, {{GlowLayout(), {glow->Params()}}, {ChannelsRollupLayout(), {glow.get()}}}, "glow");

  const Ref<EdgesGlowObject> edges = new EdgesGlowObject;
  Walk(*edges,
       {{EdgesGlowLayout(), {edges->GlobalsBlock()}},
        {ChannelsRollupLayout(), {edges.get()}},
        {EdgesFractalLayout(), {edges->FractalBlock()}}},
       "edges_glow");

  const Ref<MotionBlurObject> motion = new MotionBlurObject;
  Walk(*motion, {{MotionBlurLayout(), {motion->Params(), motion.get()}}}, "motion_blur");
}

TEST_F(EffectRollups, ShowAndWriteEveryParameterOfEachLight) {
  // Control 1089 of the shadows page is passed as hidden. Its parameter still gets a value, but
  // Walk only checks that the control cannot be seen.
  const Ref<ObjLight> object = new ObjLight;
  Walk(*object,
       {{ObjLightGlobalsLayout(), {object->GlobalsBlock()}},
        {ObjLightShadowsLayout(), {object->ShadowsBlock()}, {1089}}},
       "object_light");

  const Ref<ParticleLight> particles = new ParticleLight;
  Walk(*particles,
       {{ParticleLightGlobalsLayout(), {particles->GlobalsBlock()}},
        {ParticleMagicLayout(), {particles->MagicBlock()}}},
       "particle_light");
}

// A light shows its samples, beams and ranges in the viewports: whatever changes those redraws
// them.
TEST(LightRollups, RedrawTheViewportsForEverySettingThatTheViewportsShow) {
  // Collects the ids of the items marked for a redraw. They are sorted because a layout need not
  // list its items by id, while ElementsAre compares in order. It also wants the exact set, so a
  // mark too many fails just as a missing one does.
  const auto redrawn = [](const norvik::MapLayout& layout) {
    std::vector<int> pids;
    for (const ParamItemDesc& item : layout.items) {
      if (item.redraw) pids.push_back(item.pid);
    }
    std::ranges::sort(pids);
    return pids;
  };
  using testing::ElementsAre;
  using testing::IsEmpty;
  EXPECT_THAT(redrawn(ObjLightGlobalsLayout()),
              ElementsAre(0, 5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25));
  EXPECT_THAT(redrawn(ObjLightShadowsLayout()), IsEmpty());
  EXPECT_THAT(redrawn(ParticleLightGlobalsLayout()), ElementsAre(5, 6, 7, 8, 9));
  EXPECT_THAT(redrawn(ParticleMagicLayout()), IsEmpty());
}

// The labels are the texts that users know from the helpers' documentation, colons and all.
TEST_F(EffectRollups, LabelEachControlOfTheHelpersAsItIsKnown) {
  const Ref<DistBlurObject> blur = new DistBlurObject;
  const Ref<Glow> glow = new Glow;
  const Ref<EdgesGlowObject> edges = new EdgesGlowObject;
  const Ref<MotionBlurObject> motion = new MotionBlurObject;
  // The rows refer to the helpers held by the Refs above, which outlive them. A page may show more
  // texts than its row lists, but each listed one must be there letter for letter, with the
  // doubled ampersand as it stands in the control's text.
  const struct {
    Object& helper;
    int dialog;
    std::vector<std::string> labels;
  } cases[] = {
      {*blur,
       116,
       {"Globals", "Blur:", "Back Blur:", "DOF:", "Auto Focus:", "Camera Near && Far Range",
        "Use:", "Near Blur:", "Far Blur:", "%"}},
      {*glow,
       129,
       {"Max Size", "Size:", "Density:", "Luminous:", "Color:", "Glow Edges:", "BDensity:"}},
      {*edges,
       131,
       {"Out Size:", "Out Density:", "In Size:", "In Density:", "Exp blend:", "Color:", "Luminous:",
        "Out Tempest On:", "In Tempest On:"}},
      {*motion, 207, {"Blur Factor:", "Object Chan:"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog);
    c.helper.BeginEditParams(core, 0, nullptr);
    EXPECT_THAT(test::TextsOf(test::FindDialog(c.dialog)), testing::IsSupersetOf(c.labels));
    c.helper.EndEditParams(core, kEndEditRemoveUI, nullptr);
  }
}

TEST_F(EffectRollups, FollowTheHelperThatIsEditedAndKeepTheRangeInOrder) {
  const Ref<Glow> glow = new Glow;
  const Ref<AutoGlow> autoGlow = new AutoGlow;
  // A number to recognise the helper by when the channels page is filled again later.
  glow->channels.object = 7;
  glow->BeginEditParams(core, 0, nullptr);
  const WindowHandle page = test::FindDialog(129);
  EXPECT_TRUE(desktop::IsWindowEnabled(desktop::GetDlgItem(page, 1146)));
  EXPECT_EQ(test::TextOf(test::FindDialog(130), 1158), "7");
  // Without the remove flag the page stays open, and the automatic glow below takes over the same
  // window.
  glow->EndEditParams(core, 0, nullptr);
  // The automatic glow picks its pixels by brightness, and has no channels to show.
  autoGlow->BeginEditParams(core, 0, nullptr);
  EXPECT_EQ(test::FindDialog(129), page);
  EXPECT_EQ(test::FindDialog(130), desktop::kNoWindow);
  EXPECT_FALSE(desktop::IsWindowEnabled(desktop::GetDlgItem(page, 1146)));
  // A change of a spinner leaves the edges switched off.
  test::Type(page, 1140, "0.5");
  EXPECT_FALSE(desktop::IsWindowEnabled(desktop::GetDlgItem(page, 1146)));
  // The typed value belongs to the helper being edited now. The glow that had the page before
  // keeps its 1, so the page has let go of it.
  EXPECT_FLOAT_EQ(autoGlow->Params()->GetFloat(Index(GlowObjectParam::Size)), 0.5f);
  EXPECT_FLOAT_EQ(glow->Params()->GetFloat(Index(GlowObjectParam::Size)), 1);
  autoGlow->EndEditParams(core, 0, nullptr);
  glow->BeginEditParams(core, 0, nullptr);
  // The channels page was gone during the edit of the automatic glow. It has to come back and show
  // this glow's number.
  EXPECT_EQ(test::TextOf(test::FindDialog(130), 1158), "7");
  EXPECT_TRUE(desktop::IsWindowEnabled(desktop::GetDlgItem(page, 1146)));
  glow->EndEditParams(core, kEndEditRemoveUI, nullptr);

  // Two helpers of one class share their pages, which show the one being edited.
  const Ref<EdgesGlowObject> first = new EdgesGlowObject, second = new EdgesGlowObject;
  second->channels.material = 12;
  first->BeginEditParams(core, 0, nullptr);
  const WindowHandle fractal = test::FindDialog(137);
  first->EndEditParams(core, 0, nullptr);
  second->BeginEditParams(core, 0, nullptr);
  EXPECT_EQ(test::FindDialog(137), fractal);
  EXPECT_EQ(test::TextOf(test::FindDialog(130), 1159), "12");
  test::Type(fractal, 1247, "3.5");
  // The window is the one that `first` opened, but the value goes to `second`, and `first` keeps
  // its 2.
  EXPECT_FLOAT_EQ(second->FractalBlock()->GetFloat(Index(FractalParam::Scale)), 3.5f);
  EXPECT_FLOAT_EQ(first->FractalBlock()->GetFloat(Index(FractalParam::Scale)), 2);
  second->EndEditParams(core, kEndEditRemoveUI, nullptr);

  const Ref<ObjLight> light = new ObjLight;
  light->BeginEditParams(core, 0, nullptr);
  const WindowHandle globals = test::FindDialog(1057);
  // Control 1064 holds the start of the range and 1066 its end. A start of 150 pushes the end up
  // to 150, in the parameter and on the page. An end of 20 then pulls the start down from 150 to
  // 20.
  test::Type(globals, 1064, "150");
  EXPECT_FLOAT_EQ(light->GlobalsBlock()->GetFloat(Index(ObjLightParam::EndRange)), 150);
  EXPECT_EQ(test::TextOf(globals, 1066), "150");
  test::Type(globals, 1066, "20");
  EXPECT_FLOAT_EQ(light->GlobalsBlock()->GetFloat(Index(ObjLightParam::StartRange)), 20);

  // After the second click on 1088, ULights has to be 1, although 4 was typed into 1071 in
  // between.
  test::Click(globals, 1088);
  test::Type(globals, 1071, "4");
  test::Click(globals, 1088);
  EXPECT_EQ(light->GlobalsBlock()->GetInt(Index(ObjLightParam::ULights)), 1);
  EXPECT_EQ(test::TextOf(globals, kExclusionButton), "Exclude...");
  light->EndEditParams(core, kEndEditRemoveUI, nullptr);
}

TEST_F(EffectRollups, TheChannelsPageShowsTheObjectIdThatTheHelperTakes) {
  // As a helper does when it is dropped on a node and takes the node's id.
  const Ref<Glow> glow = new Glow;
  glow->BeginEditParams(core, 0, nullptr);
  glow->channels.object = 5;
  // Writing the field goes past SetValue, so the editor has to be told which id changed. The call
  // comes after the write, when the new number is there to be shown.
  EditorOf(*glow).SettingChanged(*glow, kObjectChannelId);
  EXPECT_EQ(test::TextOf(test::FindDialog(130), 1158), "5");
  glow->EndEditParams(core, kEndEditRemoveUI, nullptr);
}

// The controls of the set-up dialog and the fields of the filter's record that they show.
struct FloatControl {
  // A pointer to a member, so that one loop can reach the fields of any record as `config.*field`.
  float FilterConfig::*field;
  int edit;
};
constexpr FloatControl kFloatControls[] = {
    {&FilterConfig::autoGlowFaceIntensity, 1030},
    {&FilterConfig::autoGlowMaxIntensity, 1031},
    {&FilterConfig::autoFlareLightIntensity, 1027},
    {&FilterConfig::autoHighlightFaceIntensity, 1026},
    {&FilterConfig::autoHighlightMinIntensity, 1029},
    {&FilterConfig::autoHighlightMaxIntensity, 1032},
    {&FilterConfig::highlightFaceIntensity, 1035},
    {&FilterConfig::highlightMinIntensity, 1036},
    {&FilterConfig::highlightMaxIntensity, 1037},
    {&FilterConfig::lensflareMinIntensity, 1028},
};
// Two check boxes share one scope field: `objects` shows its lowest bit and `hidden` the next, the
// bits that the test masks with 1 and 2.
struct ScopeControl {
  Scope FilterConfig::*field;
  int objects, hidden;
};
constexpr ScopeControl kScopeControls[] = {
    {&FilterConfig::autoGlowScope, 1127, 1137},      {&FilterConfig::autoFlareScope, 1124, 1139},
    {&FilterConfig::autoHighlightScope, 1123, 1138}, {&FilterConfig::glowScope, 1129, 1133},
    {&FilterConfig::highlightScope, 1130, 1135},     {&FilterConfig::lensflareScope, 1136, 1125},
    {&FilterConfig::distanceBlurScope, 1126, 1140},  {&FilterConfig::glowEdgesScope, 1132, 1134},
    {&FilterConfig::motionBlurScope, 1144, 1145},
};

// Counts the nodes below the root whose object has this class, which tells whether the dialog's OK
// added a helper, and how many.
int CountNodes(Core& core, Class_ID id) {
  return norvik::ScanTree().ScanByClassID(core.GetRootNode(), id);
}

TEST_F(EffectRollups, TheFilterSetUpShowsAndWritesItsRecord) {
  NVKLensIMF filter;
  // The callback is set before the dialog opens, because ShowControl returns only once the dialog
  // has closed. Each callback therefore has to end with a click on a button that closes it.
  ui.OnNextDialog([&](WindowHandle dialog) {
    EXPECT_EQ(desktop::GetWindowText(dialog), "Glintwerk");
    EXPECT_THAT(test::ClippedTexts(dialog), testing::IsEmpty());
    test::Screenshot(dialog, "filter_setup");
    for (const auto& [field, objects, hidden] : kScopeControls) {
      EXPECT_EQ(desktop::IsDlgButtonChecked(dialog, objects), (filter.config.*field & 1) != 0);
      EXPECT_FALSE(desktop::IsDlgButtonChecked(dialog, hidden));
      // The box was off, so one click switches it on. The loop after the dialog looks for bit 2 in
      // each field.
      test::Click(dialog, hidden);
    }
    for (const auto& [field, edit] : kFloatControls) {
      EXPECT_NEAR(std::stod(test::TextOf(dialog, edit)), filter.config.*field, 1e-3) << edit;
      test::Type(dialog, edit, "2.5");
    }
    // The control shows the complement of `luminous`: it starts at 0, and the 0.3 typed here is
    // stored as 1 - 0.3 = 0.7.
    EXPECT_EQ(test::TextOf(dialog, 1038), "0");
    test::Type(dialog, 1038, "0.3");
    EXPECT_FALSE(desktop::IsWindowEnabled(desktop::GetDlgItem(dialog, 1034)));
    // Box 1128 switches the automatic glow's own colour on and with it the variation in 1034, so
    // the click has to come before the typing.
    test::Click(dialog, 1128);
    EXPECT_TRUE(desktop::IsWindowEnabled(desktop::GetDlgItem(dialog, 1034)));
    test::Type(dialog, 1034, "12");
    test::PickColor(dialog, 1033, desktop::Rgb(10, 20, 30));
    // One click turns each box over. Afterwards `useNonClampedColors` is 0 and the two alpha masks
    // are 1, so they did not all start in the same state.
    for (const int box : {1141, 1142, 1143}) test::Click(dialog, box);
    const WindowHandle views = desktop::GetDlgItem(dialog, 1131);
    EXPECT_EQ(desktop::GetString(views, desktop::GetCurSel(views)), "Perspective");
    test::Click(dialog, desktop::kIdOk);
  });
  ASSERT_TRUE(filter.ShowControl(desktop::kNoWindow));
  for (const auto& [field, objects, hidden] : kScopeControls) {
    EXPECT_EQ(filter.config.*field & 2, 2) << hidden;
  }
  for (const auto& [field, edit] : kFloatControls)
    EXPECT_FLOAT_EQ(filter.config.*field, 2.5f) << edit;
  EXPECT_FLOAT_EQ(filter.config.luminous, 0.7f);
  EXPECT_EQ(filter.config.autoGlowUseColor, 1);
  EXPECT_EQ(filter.config.autoGlowColorVariation, 12);
  EXPECT_EQ(filter.config.autoGlowColor, desktop::Rgb(10, 20, 30));
  EXPECT_EQ(filter.config.useNonClampedColors, 0);
  EXPECT_EQ(filter.config.glowEdgesAlphaMask, 1);
  EXPECT_EQ(filter.config.flareAlphaMask, 1);
  // The automatic effects and the distance blur found their helpers.
  for (const Class_ID id :
       {kAutoGlowClass.id, kAutoFlareClass.id, kAutoHighLightClass.id, kDistanceBlurClass.id}) {
    // The test adds no nodes itself, so the one node of each class comes from the OK.
    EXPECT_EQ(CountNodes(core, id), 1);
  }

  // A second OK adds none, and a stored view that has gone becomes the perspective view.
  filter.config.SetViewName("Gone");
  ui.OnNextDialog([](WindowHandle dialog) { test::Click(dialog, desktop::kIdCancel); });
  EXPECT_FALSE(filter.ShowControl(desktop::kNoWindow));
  // The dialog was cancelled, and the name is replaced all the same: the fallback does not wait
  // for an OK.
  EXPECT_STREQ(filter.config.viewName, "Perspective");
  ui.OnNextDialog([](WindowHandle dialog) { test::Click(dialog, desktop::kIdOk); });
  EXPECT_TRUE(filter.ShowControl(desktop::kNoWindow));
  EXPECT_EQ(CountNodes(core, kAutoFlareClass.id), 1);

  ui.OnNextDialog([](WindowHandle dialog) {
    EXPECT_EQ(desktop::GetWindowText(dialog), "About Glintwerk Filter");
    EXPECT_THAT(test::ClippedTexts(dialog), testing::IsEmpty());
    test::Screenshot(dialog, "filter_about");
    test::Click(dialog, desktop::kIdOk);
  });
  filter.ShowAbout(desktop::kNoWindow);
}

}  // namespace
}  // namespace glintfx
