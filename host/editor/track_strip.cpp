/*
 * Turns the animated controllers below a node into rows and paints their keys on the time slider's
 * scale. Show rebuilds the rows through Collect, and painting and clicks then read them. XOf maps
 * a time to a pixel by asking the slider's style where its handle would stand, and AreaOf
 * expresses the same mapping as a zoom and an offset for tracks that paint or hit-test themselves.
 * Rows hold their controllers weakly, so each use checks for null first.
 */
#include "host/editor/track_strip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

#include "desktop/drawing.h"
#include "desktop/qt/widgets.h"
#include "host/sdk/track_keys.h"

namespace host {
namespace {

// Together these bound the walk in Collect, whatever the shape or size of the tree below the node.
constexpr int kMaxDepth = 8;
constexpr int kMaxRows = 64;
constexpr int kKeyRadius = 4;  // Pixels, also how near a click must come.
constexpr desktop::ColorRef kKeyColor = desktop::Rgb(40, 40, 40);
constexpr desktop::ColorRef kSelectedKeyColor = desktop::Rgb(255, 255, 255);
const QColor kTimeLine(200, 40, 40);

}  // namespace

// The slider is kept by reference and read at each paint and click, so it must outlive the strip.
TrackStrip::TrackStrip(const QSlider& time, std::function<void(TimeValue)> jumpTo)
    : time_(time), jumpTo_(std::move(jumpTo)) {
  setObjectName("tracks");
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Counts at least one row, so that the message shown without tracks has room: no rows give 18 + 2
// = 20 pixels, three give 56.
QSize TrackStrip::sizeHint() const {
  return {kNameWidth * 3, kRowHeight * std::max(Rows(), 1) + 2};
}

void TrackStrip::Show(INode* node, Interval range, TimeValue now) {
  node_ = node;
  // An empty or zero-length range becomes 100 frames, because AreaOf divides by the length of the
  // range.
  range_ =
      range.Empty() || range.end == range.start ? Interval{0, 100 * GetTicksPerFrame()} : range;
  now_ = now;
  rows_.clear();
  if (node) Collect(*node, node->GetName(), 0);
  // Must follow Collect, since the size hint depends on the number of rows.
  setMinimumHeight(sizeHint().height());
  updateGeometry();
  update();
}

// Walks depth first, so a controller's row comes before the rows of its own sub-controllers. The
// node itself is depth 0.
void TrackStrip::Collect(Animatable& anim, const std::string& name, int depth) {
  if (depth > kMaxDepth || Rows() >= kMaxRows) return;
  for (int i = 0; i < anim.NumSubs(); ++i) {
    Animatable* sub = anim.SubAnim(i);
    if (!sub) continue;
    // A sub-animation without a name takes its parent's, so that its row still has a label.
    const std::string subName = anim.SubAnimName(i).empty() ? name : anim.SubAnimName(i);
    if (auto* control = dynamic_cast<Control*>(sub); control && control->IsAnimated()) {
      // Checked again here because the recursion for an earlier sibling may have filled the list
      // since the check at the top.
      if (Rows() >= kMaxRows) return;
      // The dimension comes from the parent, which knows what its parameter i measures; the
      // controller does not supply it.
      rows_.push_back({subName, control, anim.GetParamDimension(i)});
    }
    // A node's children have tracks of their own.
    if (sub->SuperClassID() != kNodeSuperClass) Collect(*sub, subName, depth + 1);
  }
}

// Asks the style for the handle's place at a frame through an option filled in by hand, so the
// real slider does not move.
int TrackStrip::HandleX(int frame) const {
  QStyleOptionSlider option;
  option.initFrom(&time_);
  option.orientation = Qt::Horizontal;
  option.minimum = time_.minimum();
  option.maximum = time_.maximum();
  option.sliderPosition = option.sliderValue = frame;
  const QRect handle =
      time_.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &time_);
  // The slider and the strip are different widgets, so the point goes through global coordinates
  // to get from one to the other.
  return mapFromGlobal(time_.mapToGlobal(handle.center())).x();
}

int TrackStrip::XOf(TimeValue t) const {
  // The slider places its handle in proportion to the frame, so the two ends give the rest.
  const int first = HandleX(time_.minimum()), last = HandleX(time_.maximum());
  const int frames = time_.maximum() - time_.minimum();
  // A slider with a single frame has no length to divide by, so every time lands on its one handle
  // position.
  if (frames <= 0) return first;
  const double share =
      (static_cast<double>(t) / GetTicksPerFrame() - time_.minimum()) / static_cast<double>(frames);
  // With frames 0 to 100 and handle centres at 150 and 650, frame 25 has a share of 0.25 and lands
  // at 150 + 125 = 275. A time outside the slider's frames is extrapolated, not clamped.
  return first + static_cast<int>(std::lround(share * (last - first)));
}

TrackArea TrackStrip::AreaOf() const {
  const float zoom = static_cast<float>(XOf(range_.end) - XOf(range_.start)) /
                     static_cast<float>(range_.end - range_.start);
  // In the row's own picture, whose top is 0.
  const desktop::Rect track{kNameWidth, 0, width(), kRowHeight};
  // The last value is chosen so that time x zoom minus it gives the same pixel as XOf. If the
  // range starts at time 0 and pixel 160, it is -160.
  return {
      track, track, zoom,
      static_cast<int>(std::lround(zoom * static_cast<float>(range_.start))) - XOf(range_.start)};
}

// Both indices must be valid. If the controller is gone, the point is that of time 0.
QPoint TrackStrip::KeyPoint(int row, int key) const {
  Control* control = rows_[row].control.get();
  const TimeValue t = control ? control->GetKeyTime(key) : 0;
  return {XOf(t), row * kRowHeight + kRowHeight / 2};
}

void TrackStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  if (rows_.empty()) {
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(rect().adjusted(4, 0, 0, 0), Qt::AlignVCenter,
                     node_ ? "No animated tracks" : "No selection");
    return;
  }
  for (int i = 0; i < Rows(); ++i) {
    const Row& row = rows_[i];
    const int top = i * kRowHeight;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(4, top, kNameWidth - 8, kRowHeight), Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(QString::fromStdString(row.name),
                                                      Qt::ElideRight, kNameWidth - 8));
    Control* control = row.control.get();
    if (!control) continue;

    // The picture is as wide as the whole strip, so x means the same in it as in the widget; only
    // the part right of the names is copied out below.
    desktop::DeviceContext dc({width(), kRowHeight}, desktop::Rgb(160, 164, 170));
    const TrackArea area = AreaOf();
    // A track that returns false has not painted itself, and gets a plain dot for each key.
    if (!control->PaintTrack(row.dimension, dc, area, kPaintShowSelection)) {
      const auto* keys = dynamic_cast<const ITrackKeys*>(control);
      for (int k = 0; k < control->NumKeys(); ++k) {
        const int x = XOf(control->GetKeyTime(k));
        dc.SetBrush(keys && keys->IsKeySelected(k) ? kSelectedKeyColor : kKeyColor);
        // The right and bottom edges are exclusive, hence the + 1: a dot covers 4 + 1 + 4 = 9
        // pixels.
        dc.Ellipse({x - kKeyRadius, kRowHeight / 2 - kKeyRadius, x + kKeyRadius + 1,
                    kRowHeight / 2 + kKeyRadius + 1});
      }
    }
    const QImage strip = desktop::qt::ToImage(dc.Snapshot());
    painter.drawImage(QPoint(kNameWidth, top), strip,
                      QRect(kNameWidth, 0, width() - kNameWidth, kRowHeight));
  }
  // Drawn after the rows, so that their pictures do not cover it.
  painter.setPen(kTimeLine);
  painter.drawLine(XOf(now_), 0, XOf(now_), height());
}

void TrackStrip::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const int row = at.y() / kRowHeight;
  if (row < 0 || row >= Rows() || at.x() < kNameWidth) return;
  Control* control = rows_[row].control.get();
  if (!control) return;
  if (auto* keys = dynamic_cast<ITrackKeys*>(control)) {
    std::vector<TrackHit> hits;
    // Tracks hit-test in the row's own picture: a click at y = 40 is in row 2, at 40 - 36 = 4.
    const int y = at.y() - row * kRowHeight;
    keys->HitTestTrack(
        hits, {at.x() - kKeyRadius, y - kKeyRadius, at.x() + kKeyRadius + 1, y + kKeyRadius + 1},
        AreaOf(), kHitFirstOnly);
    // The old selection goes even when nothing was hit, so a click between keys clears it.
    keys->SelectKeys({}, kDeselectAllKeys);
    if (!hits.empty()) keys->SelectKeys(hits, kSelectHitKeys);
  }
  // Needs no ITrackKeys, so keys of any controller can be jumped to. The first key in index order
  // within the radius wins, even if a later one is nearer.
  for (int k = 0; k < control->NumKeys(); ++k) {
    if (std::abs(XOf(control->GetKeyTime(k)) - at.x()) <= kKeyRadius) {
      jumpTo_(control->GetKeyTime(k));
      break;
    }
  }
  update();
}

}  // namespace host
