// The mouse and the keyboard, and what a user does with them to each kind of control.
#include <QAbstractItemView>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTreeWidget>
#include <QtTest/QTest>

#include "desktop/application.h"
#include "tests/support/ui_qt.h"

namespace test {
namespace {

using desktop::GetDlgItem;
using desktop::Point;
using desktop::WindowHandle;
using desktop::WParam;
using desktop::qt::WidgetOf;

// Events enter Qt where a platform's would, so they are routed, blocked and paired as those are.
class Mouse {
 public:
  // Sends one event at a point of the window and lets it settle. The time stamp is made up: an
  // ordinary event comes two double-click intervals after the last one, so separate clicks cannot
  // pair, while a quick one comes a single millisecond later.
  void Send(QEvent::Type type, WindowHandle window, Point at, Qt::MouseButton button, WParam keys,
            bool quickly = false) {
    // Reveal may scroll or activate windows, which would disturb a drag under way, so while a
    // button is down the window is only looked up.
    const bool held = QGuiApplication::mouseButtons() != Qt::NoButton;
    const QWidget* widget = held ? WidgetOf(window) : Reveal(window);
    // Without a widget the pointer stays where the last event left it.
    if (widget) global_ = widget->mapToGlobal(QPoint(at.x, at.y));
    // While a button is down, the window that it went down in gets everything.
    if (!held || !target_) target_ = widget ? widget->window()->windowHandle() : nullptr;
    if (!target_) return;

    // Qt wants the buttons as they are after the event: a press adds its button, a release removes
    // it, and a move leaves those held as they were.
    Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    if (type != QEvent::MouseMove) buttons.setFlag(button, type == QEvent::MouseButtonPress);
    milliseconds_ += quickly ? 1 : 2 * QApplication::doubleClickInterval();
    qt_handleMouseEvent(target_, target_->mapFromGlobal(global_), global_, buttons, button, type,
                        Modifiers(keys), milliseconds_);
    Settle();
  }

 private:
  static Qt::KeyboardModifiers Modifiers(WParam keys) {
    return Qt::KeyboardModifiers()
        .setFlag(Qt::ShiftModifier, keys & desktop::keys::kShift)
        .setFlag(Qt::ControlModifier, keys & desktop::keys::kControl)
        .setFlag(Qt::AltModifier, keys & desktop::keys::kAlt);
  }

  // Turns null by itself when the window is destroyed, as when a click closes a dialog.
  QPointer<QWindow> target_;
  QPoint global_;
  // Runs on from test to test and never goes back, so the first press of a test cannot pair with
  // the last of another.
  int milliseconds_ = 0;
};

// One for all functions here, just as Qt keeps one state of the buttons for the whole application.
Mouse mouse;

Qt::MouseButton ToQt(Button button) {
  if (button == Button::Left) return Qt::LeftButton;
  return button == Button::Right ? Qt::RightButton : Qt::MiddleButton;
}

Qt::Key ToQt(Key key) {
  if (key == Key::Enter) return Qt::Key_Return;
  return key == Key::Escape ? Qt::Key_Escape : Qt::Key_F1;
}

// The middle of a rectangle of an inner widget, in the coordinates of the control around it.
Point CenterIn(const QWidget& control, const QWidget& inner, const QRect& rect) {
  const QPoint center = inner.mapTo(&control, rect.center());
  return {center.x(), center.y()};
}

// The scrolling has to settle before the item's place is read. The rectangle is then cut to the
// viewport, so that the middle of an overlong item can be hit: of a row 500 wide in a viewport of
// 200, the point is at x = 99, not 249.
Point ItemPoint(QAbstractItemView& view, const QModelIndex& index) {
  view.scrollTo(index);
  Settle();
  return CenterIn(view, *view.viewport(), view.visualRect(index) & view.viewport()->rect());
}

// Opens the list with a click and walks it by keys. Starting from Home makes the result
// independent of the current entry: index 2 is Home, Down, Down, Return. A disabled combo box
// opens no list, and then nothing is pressed.
void ChooseInCombo(WindowHandle window, QComboBox& combo, int index) {
  ClickAt(window, CenterOf(window));
  QAbstractItemView* view = combo.view();
  if (!view->isVisible()) return;
  QTest::keyClick(view, Qt::Key_Home);
  for (int step = 0; step < index; ++step) QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_Return);
  Settle();
}

// The failure does not end the test, so callers must still check for null.
QFileDialog* OpenFileDialog() {
  auto* dialog = FindTopLevel<QFileDialog>();
  if (!dialog) ADD_FAILURE() << "No file dialog is open";
  return dialog;
}

}  // namespace

void MoveMouse(WindowHandle window, Point at, WParam keys) {
  mouse.Send(QEvent::MouseMove, window, at, Qt::NoButton, keys);
}

// The pointer arrives before the button goes down, as with a real mouse, so the control has seen
// the move first.
void Press(WindowHandle window, Point at, Button button, WParam keys) {
  MoveMouse(window, at, keys);
  mouse.Send(QEvent::MouseButtonPress, window, at, ToQt(button), keys);
}

void Release(WindowHandle window, Point at, Button button, WParam keys) {
  MoveMouse(window, at, keys);
  mouse.Send(QEvent::MouseButtonRelease, window, at, ToQt(button), keys, true);
}

// A window that cannot be seen is reported once here, rather than again by each event. The release
// is sent directly, without the further move that Release makes.
void ClickAt(WindowHandle window, Point at, Button button, WParam keys) {
  if (!Reveal(window)) return;
  Press(window, at, button, keys);
  mouse.Send(QEvent::MouseButtonRelease, window, at, ToQt(button), keys, true);
}

void DoubleClickAt(WindowHandle window, Point at, Button button, WParam keys) {
  ClickAt(window, at, button, keys);
  // Follows the first press by two milliseconds and with no move between, so Qt itself takes it
  // for a double click.
  mouse.Send(QEvent::MouseButtonPress, window, at, ToQt(button), keys, true);
  mouse.Send(QEvent::MouseButtonRelease, window, at, ToQt(button), keys, true);
}

// Both windows are revealed before the press, because nothing is revealed while the button is
// down. The source comes last, so that its window is the active one.
void Drag(WindowHandle from, Point start, WindowHandle to, Point end, WParam keys) {
  QWidget* target = Reveal(to);
  const QWidget* source = Reveal(from);
  if (!source || !target) return;
  // The user would first move a window that hides the other.
  if (const QRect taken = source->window()->frameGeometry();
      target->window() != source->window() && target->window()->frameGeometry().intersects(taken)) {
    // A QRect's right edge is its last pixel, hence the 1: a source frame at x = 100 that is 300
    // wide ends at 399, and the target goes to 400.
    target->window()->move(taken.right() + 1, taken.top());
  }
  Press(from, start, Button::Left, keys);
  // The end is converted to the source's coordinates to find the halfway point. From (10, 10) to
  // (110, 50) the pointer stops at (60, 30), so the source sees a move of its own before the
  // target is reached.
  const Point last = desktop::ScreenToClient(from, desktop::ClientToScreen(to, end));
  MoveMouse(from, {(start.x + last.x) / 2, (start.y + last.y) / 2}, keys);
  MoveMouse(to, end, keys);
  Release(to, end, Button::Left, keys);
}

// Pending layout could still change the size, so it settles first.
Point CenterOf(WindowHandle window) {
  Settle();
  const desktop::Rect rect = desktop::GetClientRect(window);
  return {rect.Width() / 2, rect.Height() / 2};
}

// The key goes to the focused widget if that lies inside the window, such as the label editor in a
// tree, and otherwise to the window's own widget.
void PressKey(WindowHandle window, Key key) {
  QWidget* widget = Reveal(window);
  if (!widget) return;
  QWidget* focus = widget->window()->focusWidget();
  QTest::keyClick(focus && widget->isAncestorOf(focus) ? focus : widget, ToQt(key));
  Settle();
}

void Close(WindowHandle window) {
  if (QWidget* widget = Reveal(window)) widget->window()->close();
  Settle();
}

void Resize(WindowHandle window, int width, int height) {
  if (QWidget* widget = Reveal(window)) widget->resize(width, height);
  Settle();
}

void Click(WindowHandle dialog, int id) {
  const QWidget* widget = Reveal(dialog, id);
  if (!widget) return;
  // Only the mark and the text of a check box or radio button answer, not all of its row.
  const int width = std::min(widget->width(), widget->sizeHint().width());
  const bool marked = widget->inherits("QCheckBox") || widget->inherits("QRadioButton");
  // A check box in a row 300 wide whose mark and text need 80 is clicked at x = 40; another
  // control is clicked in its middle.
  ClickAt(GetDlgItem(dialog, id), {(marked ? width : widget->width()) / 2, widget->height() / 2});
}

// The old text is deleted by a key of its own, so that an empty text clears the edit too.
void TypeInto(QWidget& edit, std::string_view text) {
  edit.setFocus();
  QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&edit, Qt::Key_Delete);
  // In one event, so that no half-typed value takes effect.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                  QString::fromUtf8(text.data(), std::ssize(text)));
  QApplication::sendEvent(&edit, &press);
}

void Type(WindowHandle dialog, int editId, std::string_view text) {
  QWidget* edit = Reveal(dialog, editId);
  // A disabled edit keeps its text, and no key is sent to it.
  if (!edit || !edit->isEnabled()) return;
  Click(dialog, editId);
  TypeInto(*edit, text);
  PressKey(GetDlgItem(dialog, editId), Key::Enter);
}

// Reads without revealing, so no rollup opens and a hidden control is no failure. ToolTipOf does
// likewise.
std::string TextOf(WindowHandle dialog, int id) {
  return desktop::GetWindowText(GetDlgItem(dialog, id));
}

std::string ToolTipOf(WindowHandle dialog, int id) {
  const QWidget* widget = WidgetOf(GetDlgItem(dialog, id));
  return widget ? widget->toolTip().toStdString() : "";
}

void DragSpinner(WindowHandle dialog, int spinnerId, int steps, bool cancel) {
  if (!Reveal(dialog, spinnerId)) return;
  const WindowHandle spinner = GetDlgItem(dialog, spinnerId);
  // One pixel is one step, and y grows downwards: 5 steps up from y = 10 end at y = 5.
  const Point start = CenterOf(spinner), end{start.x, start.y - steps};
  Press(spinner, start);
  // A short way would count as a click, so it is reached from further out.
  constexpr int kFarEnough = 4;
  if (std::abs(steps) < kFarEnough) {
    // For 2 steps from y = 10 the pointer goes to 6 and back to 8; for -2 it goes to 14 and back
    // to 12.
    MoveMouse(spinner, {start.x, start.y + (steps < 0 ? kFarEnough : -kFarEnough)});
  }
  MoveMouse(spinner, end);
  // The right button is clicked while the left is still down. The left one is released in either
  // case, or later events would count as part of this drag.
  if (cancel) ClickAt(spinner, end, Button::Right);
  Release(spinner, end);
}

WindowHandle FindColorPicker() { return desktop::qt::WindowOf(FindTopLevel<QColorDialog>()); }

void PickColor(desktop::ColorRef color) {
  const QWidget* picker = WidgetOf(FindColorPicker());
  ASSERT_TRUE(picker) << "No colour picker is open";
  const QColor wanted(desktop::RedOf(color), desktop::GreenOf(color), desktop::BlueOf(color));
  for (QLineEdit* edit : picker->findChildren<QLineEdit*>()) {
    // The picker has other edits, such as those inside its spin boxes; the one for the colour's
    // name is known by its '#'. Red 255, green 128, blue 0 is typed as #ff8000.
    if (edit->text().startsWith('#')) TypeInto(*edit, wanted.name().toStdString());
  }
  Settle();
}

void PickColor(WindowHandle dialog, int swatchId, desktop::ColorRef color) {
  Click(dialog, swatchId);
  // A disabled swatch opens no picker, and looking for one would fail the test.
  if (!desktop::IsWindowEnabled(GetDlgItem(dialog, swatchId))) return;
  PickColor(color);
  if (desktop::IsWindow(FindColorPicker())) Close(FindColorPicker());
}

void Choose(WindowHandle dialog, int id, int index) {
  QWidget* widget = Reveal(dialog, id);
  if (!widget) return;
  const WindowHandle window = GetDlgItem(dialog, id);
  // With three entries, 0 to 2 are valid.
  ASSERT_TRUE(index >= 0 && index < desktop::GetCount(window)) << id << " has no entry " << index;
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return ChooseInCombo(window, *combo, index);
  if (auto* list = qobject_cast<QListWidget*>(widget)) {
    return ClickAt(window, ItemPoint(*list, list->model()->index(index, 0)));
  }
  // What is neither a combo box nor a list box is taken for a tab control, whose bar is a child
  // with coordinates of its own.
  const auto* bar = widget->findChild<QTabBar*>();
  ClickAt(window, CenterIn(*widget, *bar, bar->tabRect(index)));
}

Point TreeItemPoint(WindowHandle dialog, int id, const TreePath& path) {
  auto* tree = qobject_cast<QTreeWidget*>(Reveal(dialog, id));
  if (!tree) return {};
  QModelIndex index;
  for (const int row : path) {
    // Each row is looked up under the item found before it, beginning at the invisible root; the
    // first one missing ends the search.
    index = tree->model()->index(row, 0, index);
    if (index.isValid()) continue;
    ADD_FAILURE() << "The tree has no item " << testing::PrintToString(path);
    return {};
  }
  // Scrolling to the item is also what expands its parents.
  return ItemPoint(*tree, index);
}

void ClickTreeItem(WindowHandle dialog, int id, const TreePath& path) {
  ClickAt(GetDlgItem(dialog, id), TreeItemPoint(dialog, id, path));
}

void RenameTreeItem(WindowHandle dialog, int id, const TreePath& path, std::string_view text,
                    Key endWith) {
  const WindowHandle tree = GetDlgItem(dialog, id);
  DoubleClickAt(tree, TreeItemPoint(dialog, id, path));
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  // The editor is no control of its own, so its window is the tree. That is also why the key below
  // can be sent to the tree and still reach the editor.
  ASSERT_TRUE(edit && desktop::qt::WindowOf(edit) == tree) << "The label cannot be edited";
  TypeInto(*edit, text);
  PressKey(tree, endWith);
}

void DragTreeItem(WindowHandle dialog, int id, const TreePath& from, const TreePath& to) {
  // Expanding one item's parents may move the other.
  TreeItemPoint(dialog, id, to);
  const Point start = TreeItemPoint(dialog, id, from);
  const WindowHandle tree = GetDlgItem(dialog, id);
  Drag(tree, start, tree, TreeItemPoint(dialog, id, to));
}

void TypeFileName(std::string_view path) {
  // Typing would also open the list of completions, over the dialog's other controls.
  if (const QFileDialog* dialog = OpenFileDialog()) {
    dialog->findChild<QLineEdit*>("fileNameEdit")
        ->setText(QString::fromUtf8(path.data(), std::ssize(path)));
  }
  Settle();
}

void AcceptFile() {
  // QFileDialog's own accept is protected; through QDialog it can be called, and being virtual it
  // is still the one that runs.
  if (QDialog* dialog = OpenFileDialog()) dialog->accept();
}

void CancelFile() {
  if (QDialog* dialog = OpenFileDialog()) QTest::keyClick(dialog, Qt::Key_Escape);
}

std::string FileDialogTitle() {
  const QFileDialog* dialog = OpenFileDialog();
  return dialog ? dialog->windowTitle().toStdString() : "";
}

std::string FileDialogFolder() {
  const QFileDialog* dialog = OpenFileDialog();
  // When no dialog is open, the failure comes with an empty string, as for the title and the name.
  return dialog ? dialog->directory().absolutePath().toStdString() : "";
}

std::string FileDialogName() {
  const QFileDialog* dialog = OpenFileDialog();
  return dialog ? dialog->findChild<QLineEdit*>("fileNameEdit")->text().toStdString() : "";
}

}  // namespace test
