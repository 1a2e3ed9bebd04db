// The display, the scripts for modal dialogs, and finding and looking at windows.
#include "tests/support/ui.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>
#include <thread>

#include "desktop/application.h"
#include "host/sdk/controls.h"
#include "tests/support/environment.h"
#include "tests/support/paths.h"
#include "tests/support/ui_qt.h"

namespace test {
namespace {

using desktop::kNoWindow;
using desktop::WindowHandle;
using desktop::qt::WidgetOf;
using desktop::qt::WindowOf;

// The offscreen platform's own screen is too small for two windows side by side.
std::string OffscreenPlatform(const TempDir& folder) {
  WriteText(folder / "screen.json",
            R"({"screens": [{"name": "Test", "x": 0, "y": 0, "width": 2560, "height": 1440,
                             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  // The slash binds tighter than the plus, so TempDir joins the path before the prefix is added.
  return "offscreen:configfile=" + folder / "screen.json";
}

// That platform complains of every hint about a window that it has no use for.
void ReportUnlessHarmless(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (!text.startsWith("This plugin does not support"))
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// The windows of the given widgets, oldest first.
std::vector<WindowHandle> WindowsOf(const QWidgetList& widgets) {
  std::vector<WindowHandle> windows;
  for (const QWidget* widget : widgets) {
    // Keeps a widget only if its handle leads back to it, so no handle is listed twice.
    if (WidgetOf(WindowOf(widget)) == widget) windows.push_back(WindowOf(widget));
  }
  // The order of the handles stands for age; FindNewest relies on it when it takes the last one.
  std::ranges::sort(windows);
  return windows;
}

std::vector<WindowHandle> FindAll(const std::function<bool(WindowHandle)>& matches) {
  // Takes in hidden widgets as well, so a match need not be on the screen.
  std::vector<WindowHandle> windows = WindowsOf(QApplication::allWidgets());
  std::erase_if(windows, std::not_fn(matches));
  return windows;
}

WindowHandle FindNewest(const std::function<bool(WindowHandle)>& matches) {
  const std::vector<WindowHandle> windows = FindAll(matches);
  return windows.empty() ? kNoWindow : windows.back();
}

// A file dialog's extension, or else the dialog itself.
WindowHandle SubjectOf(const QDialog& dialog) {
  if (dialog.inherits("QFileDialog")) {
    for (const WindowHandle window : WindowsOf(dialog.findChildren<QWidget*>())) {
      if (desktop::GetTemplateId(window) != 0) return window;
    }
  }
  return WindowOf(&dialog);
}

// Acts for the user in modal dialogs and popup menus, which the test's own code is stuck behind.
class Scripts final : public QObject {
 public:
  // Both queues are used from the front, one entry for each dialog or menu that opens.
  std::deque<std::function<void(WindowHandle)>> dialogs;
  std::deque<std::string> menus;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal()) {
      // The Show event comes before the dialog's own event loop runs. A timer of zero defers the
      // script into that loop, and with the dialog as its context the call is dropped if the
      // dialog dies first.
      QTimer::singleShot(0, dialog, [this, dialog] { Run(*dialog); });
    } else if (auto* menu = qobject_cast<QMenu*>(watched); menu && !menus.empty()) {
      QTimer::singleShot(0, menu, [this, menu] { Run(*menu); });
    }
    // The event is only observed and still reaches the widget.
    return false;
  }

 private:
  void Run(QDialog& dialog) {
    const std::string title = dialog.windowTitle().toStdString();
    if (dialogs.empty()) {
      ADD_FAILURE() << "No script expects the dialog \"" << title << '"';
      // Hiding a modal dialog ends its loop, so the test goes on and fails instead of hanging.
      return dialog.hide();
    }
    // Taken off the queue before it runs, since the script may itself open a dialog, which must
    // get the next entry.
    const auto script = std::move(dialogs.front());
    dialogs.pop_front();
    // The script may destroy the dialog; the pointer then turns null and the check below is
    // skipped.
    const QPointer<QDialog> alive(&dialog);
    Settle();
    script(SubjectOf(dialog));
    if (alive && dialog.isVisible()) {
      ADD_FAILURE() << "The script left the dialog \"" << title << "\" open";
      dialog.hide();
    }
  }

  void Run(QMenu& menu) {
    const QString text = QString::fromStdString(menus.front());
    menus.pop_front();
    for (QAction* action : menu.actions()) {
      // The text must match exactly, including any ampersand that marks a shortcut key.
      if (action->text() != text || !action->isEnabled()) continue;
      // Return triggers the active action, so the menu closes as it would for a user.
      menu.setActiveAction(action);
      return QTest::keyClick(&menu, Qt::Key_Return);
    }
    ADD_FAILURE() << "The menu does not offer \"" << text.toStdString() << '"';
    menu.close();
  }
};

// The text of a widget and the room that it needs; nothing for one without a text.
std::optional<std::pair<QString, QSize>> TextAndNeed(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    // A zero in the size asks for nothing in that direction. A label that wraps is bound only by
    // the height it needs at its present width.
    if (!label->wordWrap()) return {{label->text(), label->sizeHint()}};
    return {{label->text(), {0, label->heightForWidth(label->width())}}};
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    return {{button->text(), {button->sizeHint().width(), 0}}};
  }
  if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
    return {{group->title(), {group->fontMetrics().horizontalAdvance(group->title()), 0}}};
  }
  if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
    return {{combo->currentText(), {combo->sizeHint().width(), 0}}};
  }
  return std::nullopt;
}

// Only sideways, since a column of rollups scrolls.
bool SticksOut(const QWidget& widget) {
  // Compares the widget with every ancestor up to its window. At x 90 with a width of 20 it ends
  // at 110, which sticks out of a parent 100 wide.
  for (const QWidget* around = &widget; !around->isWindow();) {
    around = around->parentWidget();
    const int left = widget.mapTo(around, QPoint()).x();
    if (left < 0 || left + widget.width() > around->width()) return true;
  }
  return false;
}

void OpenSectionsAround(WindowHandle window) {
  while (window != kNoWindow) {
    // Starts with the parent, so the window's own section is left as it is.
    window = desktop::GetParent(window);
    desktop::SetSectionOpen(window, true);
  }
  Settle();
}

}  // namespace

// The order of the members matters. The folder must exist before the variables that name it, and
// the variables must be set before the application reads them. Destruction runs backwards, so the
// application is gone before the environment is restored and the folder removed.
struct Ui::State {
  TempDir folder;
  ScopedVariable config{"XDG_CONFIG_HOME", folder.Path()};
  ScopedVariable runtime{"XDG_RUNTIME_DIR", folder.Path()};
  ScopedVariable platform{"QT_QPA_PLATFORM", OffscreenPlatform(folder)};
  desktop::Application application;
  Scripts scripts;
};

Ui::Ui() : state_(std::make_unique<State>()) {
  qInstallMessageHandler(ReportUnlessHarmless);
  // A filter on the application object sees the events of all widgets, so dialogs need no
  // registration.
  qApp->installEventFilter(&state_->scripts);
  host::InitCustomControls();
}

Ui::~Ui() {
  // Together with the failure for an unexpected dialog in Scripts::Run, this makes the scripts
  // match the dialogs one to one.
  EXPECT_TRUE(state_->scripts.dialogs.empty()) << "A scripted dialog never opened";
  EXPECT_TRUE(state_->scripts.menus.empty()) << "A scripted menu never opened";
}

void Ui::OnNextDialog(std::function<void(WindowHandle)> script) {
  state_->scripts.dialogs.push_back(std::move(script));
}

void Ui::ChooseNextFile(std::string path) {
  // The script runs after this function has returned, so it owns the path.
  OnNextDialog([path = std::move(path)](WindowHandle) {
    TypeFileName(path);
    AcceptFile();
  });
}

void Ui::ChooseInNextMenu(std::string text) { state_->scripts.menus.push_back(std::move(text)); }

void Settle() {
  // A change of layout climbs one level of widgets in each round.
  constexpr int kRounds = 4;
  for (int round = 0; round < kRounds; ++round) desktop::ProcessEvents();
}

QWidget* Reveal(WindowHandle window) {
  OpenSectionsAround(window);
  // Looked up only after the sections are open and events have been processed.
  QWidget* widget = WidgetOf(window);
  if (!widget || !widget->isVisible()) {
    ADD_FAILURE() << "The window with the id " << desktop::GetDlgCtrlID(window) << " is "
                  << (widget ? "hidden" : "gone");
    return nullptr;
  }
  // Goes on up to the window, so that each of several nested scroll areas is scrolled.
  for (QWidget* around = widget; !around->isWindow(); around = around->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(around->parentWidget())) {
      const QPoint center = widget->mapTo(area->widget(), widget->rect().center());
      // The margin of half the height and one more brings the whole widget into sight, not just
      // its center: for a height of 20 it is 11 each way.
      area->ensureVisible(center.x(), center.y(), 0, widget->height() / 2 + 1);
    }
  }
  widget->activateWindow();
  Settle();
  // Settle has processed events that may have destroyed the widget, so the handle is resolved
  // again.
  return WidgetOf(window);
}

QWidget* Reveal(WindowHandle dialog, int id) {
  if (const WindowHandle control = desktop::GetDlgItem(dialog, id); control != kNoWindow) {
    return Reveal(control);
  }
  ADD_FAILURE() << "Dialog " << desktop::GetTemplateId(dialog) << " has no control " << id;
  return nullptr;
}

WindowHandle FindDialog(int templateId) {
  return FindNewest(
      [=](WindowHandle window) { return desktop::GetTemplateId(window) == templateId; });
}

int CountDialogs(int templateId) {
  const auto matches = [=](WindowHandle window) {
    return desktop::GetTemplateId(window) == templateId;
  };
  return static_cast<int>(FindAll(matches).size());
}

WindowHandle FindWindow(std::string_view title) {
  return FindNewest([=](WindowHandle window) {
    // Only windows with the control id 0 count, so a button with an id and the same text is not
    // taken for the window.
    return desktop::GetDlgCtrlID(window) == 0 && desktop::GetWindowText(window) == title;
  });
}

bool WaitUntil(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  // Events are processed before each check, and the condition is checked before the deadline, so a
  // late success still counts.
  for (desktop::ProcessEvents(); !condition(); desktop::ProcessEvents()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

desktop::Picture Grab(WindowHandle window) {
  OpenSectionsAround(window);
  QWidget* widget = WidgetOf(window);
  return widget ? desktop::qt::ToPicture(widget->grab().toImage()) : desktop::Picture();
}

void Screenshot(WindowHandle window, const std::string& name) {
  OpenSectionsAround(window);
  const WindowHandle parent = desktop::GetParent(window);
  QWidget* widget = WidgetOf(window);
  ASSERT_TRUE(widget) << name;
  // A control directly inside an open section is pictured with that whole section, and anything
  // else with its top-level window.
  widget =
      !widget->isWindow() && desktop::IsSectionOpen(parent) ? WidgetOf(parent) : widget->window();
  const QDir folder(QString::fromStdString(BuildPath("screenshots")));
  folder.mkpath(".");
  EXPECT_TRUE(widget->grab().save(folder.filePath(QString::fromStdString(name) + ".png")));
}

std::vector<std::string> ClippedTexts(WindowHandle window) {
  // A missing or hidden window gives a line of its own, since an empty list would look as if no
  // text were clipped.
  if (!WidgetOf(window)) return {"(no window)"};
  // Texts in closed sections are not visible and would be passed over below, so the inner sections
  // are opened first.
  for (const WindowHandle inner : WindowsOf(WidgetOf(window)->findChildren<QWidget*>())) {
    desktop::SetSectionOpen(inner, true);
  }
  OpenSectionsAround(window);
  if (!desktop::IsWindowVisible(window)) return {"(hidden window)"};

  std::vector<std::string> clipped;
  for (const QWidget* widget : WidgetOf(window)->findChildren<QWidget*>()) {
    const auto found = TextAndNeed(*widget);
    if (!found || found->first.isEmpty() || !widget->isVisible()) continue;
    // expandedTo takes the larger of each dimension, so the size changes only if the need exceeds
    // it: 80 by 20 with a need of 95 by 0 becomes 95 by 20 and is reported.
    if (widget->size().expandedTo(found->second) != widget->size() || SticksOut(*widget)) {
      clipped.push_back(found->first.toStdString());
    }
  }
  return clipped;
}

std::vector<std::string> TextsOf(WindowHandle window) {
  std::vector<std::string> texts;
  if (!WidgetOf(window)) return texts;
  for (const QWidget* widget : WidgetOf(window)->findChildren<QWidget*>()) {
    // Unlike ClippedTexts, this opens no sections and includes the texts of hidden widgets.
    const auto found = TextAndNeed(*widget);
    if (found && !found->first.isEmpty()) texts.push_back(found->first.toStdString());
  }
  return texts;
}

}  // namespace test
