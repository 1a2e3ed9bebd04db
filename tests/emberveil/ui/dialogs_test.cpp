/*
 * Tests the help key, the Z-Adav rollup and the render filter's dialogs by pressing keys and
 * clicking controls. Each fixture builds on EditingTest, which supplies the core and the panel.
 * The help tests replace the desktop's opener with a script and read back what it was given, while
 * the others compare the state of the controls with the parameter blocks behind them.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "desktop/controls.h"
#include "desktop/registry.h"
#include "emberveil/cluster/render_switches.h"
#include "emberveil/registry_values.h"
#include "emberveil/ui/filter_dialogs.h"
#include "emberveil/ui/zadav_rollup.h"
#include "tests/emberveil/ui/editing.h"
#include "tests/support/environment.h"

namespace emberveil {
namespace {

using desktop::WindowHandle;
using testing::IsEmpty;
namespace fs = std::filesystem;

// Stands in for the desktop's opener, and notes the arguments that it was given.
class FakeOpener {
 public:
  // The script prints each argument followed by a bar into a .part file and then renames it, so
  // the waiting test can't read a half-written file. It calls mv by its full path because PATH
  // names just the temporary folder.
  FakeOpener() {
    test::WriteText(
        folder_ / "xdg-open",
        "#!/bin/sh\nprintf '%s|' \"$@\" >\"$0.part\" && /bin/mv \"$0.part\" \"$0.args\"\n");
    fs::permissions(folder_ / "xdg-open", fs::perms::owner_all);
  }

  // Polls without a limit, so it is for places where an opening is expected. Removing the file
  // afterwards makes the next call wait for a new opening.
  std::string WaitForArguments() const {
    while (!fs::exists(folder_ / "xdg-open.args")) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto bytes = test::ReadBytes(folder_ / "xdg-open.args");
    fs::remove(folder_ / "xdg-open.args");
    return {bytes.begin(), bytes.end()};
  }

 private:
  // Declared before path_, whose initializer needs it; path_ is destroyed first, so the folder is
  // still there until the variable is given up.
  test::TempDir folder_;
  test::ScopedVariable path_{"PATH", folder_.Path()};
};

class Help : public EditingTest {
 protected:
  desktop::RegistryKey key{kRegistryKey};
  FakeOpener opener;
};

TEST_F(Help, TheHelpKeyOpensTheFileThatTheRegistryNames) {
  test::WriteText(helpFolder / "Emberveil.CHM", "help");
  test::WriteText(helpFolder / "Other.chm", "help");
  Edit();
  for (const ClusterPage page :
       {ClusterPage::Globals, ClusterPage::Fractal, ClusterPage::Illumination}) {
    test::PressKey(Page(page), test::Key::Help);
    EXPECT_EQ(opener.WaitForArguments(), helpFolder / "Emberveil.CHM|");
  }
  // The next test spells this value "Help-File"; both tests hold only if case doesn't matter in
  // the lookup.
  key.WriteString("help-file", "Other.chm");
  test::PressKey(Page(ClusterPage::AgeEffects), test::Key::Help);
  EXPECT_EQ(opener.WaitForArguments(), helpFolder / "Other.chm|");
}

TEST_F(Help, OpensNothingThatIsMissingOrTooLongForTheHost) {
  // With a folder path of 20 characters this gives 280, cut below to 255, and the full path is 20
  // + 1 + 255 = 276 long. A folder path of more than 45 leaves the name uncut, and the full path
  // is 301.
  const std::string tooLong(300 - helpFolder.Path().size(), 'x');
  test::WriteText(helpFolder / "Emberveil.CHM", "help");
  const std::pair<std::string, bool> cases[] = {
      {"Missing.CHM", false},
      {tooLong.substr(0, 255), false},
      {std::string(256, 'y'), false},
      {"Emberveil.CHM", true},
  };
  for (const auto& [name, opened] : cases) {
    SCOPED_TRACE(name);
    key.WriteString("Help-File", name);
    EXPECT_EQ(ShowHelp(), opened);
  }
  // The refused cases must start nothing, so the one opening read here is that of the last case.
  EXPECT_EQ(opener.WaitForArguments(), helpFolder / "Emberveil.CHM|");
}

class OnARenderServer : public EditingTest {
 protected:
  // The option has to be present when the core is built; the base adds the help folder to the same
  // options first.
  OnARenderServer() : EditingTest({.netServer = true}) {}
};

TEST_F(OnARenderServer, NoRollupsAreMade) {
  Edit();
  auto* particles = new ZAdavSystem;
  core.AddNode(particles, "Burst");
  particles->BeginEditParams(core, 0, nullptr);
  // A panel is set and both objects have begun editing, as in the other fixtures; the difference
  // is the netServer option.
  EXPECT_EQ(test::CountDialogs(ClusterLayout(ClusterPage::Globals).dialog.id), 0);
  EXPECT_EQ(test::CountDialogs(ZAdavLayout().dialog.id), 0);
}

class ZAdavPage : public EditingTest {
 protected:
  ZAdavPage() {
    core.AddNode(particles, "Burst");
    particles->BeginEditParams(core, 0, nullptr);
  }
  // Looks the dialog up on each call, so it gives kNoWindow once the rollup has been removed.
  WindowHandle Page() const { return test::FindDialog(ZAdavLayout().dialog.id); }
  bool Enabled(int id) const { return desktop::IsWindowEnabled(desktop::GetDlgItem(Page(), id)); }

  ZAdavSystem* particles = new ZAdavSystem;
};

TEST_F(ZAdavPage, LetsTheCountsOrTheRatesBeSpunAsTheConstantBoxSays) {
  // Each pass checks one state and then clicks the box, which sets up the opposite state for the
  // next. The first pass relies on the box being checked by default, and spinner 3089 stays
  // enabled in both states.
  for (const bool constant : {true, false, true}) {
    SCOPED_TRACE(constant);
    EXPECT_EQ(desktop::IsDlgButtonChecked(Page(), kConstantRateId), constant);
    for (const int id : kCountSpinnerIds) EXPECT_EQ(Enabled(id), constant);
    for (const int id : kRateSpinnerIds) EXPECT_EQ(Enabled(id), !constant);
    EXPECT_TRUE(Enabled(3089));
    test::Click(Page(), kConstantRateId);
  }
}

TEST_F(ZAdavPage, FollowsTheSystemBeingEdited) {
  auto* other = new ZAdavSystem;
  core.AddNode(other, "Other");
  other->Params().SetValue(norvik::Pid(ZAdavParam::Speed), 0, 7.f);
  // The two calls hand the rollup over: the end names the system that comes next, the beginning
  // the one before. The speed of 7 was set earlier, so it appears only if the controls are filled
  // from the new system.
  particles->EndEditParams(core, 0, other);
  other->BeginEditParams(core, 0, particles);
  EXPECT_EQ(test::TextOf(Page(), 3048), "7");
  test::Click(Page(), kFireButtonId);
  EXPECT_EQ(other->Params().Read<int>(ZAdavParam::Fire), 1);
  EXPECT_EQ(particles->Params().Read<int>(ZAdavParam::Fire), 0);
  other->EndEditParams(core, kEndEditRemoveUI, nullptr);
  EXPECT_EQ(Page(), desktop::kNoWindow);
}

class FilterDialogs : public EditingTest {
 protected:
  norvik::ParameterBlock& Switches() const { return *RenderSwitchBlock(); }
  int Switch(RenderSwitch id) const { return Switches().Read<int>(id); }

  Ref<ClusterFilterWithDialogs> filter{new ClusterFilterWithDialogs};
};

TEST_F(FilterDialogs, TheSetUpWritesTheSwitchesWhenItIsAccepted) {
  for (const bool accept : {false, true}) {
    // Has to be set before ShowControl, which returns after the dialog has been answered. Boxes 1
    // and 3 start clear, so one click on each turns its switch to 1 if the dialog is accepted.
    ui.OnNextDialog([&](WindowHandle dialog) {
      EXPECT_TRUE(desktop::IsDlgButtonChecked(dialog, kSwitchBoxes[0].id));
      EXPECT_FALSE(desktop::IsDlgButtonChecked(dialog, kSwitchBoxes[1].id));
      test::Screenshot(dialog, "emberveil_filter_setup");
      EXPECT_THAT(test::ClippedTexts(dialog), IsEmpty());
      test::Click(dialog, kSwitchBoxes[1].id);
      test::Click(dialog, kSwitchBoxes[3].id);
      test::Click(dialog, accept ? desktop::kIdOk : desktop::kIdCancel);
    });
    EXPECT_EQ(filter->ShowControl(desktop::kNoWindow), accept);
    EXPECT_EQ(Switch(RenderSwitch::HiddenObjects), accept ? 1 : 0);
    EXPECT_EQ(Switch(RenderSwitch::AffectZ), accept ? 1 : 0);
    // Undoes what the accepted pass wrote, as the block is reached through a free function and
    // isn't a member of the filter.
    Switches().SetDefaults(kRenderSwitchRows);
  }
}

TEST_F(FilterDialogs, TheRenderRollupWritesTheSwitchesWhenTheRenderDialogIsAccepted) {
  filter->AddRollup(panel);
  const WindowHandle rollup = filter->RollupWindow();
  ASSERT_NE(rollup, desktop::kNoWindow);
  test::Click(rollup, kSwitchBoxes[0].id);
  test::Click(rollup, kSwitchBoxes[2].id);
  test::Screenshot(rollup, "emberveil_filter_rollup");
  EXPECT_THAT(test::ClippedTexts(rollup), IsEmpty());
  // The boxes are clicked already, but the block keeps the old value until AcceptValues copies
  // them over.
  EXPECT_EQ(Switch(RenderSwitch::Objects), 1);
  filter->AcceptValues();
  EXPECT_EQ(Switch(RenderSwitch::Objects), 0);
  EXPECT_EQ(Switch(RenderSwitch::AffectAlpha), 0);
  filter->DeleteRollup(panel);
  EXPECT_EQ(test::CountDialogs(kRenderRollupId), 0);
}

TEST_F(FilterDialogs, TheAboutBoxClosesWithItsButton) {
  ui.OnNextDialog([&](WindowHandle dialog) {
    EXPECT_EQ(desktop::GetWindowText(dialog), "About Emberveil-Filter");
    test::Screenshot(dialog, "emberveil_filter_about");
    EXPECT_THAT(test::ClippedTexts(dialog), IsEmpty());
    test::Click(dialog, desktop::kIdOk);
  });
  filter->ShowAbout(desktop::kNoWindow);
}

}  // namespace
}  // namespace emberveil
