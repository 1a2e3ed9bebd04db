/*
 * Paints the active viewport's lines and turns mouse and key events into calls on the current
 * command mode. A mode's callback receives a run of numbered points, and nextPoint_ holds the
 * number of the next one, or -1 between runs. Point advances the run, while AbortRun, a callback
 * that returns false, or the last point ends it. The callback is fetched from the core at each
 * event, so a change of mode takes effect at once. Without a mode, a left click selects and a
 * right click opens a menu.
 */
#include "host/editor/viewport_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "desktop/common_dialogs.h"
#include "desktop/qt/widgets.h"

namespace host {
namespace {

const QColor kBackground(72, 76, 82);
const QColor kSnapMark(255, 220, 60);
const QColor kSafeFrame(130, 136, 146);
constexpr int kSnapArm = 5;  // Pixels.

IPoint2 CursorOf(const QMouseEvent& event) {
  const QPoint at = event.position().toPoint();
  return {at.x(), at.y()};
}

// Colours from the scene can exceed 1, while fromRgbF expects 0 to 1: a red of 1.5 is drawn as 1.
QColor ToQColor(Color c) {
  return QColor::fromRgbF(std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f),
                          std::clamp(c.b, 0.f, 1.f));
}

}  // namespace

ViewportWidget::ViewportWidget(Core& core, std::function<void()> leaveMode)
    : core_(core), leaveMode_(std::move(leaveMode)) {
  setObjectName("viewport");
  // Without tracking, Qt sends moves only while a button is down, and the mode would get no
  // FreeMove.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(320, 240);
  handle_ = desktop::qt::WrapWidget(
      this, [](desktop::WindowHandle, unsigned, desktop::WParam, desktop::LParam) { return 0; });
  core_.GetActiveViewport().SetWindow(handle_, width(), height());
}

// Takes the handle out of the viewport, which belongs to the core and would otherwise keep that of
// a destroyed widget. The core must therefore outlive this widget.
ViewportWidget::~ViewportWidget() {
  core_.GetActiveViewport().SetWindow(desktop::kNoWindow, width(), height());
}

MouseCallBack* ViewportWidget::Callback(int& numPoints) const {
  CommandMode* mode = core_.GetCommandMode();
  return mode ? mode->MouseProc(numPoints) : nullptr;
}

void ViewportWidget::AbortRun() {
  if (nextPoint_ < 0) return;
  int numPoints = 0;
  MouseCallBack* callback = Callback(numPoints);
  // Reset before the callback runs, so that a call back into AbortRun from there finds no run and
  // returns.
  const int point = std::exchange(nextPoint_, -1);
  if (callback) callback->proc(handle_, MouseMessage::Abort, point, {});
  update();
}

// With two points, a press sends point 0 and leaves nextPoint_ at 1; the release sends point 1,
// and 2 >= 2 ends the run. With one point, the press alone completes it and the release finds -1.
void ViewportWidget::Point(IPoint2 cursor) {
  int numPoints = 0;
  MouseCallBack* callback = Callback(numPoints);
  if (!callback) return;
  if (nextPoint_ < 0) nextPoint_ = 0;
  const int point = nextPoint_++;
  // nextPoint_ is read again after the call, because the callback may have aborted the run. It is
  // then -1, and stays so.
  if (!callback->proc(handle_, MouseMessage::Point, point, cursor) || nextPoint_ >= numPoints) {
    nextPoint_ = -1;
  }
}

void ViewportWidget::mousePressEvent(QMouseEvent* event) {
  const IPoint2 cursor = CursorOf(*event);
  if (event->button() == Qt::RightButton) {
    // A right click first backs out of what is under way; the menu comes up only when there is no
    // run and no mode.
    if (!BackOut()) ShowMenu(event->globalPosition().toPoint());
  } else if (event->button() == Qt::LeftButton) {
    if (core_.GetCommandMode()) {
      Point(cursor);
    } else {
      core_.SelectNode(core_.PickNode(handle_, cursor));
      core_.RedrawViews(core_.GetTime());
    }
  }
  update();
}

void ViewportWidget::mouseMoveEvent(QMouseEvent* event) {
  int numPoints = 0;
  MouseCallBack* callback = Callback(numPoints);
  if (!callback) return;
  const IPoint2 cursor = CursorOf(*event);
  if (nextPoint_ >= 0) {
    // The number sent is that of the point still to be placed, so the mode can preview it.
    if (!callback->proc(handle_, MouseMessage::Move, nextPoint_, cursor)) nextPoint_ = -1;
  } else {
    // Between runs there is nothing to end, so the result is not used.
    callback->proc(handle_, MouseMessage::FreeMove, 0, cursor);
  }
  update();
}

void ViewportWidget::mouseReleaseEvent(QMouseEvent* event) {
  // Letting go ends the drag that the first point began; later points are clicks.
  if (event->button() == Qt::LeftButton && nextPoint_ == 1) Point(CursorOf(*event));
  update();
}

void ViewportWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return QWidget::keyPressEvent(event);
  BackOut();
}

// Goes back one step at a time: during a run the first call ends the run and keeps the mode, and
// the next one leaves the mode.
bool ViewportWidget::BackOut() {
  if (nextPoint_ >= 0) {
    AbortRun();
  } else if (core_.GetCommandMode()) {
    leaveMode_();
  } else {
    return false;
  }
  return true;
}

void ViewportWidget::ShowMenu(QPoint global) {
  const std::vector<RightClickItem> items = core_.CollectRightClickItems();
  if (items.empty()) return;
  std::vector<desktop::MenuItem> entries;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // An item without a menu still takes up an entry, so that an id is always the item's index +
    // 1. Choosing such an entry does nothing.
    entries.push_back({items[i].menu ? items[i].text : "", static_cast<int>(i) + 1});
  }
  const std::optional<int> chosen = desktop::TrackPopupMenu(entries, {global.x(), global.y()});
  if (!chosen || *chosen < 1 || *chosen > static_cast<int>(items.size())) return;
  const RightClickItem& item = items[*chosen - 1];
  if (item.menu) item.menu->Selected(item.id);
}

// Keeps the viewport's size equal to the widget's, on which its projection and picking depend.
void ViewportWidget::resizeEvent(QResizeEvent*) {
  core_.GetActiveViewport().SetWindow(handle_, width(), height());
}

void ViewportWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBackground);
  painter.setRenderHint(QPainter::Antialiasing);
  CameraViewport& view = core_.GetActiveViewport();
  // What a render shows: the full width, and the height that the picture's shape gives it.
  const RenderSettings& settings = core_.GetScene().settings;
  // An 800 pixel wide view of a 640 x 480 picture gets a frame 600 high. In a view only 500 high
  // its top is at -50, so just the sides show. The max avoids a division by zero.
  const double frameHeight =
      static_cast<double>(width()) * settings.height / std::max(settings.width, 1);
  painter.setPen(QPen(kSafeFrame, 1, Qt::DashLine));
  // The half pixel puts the upright sides on pixel centres, where antialiasing does not spread
  // them over two columns.
  painter.drawRect(QRectF(0.5, (height() - frameHeight) / 2, width() - 1.0, frameHeight));
  for (const ViewLine& line : view.Draw()) {
    painter.setPen(QPen(ToQColor(line.color), 1));
    painter.drawLine(QPointF(line.from.x, line.from.y), QPointF(line.to.x, line.to.y));
  }
  // The mark is drawn over the lines, and only while a mode is there to use the snapped point.
  if (const auto mark = view.SnapMark(); mark && core_.GetCommandMode()) {
    painter.setPen(QPen(kSnapMark, 1.5));
    painter.drawLine(QPointF(mark->x - kSnapArm, mark->y), QPointF(mark->x + kSnapArm, mark->y));
    painter.drawLine(QPointF(mark->x, mark->y - kSnapArm), QPointF(mark->x, mark->y + kSnapArm));
  }
}

}  // namespace host
