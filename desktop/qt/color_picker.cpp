/*
 * Shows a modeless colour dialog that reports each change as it happens, and reports once more as
 * final when the user settles on a colour. The dialog's signals pass through a shared State to the
 * current target's callbacks. That State is held by the dialog's closures too, so it outlives the
 * ColorPicker if they do. Closing by the user runs Finish, then DestroyWindow, whose kDestroy
 * message ends in State::Closed.
 */
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "desktop/application.h"
#include "desktop/common_dialogs.h"
#include "desktop/qt/convert.h"
#include "desktop/qt/peer.h"

namespace desktop {
namespace {

// Its changes take effect at once, so it has nothing to confirm and only a "Close" button.
class PickerDialog final : public QColorDialog {
 public:
  PickerDialog(QWidget* owner, std::function<void(bool final)> changed)
      : QColorDialog(owner), changed_(std::move(changed)) {
    setOptions(DontUseNativeDialog | NoButtons);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    layout()->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A held mouse button means that the user is still dragging through colours, so the final
    // report waits for the release. A change without one, such as a typed value, is final at once.
    connect(this, &QColorDialog::currentColorChanged, this, [this] {
      unfinished_ = true;
      changed_(false);
      if (QApplication::mouseButtons() == Qt::NoButton) Finish();
    });
    // Mouse releases go to the parts inside the dialog, so each is watched.
    for (QWidget* part : findChildren<QWidget*>()) part->installEventFilter(this);
  }

  void Finish() {
    // The exchange lets a run of changes end in one final report, however many releases follow.
    if (std::exchange(unfinished_, false)) changed_(true);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Later, since the release itself may choose a colour.
    if (event->type() == QEvent::MouseButtonRelease)
      QTimer::singleShot(0, this, [this] { Finish(); });
    return QColorDialog::eventFilter(watched, event);
  }

 private:
  std::function<void(bool final)> changed_;
  bool unfinished_ = false;
};

}  // namespace

// Callbacks are copied before they are called, since they may retarget or delete the picker.
struct ColorPicker::State {
  PickerDialog* Dialog() const { return qt::WidgetAs<PickerDialog>(window); }

  void Changed(bool final) const {
    if (const auto changed = target.changed; changed && Dialog()) {
      changed(qt::FromQt(Dialog()->currentColor()), final);
    }
  }

  void Closed() {
    // Both fields are reset before the callback runs, so it finds the picker closed and may open
    // another.
    window = kNoWindow;
    if (const auto closed = std::exchange(target, {}).closed) closed();
  }

  Target target;
  WindowHandle window = kNoWindow;
};

ColorPicker::ColorPicker(WindowHandle owner, Target target) : state_(std::make_shared<State>()) {
  if (!HasDisplay()) return;
  auto* dialog = new PickerDialog(qt::OwnerWidget(owner),
                                  [state = state_](bool final) { state->Changed(final); });
  const auto proc = [state = state_](WindowHandle, unsigned message, WParam, LParam) {
    if (message == msg::kDestroy) state->Closed();
    return 0;
  };
  state_->window = qt::Attach(dialog, {proc, qt::TopLevelOf(owner)});
  QObject::connect(dialog, &QDialog::finished, [dialog, window = state_->window] {
    // Comes first because destroying the window empties the target, and an unfinished colour would
    // go unreported.
    dialog->Finish();
    DestroyWindow(window);
  });
  Retarget(std::move(target));
}

ColorPicker::~ColorPicker() {
  // With the target emptied first, destroying the window calls no callback of the owner's.
  state_->target = {};
  DestroyWindow(state_->window);
}

bool ColorPicker::IsOpen() const { return IsWindow(state_->window); }

void ColorPicker::Retarget(Target target) {
  SetWindowText(state_->window, target.title);
  SetColor(target.color);
  // Moved last, since the title and colour are read from it above.
  state_->target = std::move(target);
  ShowWindow(state_->window);
}

void ColorPicker::SetColor(ColorRef color) {
  PickerDialog* dialog = state_->Dialog();
  // Setting the colour that it shows would lose the hue of a grey.
  if (!dialog || qt::FromQt(dialog->currentColor()) == color) return;
  // Keeps a colour set by the program from being reported as the user's change.
  const QSignalBlocker quiet(dialog);
  dialog->setCurrentColor(qt::ToColor(color));
}

}  // namespace desktop
