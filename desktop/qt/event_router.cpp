/*
 * Looks at Qt's events before the widgets do and passes on what matters as window messages.
 * eventFilter sends mouse and key events straight to their own handlers, while resizing, showing,
 * closing and the like end in RouteToWindow if the widget has a peer. Returning true swallows an
 * event, and false lets Qt carry on with it. Between events, escapeDown is kept here for
 * IsEscapeDown.
 */
#include "desktop/qt/event_router.h"

#include <QKeyEvent>
#include <QWidget>
#include <atomic>

#include "desktop/mouse.h"
#include "desktop/qt/peer.h"
#include "desktop/qt/repaint.h"
#include "desktop/system.h"

namespace desktop {
namespace {

// Atomic, so that a thread other than the one that handles events may ask for it.
std::atomic<bool> escapeDown = false;

// Offers the request to the window and then to its parents until one answers with something other
// than 0. `info` is filled before the climb, so a parent still learns where the request began.
void AskForHelp(WindowHandle window) {
  const HelpInfo info{window};
  while (window != kNoWindow && SendMessage(window, msg::kHelp, 0, ToParam(&info)) == 0) {
    window = GetParent(window);
  }
}

// A window of a registered class that stands alone closes on Escape, as a dialog does: without a
// window manager it has no other way.
bool CloseOnEscape(QWidget& receiver, const QKeyEvent& event) {
  if (event.type() != QEvent::KeyPress || event.key() != Qt::Key_Escape) return false;
  if (!receiver.isWindow() || GetClassName(qt::WindowOf(&receiver)).empty()) return false;
  // This raises a Close event that passes through the filter again and can become kClose in
  // RouteToWindow.
  receiver.close();
  return true;
}

bool RouteKey(QWidget& receiver, const QKeyEvent& event) {
  const bool pressed = event.type() == QEvent::KeyPress;
  // A key held down may repeat its releases as well as its presses, which would make the flag
  // flicker.
  if (event.key() == Qt::Key_Escape && !event.isAutoRepeat()) escapeDown = pressed;
  if (CloseOnEscape(receiver, event)) return true;
  if (event.key() != Qt::Key_F1 || !pressed) return false;
  // Holding F1 asks once, but the repeats are swallowed as well.
  if (!event.isAutoRepeat()) AskForHelp(qt::WindowOf(&receiver));
  return true;
}

// What a dialog has drawn around its controls is stale once one of them has moved.
void InvalidateDialogAround(const QWidget& widget) {
  if (widget.isWindow()) return;
  const auto peer = qt::PeerOf(qt::WindowOf(widget.parentWidget()));
  if (peer && peer->painting == qt::Painting::Self) InvalidateRect(peer->handle);
}

void DropCaptureOf(const qt::Peer& peer) {
  if (GetCapture() == peer.handle) ReleaseCapture();
}

bool RouteToWindow(qt::Peer& peer, QEvent& event) {
  const bool paintsItself = peer.painting == qt::Painting::Self;
  switch (event.type()) {
    case QEvent::Paint:
      if (peer.surface) qt::Repainter::Show(peer);
      return false;
    case QEvent::Resize: {
      // Comes before the messages below, which rely on the peer having its new size.
      peer.FollowSize();
      if (!paintsItself) return false;
      InvalidateRect(peer.handle);
      const Size size = peer.size;
      SendMessage(peer.handle, msg::kSize, 0, MakeLParam(size.width, size.height));
      return false;
    }
    case QEvent::Show:
      qt::Repainter::FlushSoon();
      return false;
    case QEvent::Hide:
      DropCaptureOf(peer);
      return false;
    case QEvent::EnabledChange:
      DropCaptureOf(peer);
      if (!paintsItself) return false;
      InvalidateRect(peer.handle);
      SendMessage(peer.handle, msg::kEnable, peer.widget->isEnabled());
      return false;
    case QEvent::Close:
      if (!paintsItself || GetClassName(peer.handle).empty()) return false;
      // The event is both refused and swallowed, so Qt leaves the window open and the handler of
      // kClose decides what becomes of it.
      event.ignore();
      SendMessage(peer.handle, msg::kClose);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool IsEscapeDown() { return escapeDown; }

bool qt::EventRouter::eventFilter(QObject* receiver, QEvent* event) {
  // The cast below relies on this test.
  if (!receiver->isWidgetType()) return false;
  QWidget& widget = *static_cast<QWidget*>(receiver);
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return RouteMouse(widget, *static_cast<QMouseEvent*>(event));
    case QEvent::Leave:
      RouteMouseLeave(widget);
      return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return RouteKey(widget, *static_cast<QKeyEvent*>(event));
    case QEvent::WindowDeactivate:
      // The key's release would go to somebody else.
      escapeDown = false;
      return false;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      InvalidateDialogAround(widget);
      // Does not return, since a Resize also concerns the widget's own window below.
      break;
    default:
      break;
  }
  const auto peer = PeerOf(receiver);
  return peer && RouteToWindow(*peer, *event);
}

}  // namespace desktop
