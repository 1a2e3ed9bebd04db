/*
 * Owns the life of Qt for the desktop: the constructor builds the QApplication with its event
 * router and repainter, and the destructor takes the windows down while Qt still exists. A
 * process-wide flag, raised last and lowered last, is what HasDisplay and ProcessEvents go by.
 * Without an Application, ProcessEvents therefore returns at once.
 */
#include "desktop/application.h"

#include <QApplication>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "desktop/mouse.h"
#include "desktop/qt/event_router.h"
#include "desktop/qt/peer.h"
#include "desktop/qt/repaint.h"
#include "desktop/qt/theme.h"

namespace desktop {
namespace {

std::atomic<bool> hasDisplay = false;

// Qt would print a page of advice and abort.
void ReportFailureToStart(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  std::fputs("backlot: the display cannot be opened\n", stderr);
  std::_Exit(1);
}

}  // namespace

struct Application::State {
  // Qt keeps pointers to its arguments.
  char name[8] = "backlot";
  char* arguments[2] = {name, nullptr};
  int argumentCount = 1;

  // Keeps a reference to argumentCount, so the arguments must be declared above it; the router and
  // repainter below are destroyed before it.
  QApplication application{argumentCount, arguments};
  qt::EventRouter router;
  qt::Repainter repainter;
};

bool Application::DisplayIsNamed() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

Application::Application() {
  // Stays in place just while QApplication starts; afterwards fatal messages go to the previous
  // handler again.
  const QtMessageHandler previous = qInstallMessageHandler(ReportFailureToStart);
  state_ = std::make_unique<State>();
  qInstallMessageHandler(previous);
  qt::ApplyTheme();
  state_->application.installEventFilter(&state_->router);
  hasDisplay = true;
}

Application::~Application() {
  for (const WindowHandle window : qt::AllWindows()) DestroyWindow(window);
  SetCursor(Cursor::Arrow);
  // Runs any pending deleteLater now, since no event loop need follow.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  hasDisplay = false;
}

void Application::Run() { QApplication::exec(); }

bool HasDisplay() { return hasDisplay; }

void ProcessEvents() {
  if (!hasDisplay) return;
  QCoreApplication::processEvents();
  qt::Repainter::Flush();
  // Delivers whatever the flush has posted.
  QCoreApplication::sendPostedEvents();
}

}  // namespace desktop
