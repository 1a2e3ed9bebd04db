/*
 * Ties Qt widgets to window handles. Attach creates a Peer, enters it in the core's window table
 * and notes the widget's handle in a map, so that lookups work in both directions. A window can
 * end from either side: Close lets go of the widget, while a widget that Qt destroys first takes
 * its window with it.
 */
#include "desktop/qt/peer.h"

#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <unordered_map>
#include <utility>

#include "desktop/drawing.h"
#include "desktop/qt/convert.h"

namespace desktop::qt {
namespace {

// The keys serve only as addresses and are not dereferenced, so a widget in the middle of its
// destruction can still be looked up.
std::unordered_map<const QObject*, WindowHandle>& Handles() {
  static std::unordered_map<const QObject*, WindowHandle> handles;
  return handles;
}

// Starts out empty; the constructor of Peer then sizes it through FollowSize.
std::shared_ptr<core::Surface> MakeSurface(const PeerOptions& options) {
  if (options.painting == Painting::None) return nullptr;
  return std::make_shared<core::Surface>(Size{}, options.background.value_or(colors::kMenu));
}

}  // namespace

Peer::Peer(QWidget* widget, const PeerOptions& options)
    : PeerOptions(options), widget(widget), surface(MakeSurface(options)) {
  FollowSize();
}

void Peer::Close() {
  // Clearing the member first makes WidgetOf return null to whatever runs while the widget is
  // being hidden.
  QWidget* closing = std::exchange(widget, nullptr);
  Handles().erase(closing);
  // The timers belong to the widget, which may live on until the event loop deletes it, and they
  // must not fire in between.
  for (const auto& [id, timer] : timers) timer->stop();
  if (borrowed) return;
  // The widget may be handling the very event that destroyed its window.
  closing->hide();
  closing->deleteLater();
}

void Peer::FollowSize() {
  size = FromQt(widget->size());
  if (surface) surface->Resize(size);
}

WindowHandle Attach(QWidget* widget, core::WindowSpec spec, const PeerOptions& options) {
  const auto peer = std::make_shared<Peer>(widget, options);
  spec.peer = peer;
  const WindowHandle window = core::AddWindow(std::move(spec));
  // The handle exists only after AddWindow, so the peer and the map learn it here.
  peer->handle = Handles()[widget] = window;
  // Taking the focus confirms what was being typed elsewhere, and tells where help is wanted.
  if (options.painting == Painting::Self) widget->setFocusPolicy(Qt::ClickFocus);
  // Marking the peer as borrowed keeps Close from hiding and deleting a widget that is already
  // being destroyed. The lambda holds the handle and not the peer, which it would otherwise keep
  // alive.
  QObject::connect(widget, &QObject::destroyed, [window] {
    if (const auto dying = PeerOf(window)) dying->borrowed = true;
    DestroyWindow(window);
  });
  return window;
}

WindowHandle AttachClass(QWidget* widget, const WindowClass& windowClass, WindowHandle parent,
                         int id, unsigned style) {
  const WindowHandle window = Attach(widget, {windowClass.proc, parent, id, windowClass.name},
                                     {.painting = Painting::Self,
                                      .background = windowClass.background,
                                      .doubleClicks = windowClass.doubleClicks,
                                      .style = style});
  // Sent after Attach, so the procedure can already use its handle to reach the widget.
  SendMessage(window, msg::kCreate);
  return window;
}

std::shared_ptr<Peer> PeerOf(WindowHandle window) {
  // The cast is unchecked: what the table holds must be a Peer of this layer, as Attach provides.
  return std::static_pointer_cast<Peer>(core::FindPeer(window));
}

std::shared_ptr<Peer> PeerOf(const QObject* object) {
  const auto found = Handles().find(object);
  return found == Handles().end() ? nullptr : PeerOf(found->second);
}

std::vector<WindowHandle> AllWindows() {
  std::vector<WindowHandle> windows;
  for (const auto& [widget, window] : Handles()) windows.push_back(window);
  // The map has no order of its own. Since the result is a copy, callers may destroy windows while
  // they walk it.
  std::ranges::sort(windows);
  return windows;
}

QWidget* WidgetOf(WindowHandle window) {
  const auto peer = PeerOf(window);
  return peer ? peer->widget : nullptr;
}

// Climbs from the widget through its parents to the nearest one that has a window.
WindowHandle WindowOf(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    if (const auto peer = PeerOf(widget)) return peer->handle;
  }
  return kNoWindow;
}

WindowHandle WrapWidget(QWidget* widget, WindowProc proc, WindowHandle parent) {
  return Attach(widget, {std::move(proc), parent}, {.borrowed = true});
}

WindowHandle TopLevelOf(WindowHandle window) {
  const QWidget* widget = WidgetOf(window);
  const auto top = widget ? PeerOf(widget->window()) : nullptr;
  // Falls back to the given handle when it has no widget, or when the widget around it is not a
  // window of ours.
  return top ? top->handle : window;
}

QWidget* OwnerWidget(WindowHandle owner) {
  const QWidget* widget = WidgetOf(owner);
  return widget ? widget->window() : nullptr;
}

}  // namespace desktop::qt
