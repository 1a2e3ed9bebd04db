/*
 * Builds dialogs from templates and runs them as modal, modeless or child windows. Each kind goes
 * through Build, which attaches the widget and its rows, and then Start, which installs the
 * procedure and sends kInitDialog. A modal dialog differs by its `answer` pointer: EndDialog
 * writes through it and hides the widget, and DialogBoxParam returns the value. Since a procedure
 * may destroy its dialog while it starts, handles are looked up again afterwards.
 */
#include "desktop/dialog.h"

#include <QDialog>
#include <QGridLayout>
#include <utility>

#include "desktop/application.h"
#include "desktop/qt/convert.h"
#include "desktop/qt/dialog_layout.h"
#include "desktop/qt/modal.h"
#include "desktop/qt/peer.h"

namespace desktop {
namespace {

constexpr int kWindowMargin = 10;
constexpr int kWindowRowGap = 7;
constexpr int kPageMargin = 6;

class Dialog final : public QDialog {
 public:
  using QDialog::QDialog;

  // Escape and the close box only ask: it is for the procedure to end the dialog.
  void reject() override {
    const auto peer = qt::PeerOf(this);
    if (peer) SendMessage(peer->handle, msg::kCommand, MakeWParam(kIdCancel, kClicked));
  }

  // Where a modal dialog's answer goes; null for a modeless one.
  std::optional<LResult>* answer = nullptr;
};

// The procedure is installed last, so that msg::kInitDialog is the first that it hears.
WindowHandle Build(QWidget* widget, const DialogTemplate& layout, WindowHandle parent, int margin) {
  widget->setWindowTitle(qt::ToQt(layout.title));
  const WindowHandle dialog = qt::Attach(widget, {.parent = parent},
                                         {.painting = qt::Painting::Self, .templateId = layout.id});
  qt::BuildRows(dialog, layout.rows, margin);
  return dialog;
}

// Runs on both sides of kInitDialog: first so that the procedure finds the controls laid out, then
// again for what it has changed. A window that is already visible keeps its size, and one that is
// gone is skipped.
void Settle(WindowHandle dialog) {
  QWidget* widget = qt::WidgetOf(dialog);
  if (!widget) return;
  if (!widget->isVisible()) widget->adjustSize();
  qt::SettleLayout(*widget);
}

void Start(WindowHandle dialog, WindowProc proc, LParam param) {
  Settle(dialog);
  SetWindowProc(dialog, std::move(proc));
  SendMessage(dialog, msg::kInitDialog, 0, param);
  Settle(dialog);
}

WindowHandle BuildTopLevel(const DialogTemplate& layout, WindowHandle owner) {
  auto* widget = new Dialog(qt::OwnerWidget(owner));
  const WindowHandle dialog = Build(widget, layout, qt::TopLevelOf(owner), kWindowMargin);
  static_cast<QGridLayout*>(widget->layout())->setVerticalSpacing(kWindowRowGap);
  // With no row that can use more height, the window is held at the size its layout asks for and
  // cannot be resized.
  if (!qt::GrowsDown(layout.rows)) widget->layout()->setSizeConstraint(QLayout::SetFixedSize);
  return dialog;
}

}  // namespace

LResult DialogBoxParam(const DialogTemplate& layout, WindowHandle owner, WindowProc proc,
                       LParam param) {
  if (!HasDisplay()) return 0;
  // Declared before `dialog`, so it is destroyed after it; the widget points here.
  std::optional<LResult> answer;
  const OwnedWindow dialog(BuildTopLevel(layout, owner));
  qt::WidgetAs<Dialog>(dialog.Get())->answer = &answer;
  Start(dialog.Get(), std::move(proc), param);
  // If the procedure ended the dialog during kInitDialog, the answer is already there and the
  // dialog is not shown.
  if (auto* widget = qt::WidgetAs<Dialog>(dialog.Get()); widget && !answer) {
    CenterWindow(dialog.Get(), owner);
    qt::RunModal(*widget);
  }
  return answer.value_or(0);
}

// Does nothing for a modeless dialog, which has no `answer`. The widget is hidden, not destroyed,
// because DialogBoxParam still holds it; a second call before that returns replaces the result.
void EndDialog(WindowHandle dialog, LResult result) {
  auto* widget = qt::WidgetAs<Dialog>(dialog);
  if (!widget || !widget->answer) return;
  *widget->answer = result;
  widget->hide();
}

WindowHandle CreateDialogParam(const DialogTemplate& layout, WindowHandle owner, WindowProc proc,
                               LParam param) {
  if (!HasDisplay()) return kNoWindow;
  const WindowHandle dialog = BuildTopLevel(layout, owner);
  Start(dialog, std::move(proc), param);
  ShowWindow(dialog);
  return IsWindow(dialog) ? dialog : kNoWindow;
}

WindowHandle CreateChildDialog(const DialogTemplate& layout, WindowHandle parent, WindowProc proc,
                               LParam param) {
  const auto holder = qt::PeerOf(parent);
  // A parent without a grid to hold children yields kNoWindow.
  auto* room = holder ? qobject_cast<QGridLayout*>(holder->room) : nullptr;
  if (!room) return kNoWindow;
  auto* widget = new QWidget(room->parentWidget());
  widget->hide();
  const WindowHandle dialog = Build(widget, layout, parent, kPageMargin);
  // Every child shares cell (0, 0), so the pages of a tab control lie on top of each other.
  room->addWidget(widget, 0, 0);

  // Only a tab control's room is part of a larger layout. Its pages keep their size while hidden.
  const bool isTabPage = room != room->parentWidget()->layout();
  QSizePolicy policy = widget->sizePolicy();
  // Hidden pages still count in the layout, so the cell fits the largest page and changing tabs
  // does not resize the dialog.
  policy.setRetainSizeWhenHidden(isTabPage);
  widget->setSizePolicy(policy);

  Start(dialog, std::move(proc), param);
  // A tab page is left hidden here, or pages made one after another would all show at once.
  if (!isTabPage) ShowWindow(dialog);
  return IsWindow(dialog) ? dialog : kNoWindow;
}

int GetTemplateId(WindowHandle dialog) {
  const auto peer = qt::PeerOf(dialog);
  return peer ? peer->templateId : 0;
}

Rect GetDlgItemRect(WindowHandle dialog, int id) {
  const QWidget* page = qt::WidgetOf(dialog);
  const QWidget* control = qt::WidgetOf(GetDlgItem(dialog, id));
  // isVisibleTo asks whether the control would show if the dialog did, so this also works before
  // the dialog is shown. A hidden or absent control gives an empty rectangle; otherwise the
  // position is relative to the dialog.
  if (!page || !control || !control->isVisibleTo(page)) return {};
  return qt::FromQt(QRect(control->mapTo(page, QPoint()), control->size()));
}

}  // namespace desktop
