/*
 * Puts a message or question to the user and reduces the result to a BoxAnswer. A handler
 * installed through SetMessageBoxHandler is asked first and replaces everything else. Without one,
 * a modal QMessageBox opens if there is a display and the caller is on the application's thread;
 * otherwise the text goes to stderr and SafeAnswer decides.
 */
#include "desktop/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QThread>
#include <cstdio>
#include <utility>

#include "desktop/application.h"
#include "desktop/qt/convert.h"
#include "desktop/qt/modal.h"
#include "desktop/qt/peer.h"

namespace desktop {
namespace {

BoxHandler& Handler() {
  static BoxHandler handler;
  return handler;
}

QMessageBox::Icon ToQt(BoxIcon icon) {
  if (icon == BoxIcon::None) return QMessageBox::NoIcon;
  if (icon == BoxIcon::Error) return QMessageBox::Critical;
  return icon == BoxIcon::Warning ? QMessageBox::Warning : QMessageBox::Information;
}

QMessageBox::StandardButtons ToQt(BoxButtons buttons) {
  if (buttons == BoxButtons::Ok) return QMessageBox::Ok;
  const auto yesNo = QMessageBox::Yes | QMessageBox::No;
  return buttons == BoxButtons::YesNo ? yesNo : yesNo | QMessageBox::Cancel;
}

BoxAnswer Ask(const BoxRequest& request) {
  auto* box = new QMessageBox(ToQt(request.icon), qt::ToQt(request.title), qt::ToQt(request.text),
                              ToQt(request.buttons), qt::OwnerWidget(request.owner));
  const OwnedWindow window(qt::Attach(box, {.parent = qt::TopLevelOf(request.owner)}));
  // The text may quote a file's name, which must not be taken for markup.
  box->setTextFormat(Qt::PlainText);
  switch (qt::RunModal(*box)) {
    case QMessageBox::Yes:
      return BoxAnswer::Yes;
    case QMessageBox::No:
      return BoxAnswer::No;
    // Ok and Cancel have no case of their own, so the answer for them depends on which buttons
    // were offered.
    default:
      return SafeAnswer(request.buttons);
  }
}

}  // namespace

BoxAnswer MessageBox(WindowHandle owner, std::string_view text, std::string_view title,
                     BoxIcon icon, BoxButtons buttons) {
  // The copies end in a null character, which fprintf below needs and a string_view does not
  // promise.
  const BoxRequest request{owner, std::string(text), std::string(title), icon, buttons};
  if (Handler()) return Handler()(request);
  // Qt allows widgets only on the application's thread, so a worker falls through to stderr.
  if (HasDisplay() && QThread::currentThread() == qApp->thread()) return Ask(request);
  std::fprintf(stderr, "%s: %s\n", request.title.c_str(), request.text.c_str());
  return SafeAnswer(buttons);
}

BoxHandler SetMessageBoxHandler(BoxHandler handler) {
  // The caller gets the previous handler back and can reinstall it later.
  return std::exchange(Handler(), std::move(handler));
}

}  // namespace desktop
