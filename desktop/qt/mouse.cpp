// The capture is a matter of routing and not a grab of the pointer: a button that holds it merely
// to follow hovering can then never lock the user's desktop.
#include "desktop/mouse.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

#include "desktop/application.h"
#include "desktop/drawing.h"
#include "desktop/qt/convert.h"
#include "desktop/qt/event_router.h"
#include "desktop/qt/peer.h"

namespace desktop {
namespace {

// May name a window that is gone by now, so readers go through GetCapture, which checks it.
WindowHandle capture = kNoWindow;
// The shape last asked for, recorded even when there is no display to show it on.
Cursor cursorShape = Cursor::Arrow;
// True while a DragImage lives, so that RouteMouseLeave does not take its cursor away.
bool dragging = false;

WParam KeysOf(const QMouseEvent& event) {
  const auto bit = [](bool held, WParam key) { return held ? key : 0; };
  return bit(event.buttons() & Qt::LeftButton, keys::kLeftButton) |
         bit(event.buttons() & Qt::RightButton, keys::kRightButton) |
         bit(event.buttons() & Qt::MiddleButton, keys::kMiddleButton) |
         bit(event.modifiers() & Qt::ShiftModifier, keys::kShift) |
         bit(event.modifiers() & Qt::ControlModifier, keys::kControl) |
         bit(event.modifiers() & Qt::AltModifier, keys::kAlt);
}

// 0 for a button that has no messages.
unsigned MessageOf(const QMouseEvent& event, bool doubleClicks) {
  // Moves are settled first because Qt reports no button for them, and the switch would return 0.
  if (event.type() == QEvent::MouseMove) return msg::kMouseMove;
  const bool up = event.type() == QEvent::MouseButtonRelease;
  // A window that did not ask for double clicks gets the second press as an ordinary one; so does
  // the middle button in every window.
  const bool twice = doubleClicks && event.type() == QEvent::MouseButtonDblClick;
  switch (event.button()) {
    case Qt::LeftButton:
      return up ? msg::kLeftUp : twice ? msg::kLeftDoubleClick : msg::kLeftDown;
    case Qt::RightButton:
      return up ? msg::kRightUp : twice ? msg::kRightDoubleClick : msg::kRightDown;
    case Qt::MiddleButton:
      return up ? msg::kMiddleUp : msg::kMiddleDown;
    default:
      return 0;
  }
}

// Keeps a single entry on Qt's stack of override cursors by changing the one that is there, so
// that one restore brings the arrow back.
void ShowCursor(Cursor shape, const QCursor& cursor) {
  if (shape == Cursor::Arrow) {
    QGuiApplication::restoreOverrideCursor();
  } else if (QGuiApplication::overrideCursor()) {
    QGuiApplication::changeOverrideCursor(cursor);
  } else {
    QGuiApplication::setOverrideCursor(cursor);
  }
}

constexpr Size kArrowSize{13, 20};

// Coordinates ending in .5 are pixel centers. The last point repeats the first because a polyline
// does not close itself.
Picture Arrow() {
  const std::vector<PointF> outline{{0.5f, 0.5f}, {0.5f, 16.5f}, {4.5f, 13},  {7, 19},
                                    {9.5f, 18},   {7, 12},       {12.5f, 12}, {0.5f, 0.5f}};
  return Picture(kArrowSize.width, kArrowSize.height)
      .FillPolygon(outline, colors::kWhite)
      .Polyline(outline, colors::kBlack);
}

}  // namespace

bool qt::RouteMouse(QWidget& receiver, const QMouseEvent& event) {
  // The window with the capture gets the event whichever widget Qt chose. Only without a capture
  // must the receiver itself be enabled and of the Self kind; false means that the event was not
  // used here.
  auto target = PeerOf(GetCapture());
  if (!target) {
    target = PeerOf(&receiver);
    if (!target || target->painting != Painting::Self || !receiver.isEnabled()) return false;
  }
  const unsigned message = MessageOf(event, target->doubleClicks);
  if (message == 0) return false;
  // Relative to the target, not the receiver, so during a capture the position may be negative or
  // beyond the window's size.
  const QPoint at = target->widget->mapFromGlobal(event.globalPosition().toPoint());
  SendMessage(target->handle, message, KeysOf(event), MakeLParam(at.x(), at.y()));
  return true;
}

void qt::RouteMouseLeave(QWidget& receiver) {
  // While a button is held, Qt keeps sending the moves to the pressed widget, so nothing has ended
  // yet.
  if (QGuiApplication::mouseButtons() != Qt::NoButton) return;
  if (!dragging && cursorShape != Cursor::Arrow) SetCursor(Cursor::Arrow);
  // The mouse may have left the application, from where no move is reported.
  if (WidgetOf(capture) == &receiver) SendMessage(capture, msg::kMouseMove, 0, MakeLParam(-1, -1));
}

void SetCapture(WindowHandle window) {
  // A hidden, disabled or unknown window changes nothing: an earlier capture stays.
  if (IsWindowVisible(window) && IsWindowEnabled(window)) capture = window;
}

void ReleaseCapture() { capture = kNoWindow; }

WindowHandle GetCapture() { return IsWindow(capture) ? capture : kNoWindow; }

void SetCursor(Cursor shape) {
  cursorShape = shape;
  if (!HasDisplay()) return;
  // For Arrow the second argument does not matter, as ShowCursor only restores.
  ShowCursor(shape, shape == Cursor::Cross ? Qt::CrossCursor : Qt::ForbiddenCursor);
}

void SetCursor(const Picture& picture, Point hotSpot) {
  cursorShape = Cursor::Picture;
  if (!HasDisplay()) return;
  ShowCursor(Cursor::Picture,
             QCursor(QPixmap::fromImage(qt::ToImage(picture)), hotSpot.x, hotSpot.y));
}

Cursor GetCursor() { return cursorShape; }

DragImage::DragImage(const Picture& picture, Point grip) {
  // The grip is held within the picture, and the canvas grows to fit an arrow starting there: a 10
  // by 10 picture gripped at (4, 5) needs 17 by 25.
  grip = {std::clamp(grip.x, 0, picture.Width()), std::clamp(grip.y, 0, picture.Height())};
  Picture both(std::max(picture.Width(), grip.x + kArrowSize.width),
               std::max(picture.Height(), grip.y + kArrowSize.height));
  // The arrow is drawn last, over the picture, with its tip on the hot spot.
  SetCursor(both.Draw(picture).Draw(Arrow(), grip), grip);
  dragging = true;
}

DragImage::~DragImage() {
  dragging = false;
  SetCursor(Cursor::Arrow);
}

}  // namespace desktop
