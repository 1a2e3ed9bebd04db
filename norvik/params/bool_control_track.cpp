// The on/off controller in the tree of tracks: a bar where it is on, and a dot for each key.
#include <algorithm>
#include <cmath>

#include "desktop/drawing.h"
#include "norvik/params/bool_control.h"

namespace norvik {
namespace {

constexpr desktop::ColorRef kOnColor = desktop::Rgb(255, 192, 192);
constexpr int kBarHalfHeight = 4;
constexpr int kKeyHalfWidth = 4, kKeyHalfHeight = 5;
// Keys just outside still count: by so many ticks for a hit, by so many pixels for painting.
constexpr int kHitSlack = 4, kPaintSlack = 8;

double TimeAt(const TrackArea& area, double x) {
  // The inverse of KeyPoint: at a zoom of 0.1 and a scroll of 20, pixel 30 is time 500. The result
  // stays in double, so positions far outside the time range do not overflow.
  return std::floor((x + area.scroll) / area.zoom + 0.5);
}

desktop::Point KeyPoint(const TrackArea& area, const BoolKey& key) {
  constexpr int kFarOff = 1 << 20;
  const double x = std::floor(static_cast<double>(area.zoom) * key.time + 0.5) - area.scroll;
  // The limit leaves room for adding a key's half width, or for comparing with the paint area,
  // without overflow.
  return {std::clamp(TruncToInt(x), -kFarOff, kFarOff), (area.track.top + area.track.bottom) / 2};
}

}  // namespace

void BOOLControl::HitTestTrack(std::vector<TrackHit>& hits, const desktop::Rect& hit,
                               const TrackArea& area, unsigned flags) const {
  const double start = TimeAt(area, area.track.left) - kHitSlack;
  const double end = TimeAt(area, area.track.right) + kHitSlack;
  // The keys are in time order, so the loop can stop at the first one past the end.
  for (int i = 0; i < NumKeys() && track_.keys[i].time <= end; ++i) {
    const BoolKey& key = track_.keys[i];
    // Each flag shuts out the opposite kind: a selected key is skipped when only unselected ones
    // are wanted.
    if (flags & (key.Selected() ? kHitUnselectedOnly : kHitSelectedOnly)) continue;
    if (key.time <= start || !hit.Contains(KeyPoint(area, key))) continue;
    hits.push_back({i});
    if (flags & kHitFirstOnly) return;
  }
}

bool BOOLControl::PaintTrack(ParamDimension*, desktop::DeviceContext& dc, const TrackArea& area,
                             unsigned flags) {
  const auto firstAfter = [&](double x) {
    return std::ranges::upper_bound(track_.keys, TimeAt(area, x), {}, &BoolKey::time);
  };
  const auto first = firstAfter(area.paint.left - kPaintSlack);
  // The max keeps the span from running backwards if the right bound falls before the left one.
  const std::span visible(first, std::max(first, firstAfter(area.paint.right + kPaintSlack)));
  const int y = KeyPoint(area, {}).y;

  dc.SetPen(desktop::colors::kBlack);
  dc.SetBrush(kOnColor);
  // Keys left of the visible ones are not drawn but still count: with the initial state off and
  // three of them skipped, the first stretch is on.
  bool on = track_.initial != ((first - track_.keys.begin()) % 2 == 1);
  int left = area.paint.left - 2;
  // Ends the current stretch at a key and starts the opposite one. Two keys on the same pixel draw
  // no bar between them but still flip the state twice.
  const auto barTo = [&](int right) {
    if (on && right > left) dc.Rectangle({left, y - kBarHalfHeight, right, y + kBarHalfHeight});
    left = right;
    on = !on;
  };
  for (const BoolKey& key : visible) barTo(KeyPoint(area, key).x);
  barTo(area.paint.right);

  // A second pass, so that no bar covers a dot.
  for (const BoolKey& key : visible) {
    const int x = KeyPoint(area, key).x;
    const bool lit = (flags & kPaintShowSelection) && key.Selected();
    dc.SetBrush(lit ? desktop::colors::kWhite : desktop::colors::kGray);
    dc.Ellipse({x - kKeyHalfWidth, y - kKeyHalfHeight, x + kKeyHalfWidth, y + kKeyHalfHeight});
  }
  return true;
}

}  // namespace norvik
