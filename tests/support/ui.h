// Drives real controls, on a screen that is not shown, with real mouse and key events. Controls are
// named by dialog and id. Each action first opens the rollup around its control and scrolls it into
// view; a control that is missing or hidden fails the test, and a disabled one ignores the action.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/controls.h"
#include "desktop/dialog.h"
#include "desktop/picture.h"
#include "tests/support/message_boxes.h"

namespace test {

// Gives the test a display and an empty registry. Make it before whatever opens windows, so that it
// goes last. A modal dialog that no script expects fails the test and is cancelled.
class Ui {
 public:
  Ui();
  Ui(const Ui&) = delete;
  Ui& operator=(const Ui&) = delete;
  ~Ui();

  // What happens in the next modal dialog, once it is up; scripts queue. The script must close the
  // dialog, and one that never runs fails the test. For a file dialog it is given the extension,
  // and ends with AcceptFile or CancelFile.
  void OnNextDialog(std::function<void(desktop::WindowHandle dialog)> script);
  // The next file dialog is answered with this path.
  void ChooseNextFile(std::string path);
  // The entry with this text is clicked in the next popup menu.
  void ChooseInNextMenu(std::string text);

  MessageBoxes boxes;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

class UiTest : public testing::Test {
 protected:
  Ui ui;
};

// ---- Finding windows

// The newest dialog made from a template, or top-level window or rollup page with a title.
desktop::WindowHandle FindDialog(int templateId);
desktop::WindowHandle FindWindow(std::string_view title);
int CountDialogs(int templateId);

// ---- The mouse and the keyboard. Points are in the window's client coordinates and may lie
// outside it; `keys` are the modifier bits of desktop::keys.

enum class Button { Left, Right, Middle };

void MoveMouse(desktop::WindowHandle window, desktop::Point at, desktop::WParam keys = 0);
void Press(desktop::WindowHandle window, desktop::Point at, Button button = Button::Left,
           desktop::WParam keys = 0);
void Release(desktop::WindowHandle window, desktop::Point at, Button button = Button::Left,
             desktop::WParam keys = 0);
void ClickAt(desktop::WindowHandle window, desktop::Point at, Button button = Button::Left,
             desktop::WParam keys = 0);
void DoubleClickAt(desktop::WindowHandle window, desktop::Point at, Button button = Button::Left,
                   desktop::WParam keys = 0);
void Drag(desktop::WindowHandle from, desktop::Point start, desktop::WindowHandle to,
          desktop::Point end, desktop::WParam keys = 0);
desktop::Point CenterOf(desktop::WindowHandle window);

enum class Key { Enter, Escape, Help };
void PressKey(desktop::WindowHandle window, Key key);
// Clicks the close box of a top-level window.
void Close(desktop::WindowHandle window);
void Resize(desktop::WindowHandle window, int width, int height);

// ---- Controls

void Click(desktop::WindowHandle dialog, int id);
// Replaces the text of an edit box and presses Enter.
void Type(desktop::WindowHandle dialog, int editId, std::string_view text);
std::string TextOf(desktop::WindowHandle dialog, int id);
std::string ToolTipOf(desktop::WindowHandle dialog, int id);
// Drags a spinner upwards by so many steps (downwards if negative), or cancels that drag at its
// end.
void DragSpinner(desktop::WindowHandle dialog, int spinnerId, int steps, bool cancel = false);
// Clicks a swatch, types the colour into its picker and closes that.
void PickColor(desktop::WindowHandle dialog, int swatchId, desktop::ColorRef color);
// Types a colour into the picker that is open, and leaves it open.
void PickColor(desktop::ColorRef color);
// The open colour picker, or kNoWindow.
desktop::WindowHandle FindColorPicker();
// Chooses in a combo box, a list box or a tab control.
void Choose(desktop::WindowHandle dialog, int id, int index);

// A tree's item is named by its indices from the root: {1, 0} is the second root's first child.
using TreePath = std::vector<int>;
// Where the item is in the control, after its parents have been expanded.
desktop::Point TreeItemPoint(desktop::WindowHandle dialog, int id, const TreePath& path);
void ClickTreeItem(desktop::WindowHandle dialog, int id, const TreePath& path);
void RenameTreeItem(desktop::WindowHandle dialog, int id, const TreePath& path,
                    std::string_view text, Key endWith = Key::Enter);
void DragTreeItem(desktop::WindowHandle dialog, int id, const TreePath& from, const TreePath& to);

// ---- The file dialog that is open

void TypeFileName(std::string_view path);
void AcceptFile();
void CancelFile();
std::string FileDialogTitle();
std::string FileDialogFolder();
// What its name field holds.
std::string FileDialogName();

// ---- Looking

// Handles events until the condition holds; false after a long while.
bool WaitUntil(const std::function<bool()>& condition);
// The window as the user sees it.
desktop::Picture Grab(desktop::WindowHandle window);
// Writes the window as BUILD/screenshots/NAME.png. For a rollup page that is its opened section,
// for any other child its whole top-level window.
void Screenshot(desktop::WindowHandle window, const std::string& name);
// The texts in the window that do not fit where they stand; opens its rollups to look.
std::vector<std::string> ClippedTexts(desktop::WindowHandle window);
// Every text that the labels, buttons and groups in the window show.
std::vector<std::string> TextsOf(desktop::WindowHandle window);

}  // namespace test
