/*
 * Plays the user in the save and load dialogs for flare files, working in a temporary folder. A
 * test first hands `ui` a callback through OnNextDialog and only then calls SaveLensflareFile or
 * LoadLensflareFile, since the callback has to act while that call has its dialog up. The outcome
 * is checked after the call returns: files against EncodeFlareFile, flares through their
 * parameters, and message boxes through `ui.boxes`. The section boxes have consecutive ids, and
 * the second one stands for the glow section in both dialogs.
 */
#include "glintfx/flare/ui/flare_file_dialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop/controls.h"
#include "desktop/dialog.h"
#include "glintfx/flare/io/flare_file.h"
#include "glintfx/flare/model/flare_classes.h"
#include "glintfx/module.h"
#include "host/core/core.h"
#include "tests/support/paths.h"
#include "tests/support/ui.h"

namespace glintfx {
namespace {

using desktop::WindowHandle;
using testing::ElementsAre;

class FlareFileDialogs : public test::UiTest {
 protected:
  // The module is registered before a test body runs, so the flare and its dialogs have the
  // module's classes at hand.
  FlareFileDialogs() { core.AddModule("glintfx", Exports()); }

  static float Glow(const LensFlareObject& object) {
    return object.Read(FlareBlock::Glow, 0).Float(GlowParam::Intensity);
  }
  static float Master(const LensFlareObject& object) {
    return object.Read(FlareBlock::Globals, 0).Float(GlobalsParam::MasterIntensity);
  }
  // Collects ids in ascending order, so callers can compare the result with ElementsAre and need
  // no sorting.
  static std::vector<int> EnabledBoxes(WindowHandle page) {
    std::vector<int> enabled;
    for (int id = kLoadFirstBox; id < kLoadFirstBox + kSectionBoxes; ++id) {
      if (desktop::IsWindowEnabled(desktop::GetDlgItem(page, id))) enabled.push_back(id);
    }
    return enabled;
  }

  Core core;
  Ref<LensFlareObject> flare = new Lensflare;
  test::TempDir dir;
};

TEST_F(FlareFileDialogs, SaveTheCheckedSectionsAndRememberTheFolder) {
  ui.OnNextDialog([&](WindowHandle page) {
    EXPECT_EQ(desktop::GetTemplateId(page), 135);
    EXPECT_EQ(test::FileDialogTitle(), "Save Lensflare-File");
    EXPECT_TRUE(test::ClippedTexts(page).empty());
    test::Screenshot(page, "flare_save_dialog");
    for (int id = kSaveFirstBox; id < kSaveFirstBox + kSectionBoxes; ++id) {
      EXPECT_TRUE(desktop::IsDlgButtonChecked(page, id));
      // The boxes start checked, so clicking all but the second leaves only the glow section to be
      // saved.
      if (id != kSaveFirstBox + 1) test::Click(page, id);
    }
    test::TypeFileName(dir / "glow.gwf");
    test::AcceptFile();
  });
  ASSERT_TRUE(SaveLensflareFile(*flare, 0, desktop::kNoWindow));
  // Comparing with an encoding of the glow section alone proves both that it was written and that
  // the unchecked sections were left out.
  EXPECT_EQ(test::ReadBytes(dir / "glow.gwf"), EncodeFlareFile(*flare, 0, section::kGlow));
  EXPECT_EQ(test::ReadBytes(dir / "glow.gwf").size(), 116u);
  // The setting keeps a trailing slash, while the dialog further down reports its folder without
  // one.
  EXPECT_EQ(ReadSettingPath(), dir.Path() + "/");

  // The next dialog starts there.
  ui.OnNextDialog([&](WindowHandle) {
    EXPECT_EQ(test::FileDialogFolder(), dir.Path());
    test::CancelFile();
  });
  // A cancelled dialog counts as not saved, so the result is false.
  EXPECT_FALSE(SaveLensflareFile(*flare, 0, desktop::kNoWindow));
}

TEST_F(FlareFileDialogs, SaveANameWithoutAnExtensionAsAFlareFile) {
  ui.OnNextDialog([&](WindowHandle) {
    test::TypeFileName(dir / "red");
    test::AcceptFile();
  });
  ASSERT_TRUE(SaveLensflareFile(*flare, 0, desktop::kNoWindow));
  // Nothing may appear under the bare name: "red" has to become "red.gwf" before the file is
  // written.
  EXPECT_TRUE(test::ReadBytes(dir / "red").empty());
  EXPECT_FALSE(test::ReadBytes(dir / "red.gwf").empty());
}

TEST_F(FlareFileDialogs, LoadOnlyTheSectionsThatTheFileHoldsAndAreChecked) {
  Ref<LensFlareObject> source = new Lensflare;
  source->GetParamBlock(FlareBlock::Glow)->SetValue(Index(GlowParam::Intensity), 0, 4.f);
  source->GetParamBlock(FlareBlock::Globals)
      ->SetValue(Index(GlobalsParam::MasterIntensity), 0, 5.f);
  ASSERT_TRUE(WriteFlareFile(dir / "glow.gwf", *source, 0, section::kGlow));
  ASSERT_TRUE(WriteFlareFile(dir / "both.gwf", *source, 0, section::kGlow | section::kGlobals));
  // The target gets its own master intensity of 2, so that a load which wrongly touched the
  // globals would show 5 instead.
  flare->GetParamBlock(FlareBlock::Globals)->SetValue(Index(GlobalsParam::MasterIntensity), 0, 2.f);

  ui.OnNextDialog([&](WindowHandle page) {
    EXPECT_EQ(desktop::GetTemplateId(page), 136);
    EXPECT_EQ(test::FileDialogTitle(), "Load Lensflare-File");
    // No section can be chosen until a file name tells the dialog what the file contains.
    EXPECT_TRUE(EnabledBoxes(page).empty());
    test::TypeFileName(dir / "glow.gwf");
    EXPECT_THAT(EnabledBoxes(page), ElementsAre(kLoadFirstBox + 1));
    test::Screenshot(page, "flare_load_dialog");
    test::AcceptFile();
  });
  ASSERT_TRUE(LoadLensflareFile(*flare, 0, desktop::kNoWindow));
  EXPECT_FLOAT_EQ(Glow(*flare), 4);
  // The file holds only the glow: intensity becomes 4 from the source, and master intensity keeps
  // the 2 set above.
  EXPECT_FLOAT_EQ(Master(*flare), 2);

  // A section that is unchecked stays as it was.
  flare->GetParamBlock(FlareBlock::Glow)->SetValue(Index(GlowParam::Intensity), 0, 1.f);
  ui.OnNextDialog([&](WindowHandle page) {
    test::TypeFileName(dir / "both.gwf");
    EXPECT_THAT(EnabledBoxes(page), ElementsAre(kLoadFirstBox, kLoadFirstBox + 1));
    // Unchecks the glow, although the file holds it. The load then takes only the globals: glow
    // stays 1 rather than 4, and master goes from 2 to 5.
    test::Click(page, kLoadFirstBox + 1);
    test::AcceptFile();
  });
  ASSERT_TRUE(LoadLensflareFile(*flare, 0, desktop::kNoWindow));
  EXPECT_FLOAT_EQ(Glow(*flare), 1);
  EXPECT_FLOAT_EQ(Master(*flare), 5);
}

TEST_F(FlareFileDialogs, RefuseADamagedFileAndLeaveTheFlare) {
  Bytes bytes = EncodeFlareFile(*flare, 0, section::kAll);
  // Cutting three bytes off the end leaves the beginning of the file intact, so the loss shows
  // only to a reader that checks the whole length.
  bytes.resize(bytes.size() - 3);
  test::WriteBytes(dir / "cut.gwf", bytes);
  // Changed after the file was encoded, so that sections copied before the damage was noticed
  // would show up against `before`.
  flare->GetParamBlock(FlareBlock::Glow)->SetValue(Index(GlowParam::Intensity), 0, 3.f);
  const Bytes before = EncodeFlareFile(*flare, 0, section::kAll);

  ui.OnNextDialog([&](WindowHandle page) {
    test::TypeFileName(dir / "cut.gwf");
    EXPECT_TRUE(EnabledBoxes(page).empty());
    test::AcceptFile();
  });
  EXPECT_FALSE(LoadLensflareFile(*flare, 0, desktop::kNoWindow));
  EXPECT_THAT(ui.boxes.Take(), ElementsAre("Error: File couldn't be loaded !"));
  // Encoding all sections again compares the whole flare in one step, not just the glow.
  EXPECT_EQ(EncodeFlareFile(*flare, 0, section::kAll), before);
}

}  // namespace
}  // namespace glintfx
