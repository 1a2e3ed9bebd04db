// Buttons of every kind, and the edit box.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QStylePainter>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "desktop/qt/control_widgets.h"
#include "desktop/qt/convert.h"
#include "desktop/qt/peer.h"

namespace desktop {
namespace {

// To the widget's own window, if that still exists.
LResult SendToSelf(const QWidget* widget, unsigned message) {
  const auto peer = qt::PeerOf(widget);
  return peer ? SendMessage(peer->handle, message) : 0;
}

// Without pictures the button takes the width that its row offers; SetPictures fixes it to the
// size of its picture. A press that moves far enough is offered to the button's own window
// procedure as a drag.
class ToolButton final : public QToolButton {
 public:
  ToolButton() { setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed); }

  void SetHighlight(std::optional<ColorRef> color) {
    highlight_ = color;
    update();
  }

  // "On" is the latched state, so the `in` pictures show while the button is checked. The size
  // comes from `out` alone; the other three should match it.
  void SetPictures(const ButtonPictures& pictures) {
    QIcon icon;
    const auto add = [&](const Picture& picture, QIcon::Mode mode, QIcon::State state) {
      icon.addPixmap(QPixmap::fromImage(qt::ToImage(picture)), mode, state);
    };
    add(pictures.out, QIcon::Normal, QIcon::Off);
    add(pictures.in, QIcon::Normal, QIcon::On);
    add(pictures.outDisabled, QIcon::Disabled, QIcon::Off);
    add(pictures.inDisabled, QIcon::Disabled, QIcon::On);
    setIcon(icon);
    setIconSize({pictures.out.Width(), pictures.out.Height()});
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  }

  QSize sizeHint() const override {
    // Three pixels on each side: a picture of 24 by 24 makes a button of 30 by 30. Without a
    // picture the button is 22 high and at least 20 wide.
    constexpr QSize kAroundPicture(6, 6);
    if (!icon().isNull()) return iconSize() + kAroundPicture;
    return {std::max(QToolButton::sizeHint().width(), qt::kControlHeight), qt::kControlHeight + 2};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The colour goes into this one paint's option, so the widget's own palette stays as it was
    // and an unchecked or disabled button looks ordinary.
    if (highlight_ && isChecked() && isEnabled()) {
      option.palette.setColor(QPalette::Button, qt::ToColor(*highlight_));
    }
    QStylePainter(this).drawComplexControl(QStyle::CC_ToolButton, option);
  }

  void mousePressEvent(QMouseEvent* event) override {
    pressedAt_ = event->position().toPoint();
    QToolButton::mousePressEvent(event);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    // Horizontal and vertical travel are added: 6 right and 5 down count as 11, enough for a start
    // distance of 10. While the drag is refused, each further move asks again; once it is taken,
    // the button comes up without a click.
    const int distance = (event->position().toPoint() - pressedAt_).manhattanLength();
    if (isDown() && distance >= QApplication::startDragDistance() &&
        SendToSelf(this, msg::kBeginDrag) != 0) {
      return setDown(false);
    }
    QToolButton::mouseMoveEvent(event);
  }

 private:
  std::optional<ColorRef> highlight_;
  QPoint pressedAt_;
};

// Which radio buttons exclude each other is the template's to say, and a click never unchecks one.
class RadioButton final : public QRadioButton {
 public:
  // Qt would otherwise make one group of all radio buttons with the same parent.
  RadioButton() { setAutoExclusive(false); }

 protected:
  void nextCheckState() override { setChecked(true); }
};

// QLineEdit's modified flag marks text that the user has changed and not yet confirmed. Typing
// sets it, while setText clears it, so text put in by the program is not reported.
class Edit final : public QLineEdit {
 public:
  Edit() { setFixedHeight(qt::kControlHeight); }

  // Room for a number of six digits.
  QSize sizeHint() const override { return {70, qt::kControlHeight}; }
  // Keeps a layout from squeezing the box below its preferred width.
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  // Enter goes on to the dialog's default button only when there is nothing to confirm.
  void keyPressEvent(QKeyEvent* event) override {
    // Qt tells the main key, Return, from the one on the number pad, Enter.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || !Confirm()) QLineEdit::keyPressEvent(event);
  }

  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    // A popup such as the context menu takes the focus just for a while, so the editing goes on.
    if (event->reason() != Qt::PopupFocusReason) Confirm();
  }

 private:
  bool Confirm() {
    if (!isModified()) return false;
    // Cleared before the message is sent: if its handler opens a box and the focus leaves, the
    // same text is not confirmed twice.
    setModified(false);
    SendToSelf(this, msg::kEditEntered);
    return true;
  }
};

QAbstractButton* NewButton(const Row& row) {
  if (row.kind == RowKind::Check) return new QCheckBox;
  if (row.kind == RowKind::Radio) return new RadioButton;
  if (row.kind == RowKind::ToolButton) return new ToolButton;
  auto* button = new QPushButton;
  // In a QDialog a push button is by default an automatic default button, which takes over Enter
  // when it gets the focus. With that off, the template's choice holds.
  button->setAutoDefault(false);
  button->setDefault(row.isDefault);
  return button;
}

}  // namespace

QWidget* qt::MakeButton(const Row& row) {
  QAbstractButton* button = NewButton(row);
  button->setText(ToQt(row.text));
  // Qt emits `clicked` for the user's clicks but not for setChecked, so SetChecked and
  // CheckRadioButton send no command.
  QObject::connect(button, &QAbstractButton::clicked, [button] { Command(button, kClicked); });
  return button;
}

QWidget* qt::MakeEdit() { return new Edit; }

void qt::Command(const QWidget* control, int code) {
  if (const auto peer = PeerOf(control)) SendCommand(peer->handle, code);
}

void qt::Notify(const QWidget* control, NotifyCode code, TreeItem item,
                std::optional<std::string> text) {
  const auto peer = PeerOf(control);
  if (!peer) return;
  // Lives on this stack frame, and the message carries its address: a receiver must copy what it
  // wants to keep. It goes to the control's parent, with the control's id as wParam.
  const Notification notification{peer->handle, GetDlgCtrlID(peer->handle), code, item,
                                  std::move(text)};
  SendMessage(GetParent(peer->handle), msg::kNotify, notification.id, ToParam(&notification));
}

void SetChecked(WindowHandle window, bool checked) {
  if (auto* button = qt::WidgetAs<QAbstractButton>(window)) button->setChecked(checked);
}

bool IsChecked(WindowHandle window) {
  const auto* button = qt::WidgetAs<QAbstractButton>(window);
  return button && button->isChecked();
}

// Both ends of the range are included, and ids without a radio button are skipped. With 10, 12 and
// 11 it checks 11 and clears 10 and 12; an `id` outside the range clears them all.
void CheckRadioButton(WindowHandle dialog, int first, int last, int id) {
  for (int each = first; each <= last; ++each) {
    auto* button = qt::WidgetAs<QRadioButton>(GetDlgItem(dialog, each));
    if (button) button->setChecked(each == id);
  }
}

void SetButtonPictures(WindowHandle window, const ButtonPictures& pictures) {
  if (auto* button = qt::WidgetAs<ToolButton>(window)) button->SetPictures(pictures);
}

// Must come before SetChecked, because Qt ignores setChecked on a button that is not checkable.
void SetButtonLatching(WindowHandle window, bool latching) {
  if (auto* button = qt::WidgetAs<ToolButton>(window)) button->setCheckable(latching);
}

void SetButtonHighlight(WindowHandle window, std::optional<ColorRef> color) {
  if (auto* button = qt::WidgetAs<ToolButton>(window)) button->SetHighlight(color);
}

}  // namespace desktop
