/*
 * Carries surfaces to the screen. Flush lets windows paint where that is due and then has Qt
 * update the widgets whose surfaces changed; Show answers Qt's paint event with a copy. One timer
 * drives Flush: invalidation starts it without delay, and drawing reported through the wake
 * descriptor starts it with a frame's delay.
 */
#include "desktop/qt/repaint.h"

#include <sys/eventfd.h>

#include <QPainter>
#include <QWidget>
#include <utility>

#include "desktop/drawing.h"
#include "desktop/qt/convert.h"

namespace desktop {
namespace qt {
namespace {

// A worker's pixels reach the screen at most once in this time.
constexpr int kFrameMilliseconds = 16;

Repainter* theRepainter = nullptr;

}  // namespace

Repainter::Repainter() : wake_(core::Surface::WakeDescriptor(), QSocketNotifier::Read) {
  theRepainter = this;
  timer_.setSingleShot(true);
  timer_.callOnTimeout(Flush);
  QObject::connect(&wake_, &QSocketNotifier::activated, [this] {
    eventfd_t count = 0;
    // Reading resets the counter; otherwise the notifier would fire again at once.
    eventfd_read(core::Surface::WakeDescriptor(), &count);
    // A running timer is left alone, or steady drawing could put the flush off forever.
    if (!timer_.isActive()) timer_.start(kFrameMilliseconds);
  });
}

Repainter::~Repainter() { theRepainter = nullptr; }

void Repainter::Flush() {
  for (const WindowHandle window : AllWindows()) {
    // Looked up afresh for each handle, because an earlier window's procedure may have destroyed
    // this one.
    const auto peer = PeerOf(window);
    if (!peer || !peer->surface) continue;
    if (peer->widget->isVisible()) UpdateWindow(window);
    // Painting may have closed the window, which leaves the peer alive but its widget null.
    if (peer->widget && peer->surface->TakeChanged()) peer->widget->update();
  }
}

void Repainter::FlushSoon() {
  if (theRepainter) theRepainter->timer_.start(0);
}

void Repainter::Show(const Peer& peer) {
  const Picture copy = peer.surface->Read([](const Picture& picture) { return picture; });
  QPainter painter(peer.widget);
  painter.drawImage(0, 0, View(copy));
  if (peer.painting != Painting::Canvas) return;
  painter.setPen(ToColor(colors::kButtonShadow));
  // An outline covers one pixel more than its rectangle's size, so a widget 100 wide needs 99.
  painter.drawRect(peer.widget->rect().adjusted(0, 0, -1, -1));
}

}  // namespace qt

void InvalidateRect(WindowHandle window) {
  const auto peer = qt::PeerOf(window);
  if (!peer || !peer->surface) return;
  // Nobody is told to draw a canvas again, so erasing it later could wipe out a newer picture.
  if (peer->painting == qt::Painting::Canvas) peer->surface->Erase();
  peer->paintDue = true;
  qt::Repainter::FlushSoon();
}

void UpdateWindow(WindowHandle window) {
  const auto peer = qt::PeerOf(window);
  // The flag is cleared before the message goes out, so an InvalidateRect during painting counts
  // as a new request.
  if (!peer || peer->painting != qt::Painting::Self || !std::exchange(peer->paintDue, false))
    return;
  peer->surface->Erase();
  SendMessage(window, msg::kPaint);
}

}  // namespace desktop
