/*
 * Tests the properties window of a flare, from its plain parameter pages to the star list and the
 * reflection tree. The fixture starts editing a flare and opens the window, after which tests act
 * on controls by id. They then compare three things that must agree: the texts in the list or
 * tree, the flare itself, and the parameter block that the page's map points at. The last of these
 * matters because adding, deleting, loading or choosing another element changes which block a page
 * has to show. Questions and errors are collected in `ui.boxes`, and preview and file requests in
 * `services`.
 */
#include <gmock/gmock.h>

#include "desktop/controls.h"
#include "desktop/dialog.h"
#include "desktop/screen.h"
#include "desktop/tree_view.h"
#include "desktop/window.h"
#include "host/sdk/controls.h"
#include "tests/glintfx/flare/ui/flare_dialogs_fixture.h"

namespace glintfx {
namespace {

using desktop::WindowHandle;
using testing::ElementsAre;
using testing::IsEmpty;

// Indices for Page and Map. On both pages, part 2 is the map of the single star or reflection that
// is chosen.
constexpr int kStarPage = 9, kReflectionPage = 10;

class PropertiesWindowTest : public FlareDialogs {
 protected:
  PropertiesWindowTest() {
    // Editing starts first, so the window opens on a flare.
    Edit(*flare);
    window = OpenProperties();
  }

  // Null stands both for a missing map and for a map without a block, so a test can ask in either
  // state.
  IParamArray* MapArray(int page, int part) {
    norvik::ParamMap* map = Editor().Properties().Map(page, part);
    return map ? map->getIPBlock() : nullptr;
  }
  std::vector<std::string> ListTexts(WindowHandle page, int id) {
    std::vector<std::string> texts;
    const WindowHandle list = desktop::GetDlgItem(page, id);
    for (int i = 0; i < desktop::GetCount(list); ++i) texts.push_back(desktop::GetString(list, i));
    return texts;
  }
  // Looks the control up on each call, so no handle is kept while the page changes.
  desktop::TreeView Tree() {
    return desktop::TreeView(desktop::GetDlgItem(Page(kReflectionPage), 1499));
  }
  // Without an argument it lists the groups; with a group as parent it lists that group's
  // reflections.
  std::vector<std::string> TreeTexts(desktop::TreeItem parent = desktop::kNoItem) {
    std::vector<std::string> texts;
    for (desktop::TreeItem item : Tree().Children(parent)) texts.push_back(Tree().Text(item));
    return texts;
  }
  float Position(int set, int index) {
    return flare->ReadReflection(set, index, 0).Float(ReflectionParam::Position);
  }

  WindowHandle window;
};

TEST_F(PropertiesWindowTest, EveryPageShowsAndWritesItsParameters) {
  ASSERT_NE(window, desktop::kNoWindow);
  // The window carries parameters of its own outside the twelve pages.
  WalkItems(window, "the window");
  for (int i = 0; i < 12; ++i) {
    const WindowHandle page = Page(i);
    // The reflection's map shows once a reflection is chosen.
    if (i == kReflectionPage) test::ClickTreeItem(page, 1499, {0, 0});
    WalkItems(page, "page " + std::to_string(i));
  }
}

TEST_F(PropertiesWindowTest, LooksRightAndClipsNothing) {
  for (int i = 0; i < 12; ++i) {
    const WindowHandle page = Page(i);
    // Choosing a reflection brings up that page's fuller state, which is the one to check for
    // clipped texts.
    if (i == kReflectionPage) test::ClickTreeItem(page, 1499, {0, 1});
    test::Screenshot(page, "flare_properties_" + std::to_string(i));
    EXPECT_THAT(test::ClippedTexts(page), IsEmpty()) << i;
  }
  EXPECT_EQ(test::ToolTipOf(window, 1060), "Loads a Lensflare-Setting");
  EXPECT_EQ(test::ToolTipOf(window, 1061), "Saves a Lensflare-Setting");
}

TEST_F(PropertiesWindowTest, OpensOnceAndFollowsTheEditedFlare) {
  // The fixture has opened the window already. Neither this call nor the button on the command
  // panel may open a second one.
  OpenProperties();
  test::Click(test::FindDialog(101), 1311);
  EXPECT_EQ(test::CountDialogs(145), 1);

  Ref<LensFlareObject> other = new HighLight;
  other->GetParamBlock(FlareBlock::Globals)->SetValue(Index(GlobalsParam::MasterIntensity), 0, 3.f);
  // The window stays open between the two sessions and has to move from one flare to the other.
  StopEditing(*flare, false);
  Edit(*other);
  EXPECT_EQ(Editor().Properties().Object(), other.get());
  // Shows the new flare's master intensity of 3, so the controls were refreshed and not merely
  // pointed elsewhere.
  EXPECT_EQ(test::TextOf(Page(0), 1633), "3");
  EXPECT_EQ(MapArray(kStarPage, 2), other->GetStarBlock(FlareBlock::Star, 0));

  // Without a flare every control is off, and a deleted one is never shown.
  StopEditing(*other);
  EXPECT_FALSE(desktop::IsWindowEnabled(desktop::GetDlgItem(window, 1060)));
  EXPECT_FALSE(desktop::IsWindowEnabled(desktop::GetDlgItem(Page(0), 1633)));
  EXPECT_FALSE(desktop::IsWindowEnabled(desktop::GetDlgItem(Page(kStarPage), 1472)));
  // Drops the last reference, which deletes the flare while the window is still open.
  other = nullptr;
  EXPECT_EQ(Editor().Properties().Object(), nullptr);
  // The map lets go of its block too, so nothing on the page refers to the deleted flare.
  EXPECT_EQ(MapArray(0, 0), nullptr);

  // Closing keeps what was changed, and the next selection opens the window again.
  Edit(*flare);
  test::Type(Page(0), 1633, "2.5");
  test::Click(window, desktop::kIdOk);
  EXPECT_EQ(test::CountDialogs(145), 0);
  // The typed value went straight into the flare; closing neither reverts nor delays it.
  EXPECT_EQ(flare->Read(FlareBlock::Globals, 0).Float(GlobalsParam::MasterIntensity), 2.5f);
  window = OpenProperties();
  EXPECT_EQ(test::CountDialogs(145), 1);
  EXPECT_TRUE(desktop::IsWindowEnabled(desktop::GetDlgItem(Page(0), 1633)));
}

TEST_F(PropertiesWindowTest, OpensWholeOnTheScreenBesideAnOwnerInItsCorner) {
  // The fixture's window has to go first, as an open one would be reused and not placed again.
  test::Click(window, desktop::kIdOk);
  const desktop::OwnedWindow owner(desktop::CreateDialogParam(
      {3, "Owner", {desktop::rows::Label("Owner")}}, desktop::kNoWindow, {}));
  // The tests' screen is 2560 by 1440.
  desktop::MoveWindow(owner.Get(), {2400, 1340, 2550, 1430});
  Editor().OpenProperties(flare.get(), owner.Get());
  // The pages that make it large come after it is first placed.
  const desktop::Rect place = desktop::GetWindowRect(test::FindDialog(145));
  // Tests a tiny rectangle around a point, 2 pixels wide and 1 high. Probing just inside two
  // opposite corners is enough, since window and screen are both rectangles.
  const auto onScreen = [](int x, int y) { return desktop::IsOnScreen({x - 1, y, x + 1, y + 1}); };
  EXPECT_TRUE(onScreen(place.left + 1, place.top + 1));
  EXPECT_TRUE(onScreen(place.right - 2, place.bottom - 2));
}

TEST_F(PropertiesWindowTest, ShowsAndUsesTheRanges) {
  const WindowHandle page = Page(0);
  test::Click(page, 1626);
  test::Click(page, 1660);
  test::Click(page, 1659);
  EXPECT_TRUE(flare->Ranges().showAttenuation);
  EXPECT_TRUE(flare->Ranges().showRadius);
  EXPECT_TRUE(flare->Ranges().useRadius);
  // Using the radius is also a parameter of the flare, so it has to arrive there as well as in
  // Ranges.
  EXPECT_EQ(flare->Read(FlareBlock::Globals, 0).Bool(GlobalsParam::RadiusOn), true);
  StopEditing(*flare);
  EXPECT_FALSE(desktop::IsWindowEnabled(desktop::GetDlgItem(page, 1626)));
  EXPECT_FALSE(desktop::IsWindowEnabled(desktop::GetDlgItem(page, 1660)));
}

TEST_F(PropertiesWindowTest, LoadsAndSavesThroughTheSettingsFiles) {
  // Replaces the reading of a file by a change to the list: 8 stars less 1 plus 2 makes the 9
  // expected below. Removing star 0 also takes away the block that the page was showing.
  services->load = [](LensFlareObject& loaded) {
    loaded.RemoveStar(0);
    return loaded.AddStar() && loaded.AddStar();
  };
  test::Click(window, 1060);
  const WindowHandle page = Page(kStarPage);
  EXPECT_EQ(ListTexts(page, 1472).size(), 9u);
  // After a load the map has to follow to the block that is now first.
  EXPECT_EQ(MapArray(kStarPage, 2), flare->GetStarBlock(FlareBlock::Star, 0));
  EXPECT_EQ(Editor().Properties().Map(kStarPage, 2)->getIPBlock(),
            flare->GetStarBlock(FlareBlock::Star, 0));
  test::Click(window, 1061);
  // Each button makes one request, in the order of the clicks.
  EXPECT_THAT(services->log, ElementsAre("load", "save"));
  EXPECT_TRUE(desktop::IsWindowEnabled(desktop::GetDlgItem(window, 1060)));
}

TEST_F(PropertiesWindowTest, EditsTheListOfStars) {
  const WindowHandle page = Page(kStarPage);
  EXPECT_THAT(ListTexts(page, 1472), ElementsAre("Star 01", "Star 02", "Star 03", "Star 04",
                                                 "Star 05", "Star 06", "Star 07", "Star 08"));
  test::Choose(page, 1472, 2);
  EXPECT_EQ(MapArray(kStarPage, 2), flare->GetStarBlock(FlareBlock::Star, 2));

  // A copy keeps the name of its source; a new star is named from the count.
  test::Click(page, 1312);
  // Nine stars exist by now, so the new one becomes "Star 10" at index 9 and is selected.
  test::Click(page, 1311);
  EXPECT_EQ(ListTexts(page, 1472).back(), "Star 10");
  EXPECT_EQ(ListTexts(page, 1472)[8], "Star 03");
  EXPECT_EQ(desktop::GetCurSel(desktop::GetDlgItem(page, 1472)), 9);
  EXPECT_EQ(flare->NumStars(), 10);

  // The map leaves a star before it goes.
  const IParamArray* last = MapArray(kStarPage, 2);
  test::Click(page, 1313);
  EXPECT_EQ(flare->NumStars(), 9);
  EXPECT_NE(MapArray(kStarPage, 2), last);
  // With the last star gone, the selection falls back to the new last one, index 8.
  EXPECT_EQ(MapArray(kStarPage, 2), flare->GetStarBlock(FlareBlock::Star, 8));
  test::Choose(page, 1472, 0);
  test::Click(page, 1313);
  EXPECT_EQ(ListTexts(page, 1472).front(), "Star 02");
  // Deleting the first star keeps the selection at index 0, where the next star has moved up.
  EXPECT_EQ(MapArray(kStarPage, 2), flare->GetStarBlock(FlareBlock::Star, 0));

  // One star always stays.
  for (int i = 0; i < 10; ++i) test::Click(page, 1313);
  EXPECT_EQ(flare->NumStars(), 1);
  EXPECT_THAT(ListTexts(page, 1472), ElementsAre("Star 03"));
  EXPECT_EQ(MapArray(kStarPage, 2), flare->GetStarBlock(FlareBlock::Star, 0));
}

TEST_F(PropertiesWindowTest, ShowsAGroupOrAReflection) {
  const WindowHandle page = Page(kReflectionPage);
  EXPECT_THAT(TreeTexts(), ElementsAre("Refl. Set 01"));
  EXPECT_EQ(TreeTexts(Tree().Children(desktop::kNoItem)[0]).size(), 16u);
  // The group is selected at the start, so the page shows the group's switch 1561 and hides 1560,
  // the one for a single reflection.
  EXPECT_EQ(test::TextOf(page, 1662), "Group on");
  EXPECT_TRUE(desktop::IsDlgButtonChecked(page, 1561));
  EXPECT_FALSE(desktop::IsWindowVisible(desktop::GetDlgItem(page, 1560)));
  EXPECT_FALSE(desktop::IsWindowEnabled(desktop::GetDlgItem(page, 1533)));

  test::Click(page, 1561);
  // The switch of a group acts on all of its reflections at once.
  EXPECT_FALSE(flare->AnySetReflectionOn(0, 0));

  // Makes the fake preview count as open, so that marking has somewhere to go.
  services->open = true;
  test::Click(page, 1562);
  // Marking is switched on, but a group is selected and there is no single reflection to mark.
  EXPECT_EQ(services->marked, -1);
  test::ClickTreeItem(page, 1499, {0, 3});
  EXPECT_EQ(test::TextOf(page, 1662), "Reflection on");
  EXPECT_TRUE(desktop::IsWindowVisible(desktop::GetDlgItem(page, 1560)));
  EXPECT_FALSE(desktop::IsWindowVisible(desktop::GetDlgItem(page, 1561)));
  EXPECT_EQ(MapArray(kReflectionPage, 2), flare->GetReflectionBlock(FlareBlock::Reflection, 0, 3));
  // The mark follows the selection without another click on the button.
  EXPECT_EQ(services->marked, 3);
  test::Click(page, 1562);
  EXPECT_EQ(services->marked, -1);
}

TEST_F(PropertiesWindowTest, EditsTheTreeOfGroups) {
  const WindowHandle page = Page(kReflectionPage);
  test::Click(page, 1571);
  EXPECT_THAT(TreeTexts(), ElementsAre("Refl. Set 01", "Refl. Set 02"));
  // Adds to the group just created, which shows that a new group becomes the selected one.
  test::Click(page, 1061);
  test::Click(page, 1061);
  EXPECT_EQ(flare->NumReflectionsInSet(1), 2);
  EXPECT_THAT(TreeTexts(Tree().Children(desktop::kNoItem)[1]),
              ElementsAre("Reflection 01", "Reflection 02"));

  test::ClickTreeItem(page, 1499, {1, 0});
  // Copies the chosen reflection. Unlike a copied star, the copy is named from the count and
  // becomes "Reflection 03".
  test::Click(page, 1062);
  EXPECT_THAT(TreeTexts(Tree().Children(desktop::kNoItem)[1]),
              ElementsAre("Reflection 01", "Reflection 02", "Reflection 03"));

  // The map leaves a reflection before it goes.
  test::ClickTreeItem(page, 1499, {1, 2});
  test::Click(page, 1063);
  EXPECT_EQ(flare->NumReflectionsInSet(1), 2);
  // Nothing takes the place of the deleted reflection: the map is left without a block and its
  // controls are off.
  EXPECT_EQ(MapArray(kReflectionPage, 2), nullptr);
  EXPECT_FALSE(desktop::IsWindowEnabled(desktop::GetDlgItem(page, 1533)));

  test::RenameTreeItem(page, 1499, {1}, "Far");
  test::RenameTreeItem(page, 1499, {1, 1}, "Ghost");
  // Escape drops the edit, so the old name has to survive in the flare.
  test::RenameTreeItem(page, 1499, {1, 0}, "Other", test::Key::Escape);
  EXPECT_EQ(flare->GetReflectionSetName(1), "Far");
  EXPECT_EQ(flare->GetReflectionName(1, 1), "Ghost");
  EXPECT_EQ(flare->GetReflectionName(1, 0), "Reflection 01");
  EXPECT_THAT(TreeTexts(), ElementsAre("Refl. Set 01", "Far"));

  // A group goes only when the user says yes.
  test::ClickTreeItem(page, 1499, {1});
  // No answer is prepared for this first request, and the group stays. Only the second click,
  // answered with Yes, deletes it.
  test::Click(page, 1063);
  ui.boxes.AnswerNext(desktop::BoxAnswer::Yes);
  test::Click(page, 1063);
  EXPECT_THAT(ui.boxes.Take(),
              ElementsAre("Request: Do you really want to delete the whole Group ?",
                          "Request: Do you really want to delete the whole Group ?"));
  // Two requests but only one group less: the first click deleted nothing.
  EXPECT_EQ(flare->NumReflectionSets(), 1);
  EXPECT_THAT(TreeTexts(), ElementsAre("Refl. Set 01"));
}

TEST_F(PropertiesWindowTest, CopiesAReflectionThatIsDroppedOnAnotherGroup) {
  const WindowHandle page = Page(kReflectionPage);
  test::Click(page, 1571);
  // A drop within the same group changes nothing, so the group keeps its 16 reflections.
  test::DragTreeItem(page, 1499, {0, 1}, {0, 4});
  EXPECT_EQ(flare->NumReflectionsInSet(0), 16);
  test::DragTreeItem(page, 1499, {0, 1}, {1});
  ASSERT_EQ(flare->NumReflectionsInSet(1), 1);
  // The name follows the numbering of the target group, while the parameters, such as the
  // position, come from the source.
  EXPECT_EQ(flare->GetReflectionName(1, 0), "Reflection 01");
  EXPECT_EQ(Position(1, 0), Position(0, 1));
  EXPECT_EQ(flare->NumReflectionsInSet(0), 16);
  EXPECT_EQ(TreeTexts(Tree().Children(desktop::kNoItem)[1]).size(), 1u);
  // The drag has to give the mouse capture back, or later clicks would go on to the tree.
  EXPECT_EQ(desktop::GetCapture(), desktop::kNoWindow);
}

TEST_F(PropertiesWindowTest, LeavesTheTreeAsItWasAfterAFailure) {
  const WindowHandle page = Page(kReflectionPage);
  test::Click(page, 1571);
  // The group goes behind the tree's back, so that copying it fails.
  flare->RemoveReflectionSet(1);
  test::Click(page, 1062);
  EXPECT_THAT(ui.boxes.Take(), ElementsAre("Error: Could not copy Group !"));
  // The failed copy adds no item, and the outdated second entry stays, although the flare has one
  // group.
  EXPECT_THAT(TreeTexts(), ElementsAre("Refl. Set 01", "Refl. Set 02"));
  EXPECT_EQ(flare->NumReflectionSets(), 1);
}

TEST_F(PropertiesWindowTest, CreatesAutoReflectionsBetweenTheFirstTwo) {
  const WindowHandle page = Page(kReflectionPage);
  // Read before the dialog runs, as these two positions are the bounds for the new reflections.
  const float a = Position(0, 0), b = Position(0, 1);
  ui.OnNextDialog([](WindowHandle dialog) {
    EXPECT_EQ(test::TextOf(dialog, 1564), "20");
    EXPECT_EQ(test::TextOf(dialog, 1572), "1.35425");
    EXPECT_TRUE(desktop::IsWindowEnabled(desktop::GetDlgItem(dialog, 1568)));
    // Turning this box off disables 1568: the ends of the spread then come from the first two
    // reflections and not from the fields.
    test::Click(dialog, 1561);
    EXPECT_FALSE(desktop::IsWindowEnabled(desktop::GetDlgItem(dialog, 1568)));
    test::Type(dialog, 1564, "4");
    test::Click(dialog, desktop::kIdOk);
  });
  test::Click(page, 1311);
  // The 16 existing reflections plus the 4 asked for; the new ones are appended at indices 16 to
  // 19.
  ASSERT_EQ(flare->NumReflectionsInSet(0), 20);
  for (int i = 16; i < 20; ++i) {
    // The bounds are exclusive, and either of the first two reflections may be the farther one.
    EXPECT_GT(Position(0, i), std::min(a, b)) << i;
    EXPECT_LT(Position(0, i), std::max(a, b)) << i;
  }
  EXPECT_EQ(TreeTexts(Tree().Children(desktop::kNoItem)[0]).size(), 20u);

  // One reflection is spread over a new group, without a seed.
  test::ClickTreeItem(page, 1499, {0, 2});
  ui.OnNextDialog([](WindowHandle dialog) {
    // A single reflection gives no pair to spread between, so that choice is disabled along with
    // the seed.
    EXPECT_FALSE(desktop::IsWindowEnabled(desktop::GetDlgItem(dialog, 1561)));
    EXPECT_FALSE(desktop::IsWindowEnabled(desktop::GetDlgItem(dialog, 1572)));
    test::Type(dialog, 1564, "3");
    test::Type(dialog, 1568, "0");
    test::Type(dialog, 1570, "1");
    test::Click(dialog, desktop::kIdOk);
  });
  test::Click(page, 1311);
  ASSERT_EQ(flare->NumReflectionsInSet(1), 3);
  EXPECT_EQ(Position(1, 0), 0);
  // Three reflections from 0 to 1 lie (1 - 0) / (3 - 1) = 0.5 apart. All three values are exact in
  // a float, so they are compared without a tolerance.
  EXPECT_EQ(Position(1, 1), 0.5f);
  EXPECT_EQ(Position(1, 2), 1);
  EXPECT_EQ(TreeTexts().size(), 2u);

  // Cancelling changes nothing; an empty group cannot be filled.
  ui.OnNextDialog([](WindowHandle dialog) { test::Click(dialog, desktop::kIdCancel); });
  test::Click(page, 1311);
  EXPECT_EQ(flare->NumReflectionSets(), 2);
  // Adds a third group and selects it while it is still empty. No dialog is prepared, since the
  // click that follows only brings up a message.
  test::Click(page, 1571);
  test::Click(page, 1311);
  EXPECT_THAT(ui.boxes.Take(),
              ElementsAre("Information: You have to move two Reflections to the Group"));
}

// Uses the base fixture, because PropertiesWindowTest would open the window before the only group
// could be removed.
TEST_F(FlareDialogs, AsksForASelectionBeforeCreatingAutoReflections) {
  // Without any group the tree is empty, so the page opens with nothing selected.
  flare->RemoveReflectionSet(0);
  Edit(*flare);
  OpenProperties();
  test::Click(Page(kReflectionPage), 1311);
  EXPECT_THAT(ui.boxes.Take(),
              ElementsAre("Information: You have to select a Reflection or Group"));
  // Nor is there a reflection to show.
  EXPECT_FALSE(desktop::IsWindowEnabled(desktop::GetDlgItem(Page(kReflectionPage), 1533)));
}

}  // namespace
}  // namespace glintfx
