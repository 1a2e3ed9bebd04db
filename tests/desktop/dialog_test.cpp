/*
 * Drives dialogs, trees, file dialogs, menus and message boxes with simulated input and checks
 * what their procedures hear and what state is left. The main fixture passes every message of its
 * dialog through one lambda, which records commands and notifications before it calls the test's
 * own procedure, so that procedure finds the current message at the end of the record. Modal calls
 * return only once they are answered, so a test that shows one queues its script beforehand. The
 * tree fixture builds on the same record and fills a small two-level tree.
 */
#include <gmock/gmock.h>

#include <utility>

#include "desktop/common_dialogs.h"
#include "desktop/drawing.h"
#include "desktop/mouse.h"
#include "desktop/tree_view.h"
#include "tests/support/paths.h"
#include "tests/support/ui.h"

namespace desktop {
namespace {

using namespace rows;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Dialogs : public test::UiTest {
 protected:
  // Also runs when a test never opened a dialog or has already destroyed it, so DestroyWindow may
  // get kNoWindow or a dead handle. The record is still alive here, should destruction send
  // messages.
  ~Dialogs() override { DestroyWindow(dialog); }

  void Open(std::vector<Row> layout, WindowProc more = {}) {
    // The member is assigned when CreateDialogParam returns. A procedure that runs during creation
    // still sees kNoWindow there and must use its window argument.
    dialog = CreateDialogParam(
        {1, "Test", std::move(layout)}, kNoWindow,
        [this, more](WindowHandle window, unsigned message, WParam wParam, LParam lParam) {
          if (message == msg::kCommand) commands.emplace_back(LowWord(wParam), HighWord(wParam));
          // Stored by value, so a test can read the notification long after the message that
          // carried the pointer.
          if (message == msg::kNotify) notes.push_back(*PointerOf<const Notification>(lParam));
          return more ? more(window, message, wParam, lParam) : 0;
        });
  }
  WindowHandle Item(int id) const { return GetDlgItem(dialog, id); }

  WindowHandle dialog = kNoWindow;
  std::vector<std::pair<int, int>> commands;
  std::vector<Notification> notes;
};

// Ends the dialog with ten times the command's id, so the result tells the buttons apart: 10 is OK
// and 20 is Cancel. That leaves 0 for a dialog that went without EndDialog.
LResult EndAtButton(WindowHandle dialog, unsigned message, WParam wParam, LParam) {
  if (message == msg::kCommand) EndDialog(dialog, 10 * LowWord(wParam));
  return 0;
}

TEST_F(Dialogs, ButtonsReportTheUsersClicksAndNotTheProgramsChanges) {
  Open({Check("On", 10), Group("Group", {Button("Go", 11), Button("Off", 12).Disabled()})});
  // Set by the program, the box sends no command. The user's click then clears it, which is why it
  // ends unchecked. Button 12 is disabled and stays silent.
  CheckDlgButton(dialog, 10, true);
  for (const int id : {10, 11, 12}) test::Click(dialog, id);
  EXPECT_THAT(commands, ElementsAre(Pair(10, kClicked), Pair(11, kClicked)));
  EXPECT_FALSE(IsDlgButtonChecked(dialog, 10));
}

TEST_F(Dialogs, ARunOfRadioButtonsIsExclusiveBeforeTheDialogHearsOfTheClick) {
  const auto checked = [this] {
    std::string marks;
    for (const int id : {10, 11, 12, 13}) marks += IsDlgButtonChecked(dialog, id) ? 'x' : '-';
    return marks;
  };
  std::string heard;
  // The label splits the buttons into two runs, A with B and C with D, while Line keeps its
  // buttons in one run.
  Open({Radio("A", 10), Radio("B", 11), Label("Apart"), Line({Radio("C", 12), Radio("D", 13)})},
       [&](WindowHandle, unsigned message, WParam, LParam) {
         // Reads the marks while the command is being delivered, so a run that was updated only
         // afterwards would show up here.
         if (message == msg::kCommand) heard = checked();
         return 0;
       });
  // The marks go from "x---" to "x-x-", as 12 is in the other run, then to "-xx-" when 11 takes
  // over from 10. Clicking 11 again must not clear it.
  for (const int id : {10, 12, 11, 11}) test::Click(dialog, id);
  EXPECT_EQ(heard, "-xx-");
  // No button has the id 99, so the whole range is cleared, across both runs.
  CheckRadioButton(dialog, 10, 13, 99);
  EXPECT_EQ(checked(), "----");
}

TEST_F(Dialogs, CombosAndListsBehaveAlike) {
  Open({Combo("Kind:", 10), List(11)});
  for (const int id : {10, 11}) {
    for (const char* text : {"a", "b", "c"}) AddString(Item(id), text);
    EXPECT_EQ(GetCurSel(Item(id)), -1);
    SetCurSel(Item(id), 0);
    test::Choose(dialog, id, 2);
    // The choice at index 2 is "c". Deleting the first entry moves it to index 1, and the
    // selection has to move with it.
    DeleteString(Item(id), 0);
    EXPECT_EQ(GetString(Item(id), GetCurSel(Item(id))), "c");
    // Two entries are left, so index 2 is out of range and clears the selection.
    SetCurSel(Item(id), 2);
    EXPECT_EQ(GetCurSel(Item(id)), -1);
    ResetContent(Item(id));
    EXPECT_EQ(GetCount(Item(id)), 0);
  }
  // One command for each control, from the user's choice. Selecting, deleting and clearing by the
  // program are not reported.
  EXPECT_THAT(commands, ElementsAre(Pair(10, kSelectionChanged), Pair(11, kSelectionChanged)));
}

TEST_F(Dialogs, AModalDialogAnswersWhatEndedIt) {
  // Enter counts as OK, and Escape and closing count as Cancel. DestroyWindow bypasses EndDialog,
  // so the answer is 0.
  const std::pair<std::function<void(WindowHandle)>, LResult> ways[] = {
      {[](WindowHandle modal) { test::Click(modal, kIdOk); }, 10},
      {[](WindowHandle modal) { test::PressKey(modal, test::Key::Enter); }, 10},
      {[](WindowHandle modal) { test::PressKey(modal, test::Key::Escape); }, 20},
      {test::Close, 20},
      {DestroyWindow, 0},
  };
  const DialogTemplate layout{2, "Modal", {Edit(9), OkCancel()}};
  for (const auto& [script, answer] : ways) {
    ui.OnNextDialog(script);
    EXPECT_EQ(DialogBoxParam(layout, kNoWindow, EndAtButton), answer);
    EXPECT_EQ(test::FindDialog(2), kNoWindow);
  }
  // One that ends at its start is never shown.
  const auto refuse = [](WindowHandle modal, unsigned, WParam, LParam param) {
    // The 7 given to DialogBoxParam arrives as an lParam. No script is queued, so the dialog has
    // to end before it waits for a user.
    if (param) EndDialog(modal, param);
    return 0;
  };
  EXPECT_EQ(DialogBoxParam(layout, kNoWindow, refuse, 7), 7);
}

TEST_F(Dialogs, AClickMayOpenAModalDialogAndThenDestroyItsOwn) {
  WindowHandle owned = kNoWindow;
  Open({Button("Go", 10)}, [&](WindowHandle window, unsigned message, WParam, LParam) {
    if (message != msg::kCommand) return 0;
    // Owned by the button and not by the dialog itself, so the destruction below has to reach it
    // through the control.
    owned = CreateDialogParam({3, "Owned", {Label("Text")}}, Item(10), {});
    // Runs a second message loop inside the click's handler. The script queued below cancels it,
    // hence 20.
    EXPECT_EQ(DialogBoxParam({2, "Modal", {OkCancel()}}, window, EndAtButton), 20);
    // The dialog goes while the click on its own button is still being delivered.
    DestroyWindow(window);
    return 1;
  });
  ui.OnNextDialog([](WindowHandle modal) { test::Click(modal, kIdCancel); });
  test::Click(dialog, 10);
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_FALSE(IsWindow(owned));
}

TEST_F(Dialogs, TabsHoldTheLargestPageAndHelpClimbsOutOfIt) {
  WindowHandle helpFor = kNoWindow;
  Open({Tabs(10)}, [&](WindowHandle, unsigned message, WParam, LParam lParam) {
    if (message == msg::kHelp) helpFor = PointerOf<const HelpInfo>(lParam)->window;
    return 0;
  });
  AddString(Item(10), "Small");
  AddString(Item(10), "Large && Wide");
  // Both pages give their control the id 20, so a look-up by id has to name the page as well.
  const WindowHandle small = CreateChildDialog({2, "", {Check("On", 20)}}, Item(10), {});
  const WindowHandle large = CreateChildDialog({3, "", {Canvas(20, 400, 300)}}, Item(10), {});
  ShowWindow(small);
  test::Click(small, 20);
  EXPECT_FALSE(IsWindowVisible(large));
  // The small page holds just a check box, yet it gets the room that the canvas of 400 on the
  // hidden page needs.
  EXPECT_GT(GetClientRect(small).Width(), 400);

  test::PressKey(dialog, test::Key::Help);
  // The page has no procedure of its own. The outer dialog hears the request, and it still names
  // the control inside the page.
  EXPECT_EQ(helpFor, GetDlgItem(small, 20));

  test::Choose(dialog, 10, 1);
  // Adding the tabs and showing a page sent no notification. The assertion also guards the index
  // below.
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].code, NotifyCode::TabChanged);
  EXPECT_EQ(GetCurSel(notes[0].from), 1);
}

TEST_F(Dialogs, WhatADialogDrawsAroundAControlFollowsTheLayout) {
  constexpr ColorRef kRed = Rgb(255, 0, 0);
  Open({Label("Above", 10), Group("Group", {Field("Name:", Edit(11))})},
       [](WindowHandle window, unsigned message, WParam, LParam) {
         // Asks for the place at each message, so the mark follows the control when the layout
         // moves it.
         const Rect edit = GetDlgItemRect(window, 11);
         if (message == msg::kPaint)
           DeviceContext(window).SetPixelV(edit.left - 1, edit.top - 1, kRed);
         return 0;
       });
  const Picture before = test::Grab(dialog);
  const Rect old = GetDlgItemRect(dialog, 11);
  EXPECT_EQ(before.ColorAt(old.left - 1, old.top - 1), kRed);

  // Hiding the label gives its row back, so the group below moves up. The mark has to appear at
  // the new place and be gone from the old one.
  ShowWindow(Item(10), false);
  const Picture after = test::Grab(dialog);
  const Rect moved = GetDlgItemRect(dialog, 11);
  EXPECT_LT(moved.top, old.top);
  EXPECT_EQ(after.ColorAt(moved.left - 1, moved.top - 1), kRed);
  EXPECT_NE(after.ColorAt(old.left - 1, old.top - 1), kRed);
}

TEST_F(Dialogs, ALabelWithoutRoomIsFoundClipped) {
  Open({Label("Short", 10), List(11)});
  EXPECT_THAT(test::ClippedTexts(dialog), IsEmpty());
  // Lets the layout give the label less room than its text needs. Sixty letters then do not fit
  // into a dialog 200 wide.
  SetMinimumSize(Item(10), {50, 10});
  SetDlgItemText(dialog, 10, std::string(60, 'm'));
  test::Resize(dialog, 200, 200);
  EXPECT_THAT(test::ClippedTexts(dialog), ElementsAre(std::string(60, 'm')));
}

class Trees : public Dialogs {
 protected:
  // The values tell the place of an item: the roots are 0 and 100, and their leaves are 1, 2, 101
  // and 102. The path {1, 1} is thus the item 102. The tree member is set after Open, so a
  // procedure may use it from then on.
  void Fill(WindowProc more = {}) {
    Open({Tree(10)}, std::move(more));
    tree = TreeView(Item(10));
    for (int set = 0; set < 2; ++set) {
      const TreeItem root = tree.Insert(kNoItem, "Set", 100 * set);
      for (int i = 1; i <= 2; ++i) tree.Insert(root, "Leaf", 100 * set + i);
    }
  }

  TreeView tree;
};

TEST_F(Trees, ReportSelectionsAndForgetDeletedItems) {
  Fill();
  test::ClickTreeItem(dialog, 10, {1, 1});
  ASSERT_EQ(notes.size(), 1u);
  const TreeItem leaf = notes[0].item;
  EXPECT_EQ(tree.Value(leaf), 102);

  const TreeItem root = tree.Children(kNoItem)[1];
  // Deletes the selected leaf with its sibling. The stale handle then reads as an empty text, and
  // the selection is empty rather than moved to the root.
  tree.DeleteChildren(root);
  EXPECT_EQ(tree.Selection(), kNoItem);
  EXPECT_EQ(tree.Text(leaf), "");
  tree.Select(root);
  // The count of two shows that the deletion was silent and that Select does notify, unlike
  // SetCurSel on a combo or list.
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[1].item, root);
}

TEST_F(Trees, LeaveRenamingToTheDialog) {
  Fill();
  tree.SetEditLimit(5);
  // The limit of 5 cuts the typed name to "Apert". The tree reports it and keeps "Leaf", since
  // this dialog does not apply the new text.
  test::RenameTreeItem(dialog, 10, {0, 0}, "Aperture");
  EXPECT_EQ(notes.back().code, NotifyCode::TreeEndEdit);
  EXPECT_EQ(notes.back().text, "Apert");
  EXPECT_EQ(tree.Text(notes.back().item), "Leaf");

  test::RenameTreeItem(dialog, 10, {1}, "Other", test::Key::Escape);
  EXPECT_EQ(notes.back().code, NotifyCode::TreeEndEdit);
  // No text at all marks a cancelled edit, which an empty name could not.
  EXPECT_EQ(notes.back().text, std::nullopt);
  // Enter and Escape ended the edit and did not reach the dialog as OK or Cancel.
  EXPECT_THAT(commands, IsEmpty());
}

TEST_F(Trees, HandADragToTheDialogWithTheCapture) {
  LParam from = -1, to = -1;
  std::optional<DragImage> image;
  Fill([&](WindowHandle window, unsigned message, WParam, LParam lParam) {
    if (message == msg::kNotify && notes.back().code == NotifyCode::TreeBeginDrag) {
      from = tree.Value(notes.back().item);
      // The image lives as long as the drag, so it also tells the release that ends a drag from
      // other releases.
      image.emplace(tree.CreateDragImage(notes.back().item), Point{});
      // The mouse is over the tree, so without the capture the release would not come to the
      // dialog.
      SetCapture(window);
    } else if (message == msg::kLeftUp && image) {
      // The message gives a point in the dialog and HitTest wants one in the tree, so the point
      // goes through screen coordinates.
      const Point at = ScreenToClient(tree.Window(), ClientToScreen(window, PointOf(lParam)));
      to = tree.Value(tree.HitTest(at));
      EXPECT_EQ(GetCursor(), Cursor::Picture);
      image.reset();
      ReleaseCapture();
    }
    return 0;
  });
  test::DragTreeItem(dialog, 10, {0, 1}, {1, 0});
  EXPECT_EQ(from, 2);
  EXPECT_EQ(to, 101);
  // The dragged item is selected, and the one it was dropped on is not.
  EXPECT_EQ(tree.Value(tree.Selection()), 2);
}

TEST_F(Trees, KnowWhichRowsAreInView) {
  Fill();
  TreeItem last = kNoItem;
  for (int i = 0; i < 40; ++i) last = tree.Insert(kNoItem, "More", i);
  test::Grab(dialog);
  const TreeItem first = tree.FirstVisible();
  EXPECT_EQ(tree.Above(first), kNoItem);
  // Selecting the row just below the view scrolls by exactly one row, so the row above the new
  // first one is the old first one.
  tree.Select(tree.Below(tree.LastVisible()));
  EXPECT_EQ(tree.Above(tree.FirstVisible()), first);
  tree.Select(last);
  EXPECT_EQ(tree.LastVisible(), last);
}

using FileDialogs = test::UiTest;

TEST_F(FileDialogs, AHookFollowsTheNameAndItsOwnControls) {
  const test::TempDir folder;
  const DialogTemplate extension{
      7, "", {Canvas(10, 160, 120), Group("Sections", {Check("Globals", 11), Check("Glow", 12)})}};
  std::vector<std::string> heard;
  const auto hook = [&](WindowHandle, unsigned message, WParam wParam, LParam lParam) {
    if (message == msg::kFileNameChanged) heard.push_back(*PointerOf<const std::string>(lParam));
    // Writes the whole wParam, so "12" also requires that the notification code in its high word
    // is zero.
    if (message == msg::kCommand) heard.push_back(std::to_string(wParam));
    if (message == msg::kDestroy) heard.push_back("destroyed");
    return 0;
  };
  ui.OnNextDialog([](WindowHandle page) {
    test::TypeFileName("a.gwf");
    test::Click(page, 12);
    test::Screenshot(page, "desktop_file_dialog");
    // The page is a child of the file dialog, so Enter goes to its parent to accept the file.
    test::PressKey(GetParent(page), test::Key::Enter);
  });
  EXPECT_EQ(GetOpenFileName({.title = "Load",
                             .filters = {{"Flares (*.gwf)", "*.gwf"}, {"All Files (*.*)", "*.*"}},
                             .folder = folder.Path() + '\\',
                             .extension = &extension,
                             .hook = hook}),
            folder / "a.gwf");
  EXPECT_THAT(heard, ElementsAre(folder / "a.gwf", "12", "destroyed"));
}

TEST_F(FileDialogs, SavingAsksAboutTheNameWithItsExtension) {
  const test::TempDir folder;
  test::WriteText(folder / "old.grd", "precious");
  const FileDialogOptions options{
      .title = "Save", .folder = folder.Path(), .defaultExtension = "grd"};

  ui.OnNextDialog([](WindowHandle) {
    test::TypeFileName("old");
    // The typed "old" becomes old.grd before the check for an existing file. Without a prepared
    // answer the file is not replaced and the dialog stays open, so the script has to cancel it.
    test::AcceptFile();
    test::CancelFile();
  });
  EXPECT_EQ(GetSaveFileName(options), std::nullopt);
  EXPECT_THAT(ui.boxes.Take(), ElementsAre("Save: old.grd already exists. Replace it?"));

  ui.boxes.AnswerNext(BoxAnswer::Yes);
  ui.ChooseNextFile("old");
  EXPECT_EQ(GetSaveFileName(options), folder / "old.grd");
  // A name that brings its own extension keeps it.
  ui.ChooseNextFile("new.txt");
  EXPECT_EQ(GetSaveFileName(options), folder / "new.txt");
}

using Popups = test::UiTest;

TEST_F(Popups, AMenuAnswersTheIdAndAClosedBoxTheSafeButton) {
  ui.ChooseInNextMenu("Properties...");
  EXPECT_EQ(TrackPopupMenu({{"Delete", 1}, {}, {"Properties...", 2}}, {50, 50}), 2);

  // Without a handler the box is a real dialog, which the script can send a key to.
  SetMessageBoxHandler({});
  ui.OnNextDialog([](WindowHandle box) { test::PressKey(box, test::Key::Escape); });
  EXPECT_EQ(MessageBox(kNoWindow, "Save?", "Scene", BoxIcon::Warning, BoxButtons::YesNoCancel),
            BoxAnswer::Cancel);
}

}  // namespace
}  // namespace desktop
