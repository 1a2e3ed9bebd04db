/*
 * Tests the Save, Load and Reset buttons of the globals page. The tests choose a file or answer a
 * box in advance, click the button, and then look at the helper's block, the controls, the
 * remembered folder and the boxes that appeared. A load or reset has to reach the block, the open
 * rollup and the scene's atmospheres alike, while a refused load has to leave the block in place.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "desktop/registry.h"
#include "emberveil/cluster/render_switches.h"
#include "emberveil/cluster/scene_atmospheres.h"
#include "emberveil/registry_values.h"
#include "emberveil/ui/settings_files.h"
#include "norvik/gradient/gradient.h"
#include "norvik/objfile/obj_save.h"
#include "norvik/params/bool_control.h"
#include "tests/emberveil/ui/editing.h"

namespace emberveil {
namespace {

using norvik::Pid;
using testing::ElementsAre, testing::IsEmpty;
using enum ClusterParam;
namespace fs = std::filesystem;

class SettingsFiles : public EditingTest {
 protected:
  desktop::WindowHandle Globals() const { return Page(ClusterPage::Globals); }

  test::TempDir folder;
};

TEST_F(SettingsFiles, CarryEveryValueToAnotherHelperAndRememberTheirFolder) {
  Block().SetValue(Pid(ParticleRadius), 0, 42.f);
  Block().SetValue(Pid(UseForVideoPost), 0, 1);
  Block().GetAColorGradient(LifeGradient)->SetColor(0.25f, Color(1, 0.5f, 0));
  Edit();
  // The name is given without an extension; the save adds .emv.
  ui.ChooseNextFile(folder / "fireball");
  test::Click(Globals(), kSaveSettingsId);
  ASSERT_TRUE(fs::exists(folder / "fireball.emv"));
  EXPECT_EQ(ReadSettingPath(), folder.Path() + '/');

  Attach("Second");
  // Switches the first helper off, so that the atmosphere is absent now and its later presence
  // must come from the loaded file.
  Block().SetValue(Pid(UseForVideoPost), 0, 0);
  ASSERT_EQ(FindAtmosphereByClass(kVPostAtmosClass.id), nullptr);
  EndEdit();
  Edit("Second");
  // Set before the click, because the file dialog opens during it. The folder it shows is the one
  // remembered by the save.
  ui.OnNextDialog([&](desktop::WindowHandle) {
    EXPECT_EQ(test::FileDialogTitle(), "Load Emberveil-File");
    EXPECT_EQ(test::FileDialogFolder(), folder.Path());
    test::TypeFileName(folder / "fireball.emv");
    test::AcceptFile();
  });
  test::Click(Globals(), kLoadSettingsId);
  EXPECT_EQ(Block("Second").Read<float>(ParticleRadius), 42);
  EXPECT_EQ(Block("Second").GetAColorGradient(LifeGradient)->GetColor(0.25f), Color(1, 0.5f, 0));
  EXPECT_EQ(test::TextOf(Globals(), 1681), "42");
  EXPECT_TRUE(desktop::IsDlgButtonChecked(Globals(), 1701));
  // The scene's atmospherics follow the switches that came with the file.
  EXPECT_NE(FindAtmosphereByClass(kVPostAtmosClass.id), nullptr);
  EXPECT_THAT(ui.boxes.Take(), IsEmpty());
}

TEST_F(SettingsFiles, KeepAnExtensionThatWasTypedAndReportAFailedSave) {
  Edit();
  ui.ChooseNextFile(folder / "smoke.set");
  test::Click(Globals(), kSaveSettingsId);
  EXPECT_TRUE(fs::exists(folder / "smoke.set"));

  // The folder "missing" doesn't exist, so the save fails, and the remembered folder must stay
  // that of the last success.
  ui.ChooseNextFile(folder / "missing/smoke.emv");
  test::Click(Globals(), kSaveSettingsId);
  EXPECT_THAT(ui.boxes.Take(), ElementsAre("Error: File couldn't be saved !"));
  EXPECT_EQ(ReadSettingPath(), folder.Path() + '/');
}

// Each leaves the helper with the block that it had.
TEST_F(SettingsFiles, RefuseWhatIsNotACompleteClusterBlock) {
  const Ref<norvik::ParameterBlock> switches =
      norvik::CreateParameterBlock(0, kRenderSwitchRows, 16);
  const Ref<norvik::BOOLControl> control(new norvik::BOOLControl);
  const auto saved = [&](ReferenceTarget& object, std::uint32_t version, const char* name) {
    norvik::IObjSave save;
    EXPECT_EQ(save.Open(folder / name, version), IOResult::Ok);
    EXPECT_EQ(save.Save(&object), IOResult::Ok);
    return folder / name;
  };
  // In turn: an object that isn't a parameter block, a block with other rows, the right block
  // under a different version number, and no file at all.
  const std::string files[] = {
      saved(*control, kSettingsFileVersion, "control.emv"),
      saved(*switches, kSettingsFileVersion, "switches.emv"),
      saved(Block(), 0x8011, "newer.emv"),
      folder / "missing.emv",
  };
  Edit();
  norvik::ParameterBlock* before = &Block();
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    ui.ChooseNextFile(file);
    test::Click(Globals(), kLoadSettingsId);
    EXPECT_THAT(ui.boxes.Take(), ElementsAre("Error: File couldn't be loaded !"));
    // Compares addresses: the helper must keep the very same block, not an equal copy.
    EXPECT_EQ(&Block(), before);
  }
  // A refused load must not remember its folder either.
  EXPECT_EQ(ReadSettingPath(), std::nullopt);
}

TEST_F(SettingsFiles, ResetAllParametersOnlyWhenTheUserAgrees) {
  Block().SetValue(Pid(ParticleRadius), 0, 42.f);
  Block().SetValue(Pid(UseForAtmospheric), 0, 0);
  Edit();
  // No answer was prepared, and the box then doesn't count as agreed to.
  test::Click(Globals(), kResetId);
  EXPECT_THAT(ui.boxes.Take(),
              ElementsAre("Request: Do you really want to reset all Parameters ?"));
  EXPECT_EQ(Block().Read<float>(ParticleRadius), 42);

  ui.boxes.AnswerNext(desktop::BoxAnswer::Yes);
  test::Click(Globals(), kResetId);
  EXPECT_EQ(Block().Read<float>(ParticleRadius), 10);
  EXPECT_EQ(test::TextOf(Globals(), 1681), "10");
  // UseForAtmospheric was cleared above, so the reset must have turned it on again and brought the
  // atmosphere with it.
  EXPECT_NE(FindAtmosphereByClass(kClusterAtmosClass.id), nullptr);
  EXPECT_TRUE(Block().IsStatic(Pid(ShadowColorFilter)));
}

}  // namespace
}  // namespace emberveil
