/*
 * Tests the flare's pages in the command panel: which of them exist, what they show and write, and
 * how they keep the preview and the range flags up to date. Edit and StopEditing bracket each
 * session on a flare, and between them the pages are found by dialog id. Bits set on the flare
 * itself decide which element pages are present, while the values on the pages come from its
 * parameter blocks. `services` stands in for the preview and records the calls it gets.
 */
#include <gmock/gmock.h>

#include "desktop/controls.h"
#include "desktop/dialog.h"
#include "desktop/screen.h"
#include "host/core/controls/rollup_panel.h"
#include "tests/glintfx/flare/ui/flare_dialogs_fixture.h"

namespace glintfx {
namespace {

using desktop::WindowHandle;
using testing::ElementsAre;
using testing::IsEmpty;

using FlareRollups = FlareDialogs;

// The pages of the command panel by dialog id, in the order of the panel.
const int kElementPages[] = {140, 141, 142, 143, 138, 139, 102, 105,
                             106, 107, 132, 108, 109, 110, 137};

// Sets the flare's own values 0 through VolumeRadius, inclusive, one per page. A page whose bit
// came after VolumeRadius would stay closed until this bound is moved.
void OpenEveryPage(LensFlareObject& flare) {
  for (int bit = 0; bit <= Index(FlareRollup::VolumeRadius); ++bit) flare.SetValue(bit, 0, 1);
}

TEST_F(FlareRollups, EveryPageShowsAndWritesItsParameters) {
  OpenEveryPage(*flare);
  Edit(*flare);
  // Page 101 is walked apart from the list because it does not depend on the bits: it is there
  // even when none is set.
  WalkItems(test::FindDialog(101), "Lensflare Globals");
  for (int id : kElementPages) WalkItems(test::FindDialog(id), "page " + std::to_string(id));
  StopEditing(*flare);

  Ref<LensFlareObject> highlight = new HighLight;
  Edit(*highlight);
  // A HighLight has no node to pick, so "Selectable" stays disabled.
  EXPECT_FALSE(desktop::IsWindowEnabled(desktop::GetDlgItem(test::FindDialog(101), 1082)));
  WalkItems(test::FindDialog(101), "Lensflare Globals of a HighLight", {1082});
  WalkItems(test::FindDialog(130), "Channels");
}

TEST_F(FlareRollups, LookRightAndClipNothing) {
  OpenEveryPage(*flare);
  Ref<LensFlareObject> highlight = new HighLight;
  OpenEveryPage(*highlight);
  // A HighLight is edited here because it brings page 130 as well as the pages that a Lensflare
  // has.
  Edit(*highlight);
  for (int id : {101, 130}) {
    test::Screenshot(test::FindDialog(id), "flare_rollup_" + std::to_string(id));
    EXPECT_THAT(test::ClippedTexts(test::FindDialog(id)), IsEmpty()) << id;
  }
  for (int id : kElementPages) {
    test::Screenshot(test::FindDialog(id), "flare_rollup_" + std::to_string(id));
    EXPECT_THAT(test::ClippedTexts(test::FindDialog(id)), IsEmpty()) << id;
  }
}

TEST_F(FlareRollups, FollowTheMaskAndTheClass) {
  Edit(*flare);
  EXPECT_EQ(test::CountDialogs(101), 1);
  // With no bit set, only the globals page is built.
  EXPECT_EQ(test::CountDialogs(102), 0);
  EXPECT_TRUE(host::IsRollupPageOpen(test::FindDialog(101)));

  // Through the virtual array, as the Properties window's last page does.
  flare->SetValue(Index(FlareRollup::Glow), 0, 1);
  ASSERT_EQ(test::CountDialogs(102), 1);
  // A page added during editing arrives rolled up, unlike the globals page, which is open from the
  // start.
  EXPECT_FALSE(host::IsRollupPageOpen(test::FindDialog(102)));
  flare->SetValue(Index(FlareRollup::Glow), 0, 0);
  EXPECT_EQ(test::CountDialogs(102), 0);

  // Kept pages are pointed at the next flare; the channels go with the HighLight.
  Ref<LensFlareObject> highlight = new HighLight;
  highlight->SetValue(Index(FlareRollup::Glow), 0, 1);
  // Passing false keeps the pages in the panel, so the next Edit can take them over instead of
  // building new ones.
  StopEditing(*flare, false);
  Edit(*highlight);
  EXPECT_EQ(test::CountDialogs(130), 1);
  // Exactly one glow page means that the kept page was reused and no second one was added beside
  // it.
  EXPECT_EQ(test::CountDialogs(102), 1);
  // The flare is changed while the HighLight is being edited, so the page cannot have picked up
  // 4.5 yet.
  flare->SetValue(Index(FlareRollup::Glow), 0, 1);
  flare->GetParamBlock(FlareBlock::Glow)->SetValue(Index(GlowParam::Intensity), 0, 4.5f);
  StopEditing(*highlight, false);
  Edit(*flare);
  EXPECT_EQ(test::CountDialogs(130), 0);
  EXPECT_EQ(test::CountDialogs(101), 1);
  // Reading 4.5 shows that the kept page now points at this flare's block and has been refreshed
  // from it.
  EXPECT_EQ(test::TextOf(test::FindDialog(102), 1003), "4.5");

  StopEditing(*flare);
  EXPECT_EQ(test::CountDialogs(101), 0);
  EXPECT_EQ(test::CountDialogs(102), 0);
  EXPECT_THAT(core.CollectRightClickItems(), IsEmpty());
}

TEST_F(FlareRollups, TellTheRangesAndThePreview) {
  flare->SetValue(Index(FlareRollup::Attenuation), 0, 1);
  // The flag is set before editing starts; Edit has to carry it over into Ranges and into the
  // check box.
  flare->GetParamBlock(FlareBlock::Globals)->SetValue(Index(GlobalsParam::AttenuationOn), 0, 1);
  Edit(*flare);
  EXPECT_EQ(services->object, flare.get());
  const WindowHandle page = test::FindDialog(140);
  EXPECT_TRUE(flare->Ranges().useAttenuation);
  EXPECT_TRUE(desktop::IsDlgButtonChecked(page, 1062));
  test::Click(page, 1050);
  EXPECT_TRUE(flare->Ranges().showAttenuation);
  test::Click(page, 1062);
  EXPECT_FALSE(flare->Ranges().useAttenuation);

  // The preview follows the pages of the picture, and the switch follows the preview.
  test::Click(test::FindDialog(101), 1309);
  EXPECT_TRUE(services->open);
  test::Type(test::FindDialog(101), 1000, "2");
  // Exactly one redraw in total: the clicks made before the preview was open have added none.
  EXPECT_EQ(services->redraws, 1);
  // Only a time change is logged, as the whole log is compared.
  core.SetTime(320);
  EXPECT_THAT(services->log, ElementsAre("time 320"));
  // Closes the preview from outside the panel, so the button has to be released by a notification
  // and not by its own click.
  services->ShowPreview(*flare, false);
  EXPECT_FALSE(GetICustButton(desktop::GetDlgItem(test::FindDialog(101), 1309))->IsChecked());

  StopEditing(*flare);
  EXPECT_FALSE(flare->Ranges().useAttenuation);
  // Ending the session leaves the show flag as the user set it.
  EXPECT_TRUE(flare->Ranges().showAttenuation);
  EXPECT_EQ(services->object, nullptr);
}

// Built without the fixture, because the core has to be told at construction that it is a server.
TEST(FlareRollupsOnAServer, AreNotBuilt) {
  test::Ui ui;
  host::RollupPanel panel;
  Core core({.netServer = true});
  // A panel is supplied all the same, so the missing pages follow from the server setting and not
  // from having nowhere to put them.
  core.SetCommandPanel(&panel);
  core.AddModule("glintfx", Exports());
  Ref<LensFlareObject> flare = new Lensflare;
  flare->BeginEditParams(core, 0, nullptr);
  EXPECT_EQ(test::CountDialogs(101), 0);
  EXPECT_THAT(core.CollectRightClickItems(), IsEmpty());
  // Ending has to cope with a session in which no page was ever created.
  flare->EndEditParams(core, kEndEditRemoveUI, nullptr);
}

}  // namespace
}  // namespace glintfx
