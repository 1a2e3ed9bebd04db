/*
 * Evaluates and edits animation tracks, and holds the switch that decides whether a change makes
 * keys. GetValue finds the keys around a time by binary search and blends them, which relies on
 * the keys being sorted. Edits call HoldTrack first, so that undo has the old track, and then
 * notify. AppendKey leaves out the notice, and SortKeys gives it once the order is restored.
 */
#include "host/core/keyed_control.h"

#include <algorithm>
#include <utility>

#include "host/sdk/undo.h"

namespace host {
namespace {

constexpr ChunkID kConstantChunk = 1;
constexpr ChunkID kKeyChunk = 2;

// One switch for all controllers, changed through AnimateMode, whose destructor restores the
// earlier state so that scopes can nest.
bool animating = false;

// In double, where the difference of any two floats fits.
Point3 Mix(Point3 a, Point3 b, double u) {
  Point3 mixed;
  for (int k = 0; k < 3; ++k) mixed[k] = static_cast<float>(a[k] + (double{b[k]} - a[k]) * u);
  return mixed;
}

}  // namespace

bool Animating() { return animating; }
AnimateMode::AnimateMode(bool on) : before_(std::exchange(animating, on)) {}
AnimateMode::~AnimateMode() { animating = before_; }

int Control::GetKeyIndex(TimeValue t) const {
  for (int i = 0; i < NumKeys(); ++i) {
    if (GetKeyTime(i) == t) return i;
  }
  return -1;
}

Interval Control::GetTimeRange() const {
  // A track without keys has no range at all, not one at time 0.
  return NumKeys() > 0 ? Interval{GetKeyTime(0), GetKeyTime(NumKeys() - 1)} : kNever;
}

Control* NewDefaultFloatController() { return new KeyedControl(kLinearFloatClass); }
Control* NewDefaultPoint3Controller() { return new KeyedControl(kLinearPoint3Class); }
Control* NewDefaultColorController() { return NewDefaultPoint3Controller(); }

Point3 KeyedControl::GetValue(TimeValue t, Interval& valid) {
  const auto& keys = track_.keys;
  // A constant holds at all times, so valid is left alone.
  if (keys.empty()) return track_.constant;
  // Finds the first key after t, so a key exactly at t becomes the earlier of the pair.
  const auto next = std::ranges::upper_bound(keys, t, {}, &ControlKey::time);
  if (next == keys.begin()) {
    valid &= {kTimeNegInfinity, next->time};
    return next->value;
  }
  const ControlKey& last = next[-1];
  // After the last key, or between two equal ones, the value stands still and holds over the whole
  // stretch.
  if (next == keys.end() || next->value == last.value) {
    valid &= {last.time, next == keys.end() ? kTimePosInfinity : next->time};
    return last.value;
  }
  valid &= {t, t};
  // In double, so that the distance between far-apart times cannot overflow an integer.
  const double start = last.time;
  const double u = (t - start) / (next->time - start);
  // With keys at 0 and 100, time 25 gives u = 0.25; the eased curve turns that into 0.15625.
  return Mix(last.value, next->value,
             info_.id == kBezierFloatControlClassID ? u * u * (3 - 2 * u) : u);
}

void KeyedControl::SetValue(TimeValue t, Point3 value) {
  if (!IsFinite(value)) return;
  HoldTrack();
  if (Animating()) {
    // The first change starts from the value that the track had all along.
    if (track_.keys.empty() && value != track_.constant) PutKey({0, track_.constant});
    PutKey({t, value});
  } else if (track_.keys.empty()) {
    track_.constant = value;
  } else {
    // Without Animate the whole curve shifts so that it passes through value at t. Where keys 2
    // and 6 blend to 4, setting 10 makes them 8 and 12. The old value is read before the loop
    // moves the keys it depends on.
    const Point3 before = ValueAt(t);
    for (ControlKey& key : track_.keys) {
      const Point3 moved = value + (key.value - before);
      if (IsFinite(moved)) key.value = moved;
    }
  }
  NotifyChanged();
}

void KeyedControl::PutKey(const ControlKey& key) {
  auto& keys = track_.keys;
  const auto at = std::ranges::lower_bound(keys, key.time, {}, &ControlKey::time);
  // A key at the same time is replaced, so that PutKey adds no second one.
  if (at != keys.end() && at->time == key.time) {
    *at = key;
  } else {
    keys.insert(at, key);
  }
}

// The key stays in its place even when its time changes; SortKeys must follow before the track is
// evaluated.
void KeyedControl::SetKey(int i, const ControlKey& key) {
  HoldTrack();
  track_.keys[i] = key;
  NotifyChanged();
}

void KeyedControl::AppendKey(const ControlKey& key) {
  HoldTrack();
  track_.keys.push_back(key);
}

void KeyedControl::SortKeys() {
  std::ranges::stable_sort(track_.keys, {}, &ControlKey::time);
  NotifyChanged();
}

void KeyedControl::HoldTrack() {
  if (!theHold.Holding()) return;
  // Keeps a copy of the whole track and swaps it in, so the same step serves undo and redo.
  theHold.PutSwap([self = Weak(this), kept = track_]() mutable {
    if (!self) return;
    std::swap(self->track_, kept);
    self->NotifyChanged();
  });
}

ReferenceTarget* KeyedControl::Clone(RemapDir&) {
  auto* clone = new KeyedControl(info_);
  clone->track_ = track_;
  return clone;
}

IOResult KeyedControl::Save(ISave& save) {
  save.WriteChunk(kConstantChunk, track_.constant);
  for (const ControlKey& key : track_.keys) save.WriteChunk(kKeyChunk, key.time, key.value);
  return IOResult::Ok;
}

IOResult KeyedControl::Load(ILoad& load) {
  Track track;
  const IOResult result = load.ForEachChunk([&](ChunkID id) {
    if (id == kConstantChunk) return load.ReadValues(track.constant);
    if (id != kKeyChunk) return IOResult::Ok;
    ControlKey& key = track.keys.emplace_back();
    return load.ReadValues(key.time, key.value);
  });
  if (result != IOResult::Ok || !IsFinite(track.constant) ||
      !std::ranges::all_of(track.keys, IsFinite, &ControlKey::value) ||
      !std::ranges::is_sorted(track.keys, {}, &ControlKey::time)) {
    return IOResult::Error;
  }
  track_ = std::move(track);
  return IOResult::Ok;
}

}  // namespace host
