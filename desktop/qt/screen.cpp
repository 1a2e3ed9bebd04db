/*
 * Carries out the desktop's window calls on Qt widgets. A handle is first resolved to its widget
 * or peer, and calls on an unknown one do nothing or return a neutral value, such as an empty
 * rectangle. CreateWindow sizes and places a widget before attaching it to its class. The
 * placement functions work in screen coordinates and fit windows into the area that the screen
 * leaves available.
 */
#include "desktop/screen.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "desktop/application.h"
#include "desktop/core/window_classes.h"
#include "desktop/qt/convert.h"
#include "desktop/qt/peer.h"

namespace desktop {
namespace {

using qt::FromQt;
using qt::ToQt;
using qt::WidgetOf;

// The property in which a widget keeps what the desktop calls its text.
const char* TextProperty(const QWidget& widget) {
  // The order decides for a widget that has both properties; every widget has windowTitle to fall
  // back on.
  for (const char* name : {"text", "title"}) {
    if (widget.metaObject()->indexOfProperty(name) >= 0) return name;
  }
  return "windowTitle";
}

// Null for a child widget too, so moving, centering and raising leave children alone.
QWidget* TopLevelWidget(WindowHandle window) {
  QWidget* widget = WidgetOf(window);
  return widget && widget->isWindow() ? widget : nullptr;
}

// What a window manager puts around a window, at the most: a frame is known only once its window
// is shown.
constexpr QMargins kFrameRoom(8, 40, 8, 16);

// The frame that a window will get: the one that its owner has, as the same window manager frames
// both. Without one, a window has none, and keeps no room for it.
QMargins FrameLike(const QWidget& owner) {
  if (!owner.isVisible()) return kFrameRoom;
  // With the frame's top at 100 and the inside's at 130, the upper margin is 30.
  const QRect frame = owner.frameGeometry(), inside = owner.geometry();
  return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
          frame.bottom() - inside.bottom()};
}

}  // namespace

void qt::PlaceBeside(QWidget& window, const QWidget& owner) {
  // The owner may be a control inside a window, but the place is sought beside the whole window.
  const QWidget& top = *owner.window();
  const QScreen* screen = top.screen() ? top.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect room = screen->availableGeometry();
  const QRect beside = top.frameGeometry();
  const QMargins frame = FrameLike(top);
  // The outer size, frame included, cut down to the available area. The two clamps below depend on
  // this: a larger size would put their upper bound under the lower one, which std::clamp does not
  // allow.
  const QSize size = window.size().grownBy(frame).boundedTo(room.size());
  QPoint at;
  // QRect's right() is the last column inside. With the owner ending at 1499 and the room at 1919,
  // a width of 420 just fits, in columns 1500 to 1919.
  if (beside.right() + size.width() <= room.right()) {
    at = {beside.right() + 1, beside.top()};
  } else if (beside.left() - size.width() >= room.left()) {
    // The second choice is the left side, where the window ends in the column before the owner's
    // first.
    at = {beside.left() - size.width(), beside.top()};
  } else {
    // With no space on either side, the window goes to the lower right corner of the room and may
    // cover part of the owner.
    at = {room.right() + 1 - size.width(), room.bottom() + 1 - size.height()};
  }
  at.setX(std::clamp(at.x(), room.left(), room.right() + 1 - size.width()));
  at.setY(std::clamp(at.y(), room.top(), room.bottom() + 1 - size.height()));
  // resize() takes the size without the frame, so the margins come off again. A window that
  // already fits keeps its size.
  window.resize(window.size().boundedTo(size.shrunkBy(frame)));
  // A move places the frame, whose corner this is.
  window.move(at);
}

void qt::KeepOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) return;
  const QRect room = screen->availableGeometry(), frame = window.frameGeometry();
  // The outer max wins when the frame is larger than the room, which keeps its left and top edges
  // in view: 1200 high in a room of 0 to 1079 gives min(top, -120) and then 0. std::clamp would
  // not allow such bounds.
  const int x = std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
  const int y = std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()));
  if (x != frame.left() || y != frame.top()) window.move(x, y);
}

WindowHandle CreateWindow(std::string_view className, const TopLevelOptions& options) {
  const auto windowClass = core::FindClass(className);
  if (!HasDisplay() || !windowClass) return kNoWindow;
  auto* widget = new QWidget(qt::OwnerWidget(options.owner), Qt::Window);
  widget->setWindowFlag(Qt::WindowStaysOnTopHint, options.topmost);
  widget->setWindowTitle(ToQt(options.title));
  widget->resize(options.size.width, options.size.height);
  if (options.position) {
    // A given position is that of the inside, without the frame. With neither a position nor an
    // owner, the placing is left to the platform.
    widget->setGeometry({ToQt(*options.position), widget->size()});
  } else if (const QWidget* owner = qt::OwnerWidget(options.owner)) {
    qt::PlaceBeside(*widget, *owner);
  }
  // Attaching comes last, so that the surface starts at the right size and msg::kCreate finds
  // title and place set. The window is still hidden and needs ShowWindow.
  return qt::AttachClass(widget, *windowClass, qt::TopLevelOf(options.owner));
}

unsigned GetWindowStyle(WindowHandle window) {
  const auto peer = qt::PeerOf(window);
  return peer ? peer->style : 0;
}

void ShowWindow(WindowHandle window, bool show) {
  if (QWidget* widget = WidgetOf(window)) widget->setVisible(show);
  if (QWidget* top = TopLevelWidget(window); top && show) top->raise();
}

// Qt also looks at the ancestors: a child of a hidden window is not visible, even after ShowWindow
// on the child.
bool IsWindowVisible(WindowHandle window) {
  const QWidget* widget = WidgetOf(window);
  return widget && widget->isVisible();
}

void EnableWindow(WindowHandle window, bool enable) {
  if (QWidget* widget = WidgetOf(window)) widget->setEnabled(enable);
}

// False as well for a child whose parent is disabled, since Qt passes that state down.
bool IsWindowEnabled(WindowHandle window) {
  const QWidget* widget = WidgetOf(window);
  return widget && widget->isEnabled();
}

void SetWindowText(WindowHandle window, std::string_view text) {
  QWidget* widget = WidgetOf(window);
  if (!widget) return;
  // Going through the property serves labels, buttons, group boxes and windows alike, without a
  // cast for each type.
  widget->setProperty(TextProperty(*widget), ToQt(text));
  // Setting an edit box's text leaves it scrolled to its end, and a number's start matters more.
  if (widget->inherits("QLineEdit")) widget->setProperty("cursorPosition", 0);
}

std::string GetWindowText(WindowHandle window) {
  const QWidget* widget = WidgetOf(window);
  return widget ? widget->property(TextProperty(*widget)).toString().toStdString() : "";
}

void SetToolTip(WindowHandle window, std::string_view text) {
  if (QWidget* widget = WidgetOf(window)) widget->setToolTip(ToQt(text));
}

Rect GetClientRect(WindowHandle window) {
  const auto peer = qt::PeerOf(window);
  // Reads the atomic size that FollowSize stores and not the widget, which belongs to the
  // application's thread.
  const Size size = peer ? peer->size.load() : Size{};
  return {0, 0, size.width, size.height};
}

Rect GetWindowRect(WindowHandle window) {
  const QWidget* widget = WidgetOf(window);
  if (!widget) return {};
  // A window's geometry is already in screen coordinates and leaves out the frame; a child's is
  // relative to its parent and has to be mapped.
  if (widget->isWindow()) return FromQt(widget->geometry());
  return FromQt(QRect(widget->mapToGlobal(QPoint()), widget->size()));
}

void MoveWindow(WindowHandle window, const Rect& rect) {
  QWidget* widget = TopLevelWidget(window);
  if (!widget) return;
  // A dialog takes only the position from the rectangle and keeps its own size.
  const bool keepsSize = widget->inherits("QDialog");
  widget->setGeometry({{rect.left, rect.top}, keepsSize ? widget->size() : ToQt(rect).size()});
}

void CenterWindow(WindowHandle window, WindowHandle on) {
  QWidget* widget = TopLevelWidget(window);
  const QWidget* other = WidgetOf(on);
  if (!widget || !other) return;
  QRect place = widget->geometry();
  place.moveCenter(ToQt(GetWindowRect(on)).center());
  const QRect screen = other->screen()->availableGeometry();
  // The upper limit is applied first and the lower one last, so a window too large for the screen
  // still shows its top left corner.
  place.moveTo(std::max(screen.left(), std::min(place.left(), screen.right() - place.width())),
               std::max(screen.top(), std::min(place.top(), screen.bottom() - place.height())));
  widget->setGeometry(place);
}

void SetMinimumSize(WindowHandle window, Size size) {
  QWidget* widget = WidgetOf(window);
  // The minimum only grows: 200 by 100, asked for 150 by 120, becomes 200 by 120.
  if (widget) widget->setMinimumSize(widget->minimumSize().expandedTo({size.width, size.height}));
}

bool IsOnScreen(const Rect& rect) {
  // An empty or inverted rectangle is on no screen.
  if (!HasDisplay() || rect.left >= rect.right || rect.top >= rect.bottom) return false;
  // A stored rectangle may hold anything, and no screen is this large.
  constexpr int kFarthest = 1 << 20;
  if (std::min(rect.left, rect.top) < -kFarthest || std::max(rect.right, rect.bottom) > kFarthest) {
    return false;
  }
  // A window is moved by the middle of its top edge.
  return QGuiApplication::screenAt({ToQt(rect).center().x(), rect.top}) != nullptr;
}

Point ClientToScreen(WindowHandle window, Point point) {
  const QWidget* widget = WidgetOf(window);
  return widget ? FromQt(widget->mapToGlobal(ToQt(point))) : point;
}

Point ScreenToClient(WindowHandle window, Point point) {
  const QWidget* widget = WidgetOf(window);
  return widget ? FromQt(widget->mapFromGlobal(ToQt(point))) : point;
}

WindowHandle WindowFromPoint(Point point) {
  if (!HasDisplay()) return kNoWindow;
  // Not every platform knows how its windows are stacked, but the active one lies in front.
  const QWidget* top = QApplication::activeWindow();
  if (!top || !top->geometry().contains(ToQt(point))) top = QApplication::topLevelAt(ToQt(point));
  if (!top) return kNoWindow;
  // childAt finds the innermost widget, or null where the window is bare.
  const QWidget* child = top->childAt(top->mapFromGlobal(ToQt(point)));
  // That widget may be a mere part of a control, so WindowOf climbs to the nearest one with a
  // handle.
  return qt::WindowOf(child ? child : top);
}

void SetTimer(WindowHandle window, int id, int milliseconds) {
  const auto peer = qt::PeerOf(window);
  if (!peer) return;
  // A new id gets a null entry, filled in through the reference. For a known id the same timer
  // restarts with the new interval, so there is never a second one.
  QTimer*& timer = peer->timers[id];
  if (!timer) {
    timer = new QTimer(peer->widget);
    // Holds the handle and not the peer, which would otherwise be kept alive by its own widget's
    // timer.
    timer->callOnTimeout([window, id] { SendMessage(window, msg::kTimer, id); });
  }
  timer->start(milliseconds);
}

void KillTimer(WindowHandle window, int id) {
  const auto peer = qt::PeerOf(window);
  // Checked first because indexing would insert a null entry for an unknown id. The stopped timer
  // stays in the map for SetTimer to reuse.
  if (peer && peer->timers.contains(id)) peer->timers[id]->stop();
}

}  // namespace desktop
