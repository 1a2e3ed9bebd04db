// Editing the on/off controller's keys. Times are worked out in double and saturate.
#include <algorithm>
#include <cmath>

#include "host/sdk/expression.h"
#include "norvik/params/bool_control.h"

namespace norvik {
namespace {

using Keys = std::vector<BoolKey>;

// Carries keys from CopyTrack to PasteTrack at their original times; the span they were copied
// from goes along in the base.
struct BoolTrackClip : TrackClipObject {
  using TrackClipObject::TrackClipObject;
  SClass_ID SuperClassID() const override { return kBoolControlClass.superClass; }
  Class_ID ClassID() const override { return kBoolControlClass.id; }

  Keys keys;
};

// Also serves as the difference of two times, second minus first, and is negative when they are
// reversed. In double it cannot overflow.
double Length(Interval span) { return static_cast<double>(span.end) - span.start; }
void Move(BoolKey& key, double ticks) { key.time = TruncToInt(key.time + ticks); }

// The times of a span that an edit takes in. Every key lies after a window that holds no time.
Interval Window(Interval span, unsigned flags) {
  // An end without its flag is left out: a span of 0 to 100 with only the start included gives 0
  // to 99.
  const double first = span.start + (flags & kTimeIncludeStart ? 0. : 1.);
  const double last = span.end - (flags & kTimeIncludeEnd ? 0. : 1.);
  return first > last ? kNever : Interval{TruncToInt(first), TruncToInt(last)};
}

void SetBit(BoolKey& key, std::uint32_t bit, bool on) {
  key.flags = on ? key.flags | bit : key.flags & ~bit;
}

void ClearBit(Keys& keys, std::uint32_t bit) {
  for (BoolKey& key : keys) SetBit(key, bit, false);
}

void DeleteSpan(Keys& keys, Interval span, unsigned flags) {
  const Interval window = Window(span, flags);
  std::erase_if(keys, [&](const BoolKey& key) { return window.InInterval(key.time); });
  if (flags & kTimeNoSlide) return;
  for (BoolKey& key : keys) {
    // Keys slide by the length of the span, not of the window. For a span of 100 to 200 with both
    // ends included, a key at 250 moves to 150. A reversed span has a negative length and moves
    // nothing.
    if (key.time > window.end) Move(key, -std::max(Length(span), 0.));
  }
}

void InsertSpan(Keys& keys, TimeValue at, double amount) {
  for (BoolKey& key : keys) {
    // A key exactly at the insertion point moves too. A negative amount may carry keys past
    // earlier ones; the sort in Edit puts them back in order.
    if (key.time >= at) Move(key, amount);
  }
}

// With sliding, an unselected key moves as far as the selected one before it did.
void MapSelectedKeys(Keys& keys, const TimeMap& map, unsigned flags) {
  double change = 0;
  for (std::size_t n = 0; n < keys.size(); ++n) {
    // The direction decides whose movement an unselected key follows. Take keys at 10, 20 and 30
    // with only 20 unselected, and a map of 10 to 15 and 30 to 40: from the left, 20 becomes 25;
    // from the right, 30. Unselected keys met before the first selected one stay put.
    BoolKey& key = keys[flags & kTrackRightToLeft ? keys.size() - 1 - n : n];
    if (key.Selected()) change = Length({key.time, map(key.time)});
    if (key.Selected() || (flags & kTrackSlideUnselected)) Move(key, change);
  }
}

}  // namespace

void BOOLControl::AddNewKey(TimeValue t, unsigned flags) {
  Edit([&](Track& track) {
    if (flags & kAddKeyFlagged) ClearBit(track.keys, BoolKey::kFlagged);
    // Appended at the end, since Edit sorts afterwards. A key at a time that already has one is
    // kept beside it, and the two cancel out.
    BoolKey& key = track.keys.emplace_back(t);
    SetBit(key, BoolKey::kSelected, flags & kAddKeySelected);
    SetBit(key, BoolKey::kFlagged, flags & kAddKeyFlagged);
  });
}

// The copies are about to be dragged away, which is what the dependents will hear of.
void BOOLControl::CloneSelectedKeys() {
  const auto clone = [&](Track& track) {
    ClearBit(track.keys, BoolKey::kSelected);
    // Reads the old track while the copy grows, as appending to the vector being walked would
    // invalidate the loop. The originals lose their selection and the copies do not take over the
    // flagged bit.
    for (const BoolKey& key : track_.keys) {
      if (key.Selected()) track.keys.push_back({key.time, BoolKey::kSelected});
    }
  };
  Edit(clone, /*notify=*/false);
}

void BOOLControl::DeleteKeyByIndex(int i) {
  if (HasKey(i)) Edit([&](Track& track) { track.keys.erase(track.keys.begin() + i); });
}

void BOOLControl::DeleteKeys(unsigned flags) {
  Edit([&](Track& track) {
    std::erase_if(track.keys,
                  [&](BoolKey key) { return (flags & kTrackAllKeys) || key.Selected(); });
  });
}

void BOOLControl::SelectKeys(std::span<const TrackHit> hits, unsigned flags) {
  Edit([&](Track& track) {
    // Clearing comes first, so together with kSelectHitKeys it replaces the selection.
    if (flags & kDeselectAllKeys) ClearBit(track.keys, BoolKey::kSelected);
    if (!(flags & (kSelectHitKeys | kDeselectHitKeys))) return;
    for (const TrackHit& hit : hits) {
      // Selecting wins if both hit flags are given. A hit whose index matches no key is passed
      // over.
      if (HasKey(hit.key)) SetBit(track.keys[hit.key], BoolKey::kSelected, flags & kSelectHitKeys);
    }
  });
}

void BOOLControl::SelectKeyByIndex(int i, bool on) {
  if (HasKey(i)) Edit([&](Track& track) { SetBit(track.keys[i], BoolKey::kSelected, on); });
}

int BOOLControl::NumSelKeys() const {
  return static_cast<int>(std::ranges::count_if(track_.keys, &BoolKey::Selected));
}

void BOOLControl::FlagKey(TrackHit hit) {
  if (!HasKey(hit.key)) return;
  Edit([&](Track& track) {
    // The mark is taken off all keys first, so one key at most carries it; GetFlagKeyIndex returns
    // the first it finds.
    ClearBit(track.keys, BoolKey::kFlagged);
    SetBit(track.keys[hit.key], BoolKey::kFlagged, true);
  });
}

int BOOLControl::GetFlagKeyIndex() const {
  for (int i = 0; i < NumKeys(); ++i) {
    if (track_.keys[i].flags & BoolKey::kFlagged) return i;
  }
  return -1;
}

SelectedKeys BOOLControl::GetSelKeyCoords(TimeValue& t) const {
  std::optional<TimeValue> common;
  for (const BoolKey& key : track_.keys) {
    if (!key.Selected()) continue;
    if (common && *common != key.time) return SelectedKeys::AtSeveralTimes;
    common = key.time;
  }
  if (!common) return SelectedKeys::None;
  // The caller's t is written only when all selected keys share one time.
  t = *common;
  return SelectedKeys::AtOneTime;
}

void BOOLControl::SetSelKeyCoords(TimeValue t, unsigned flags) {
  // All selected keys land on t. No sliding flag is passed, so the unselected ones stay where they
  // are.
  if (!(flags & kKeyCoordsValueOnly)) MapKeys([&](TimeValue) { return t; }, kTrackSelectedKeys);
}

KeyExpression BOOLControl::SetSelKeyCoordsExpr(std::string_view time, unsigned flags) {
  // A trial with 0 rejects unusable text before a key is touched.
  if (!EvaluateExpression(time, 0)) return KeyExpression::Invalid;
  const auto evaluate = [&](TimeValue t) {
    constexpr double kFrame = GetTicksPerFrame();
    // Without the slack, rounding would cut a whole tick off "n + 1" for a key between frames.
    constexpr double kSlack = 1e-6;
    // The expression works in frames. If a frame had 160 ticks, a key at 240 would enter as 1.5,
    // and a result of 2.5 would put it at 400.
    const double ticks = kFrame * *EvaluateExpression(time, t / kFrame);
    // The slack points away from zero because the cut goes towards it. A key whose result is not
    // finite keeps its time.
    return std::isfinite(ticks) ? TruncToInt(ticks + std::copysign(kSlack, ticks)) : t;
  };
  if (!(flags & kKeyCoordsValueOnly)) MapKeys(evaluate, kTrackSelectedKeys);
  return KeyExpression::Applied;
}

void BOOLControl::EditTimeRange(Interval range, unsigned flags) {
  Edit([&](Track& track) {
    // Linking needs keys; without them the given range is stored as an unlinked one.
    track.rangeLinked = (flags & kRangeLinkToKeys) && NumKeys() > 0;
    // The qualified call goes past this class's override, which would return the stored range
    // while track_ is not yet linked.
    track.range = track.rangeLinked ? Control::GetTimeRange() : range;
  });
}

void BOOLControl::DeleteTime(Interval span, unsigned flags) {
  Edit([&](Track& track) { DeleteSpan(track.keys, span, flags); });
}

void BOOLControl::ReverseTime(Interval span, unsigned flags) {
  const Interval window = Window(span, flags);
  const auto reverse = [&](TimeValue t) {
    // Mirrors a time within the span: for 100 to 200, a key at 130 goes to 170. Keys outside the
    // window, including those on an excluded end, stay.
    return window.InInterval(t) ? TruncToInt(span.start + Length({t, span.end})) : t;
  };
  MapKeys(reverse, kTrackAllKeys);
}

void BOOLControl::ScaleTime(Interval span, float factor) {
  if (!std::isfinite(factor)) return;
  const auto scale = [&](TimeValue t) {
    if (t < span.start) return t;
    // A key after the span keeps its distance from the span's end.
    const TimeValue inside = std::min(t, span.end);
    // With a span of 100 to 200 and factor 2, a key at 150 goes to 200, and one at 250 to 350: 100
    // plus the scaled 200 plus the 50 beyond the span.
    const double scaled = std::trunc(Length({span.start, inside}) * factor);
    return TruncToInt(span.start + scaled + Length({inside, t}));
  };
  // The range flag is not passed, so the stored range stays as it is.
  MapKeys(scale, kTrackAllKeys);
}

void BOOLControl::InsertTime(TimeValue at, TimeValue amount) {
  Edit([&](Track& track) { InsertSpan(track.keys, at, amount); });
}

void BOOLControl::MapKeys(const TimeMap& map, unsigned flags) {
  Edit([&](Track& track) {
    if ((flags & kTrackMapRange) && !track.range.Empty()) {
      track.range = {map(track.range.start), map(track.range.end)};
    }
    // Mapping all keys takes precedence over the selection, and the sliding and direction flags
    // then have no effect.
    if (flags & kTrackAllKeys) {
      for (BoolKey& key : track.keys) key.time = map(key.time);
    } else if (flags & kTrackSelectedKeys) {
      MapSelectedKeys(track.keys, map, flags);
    }
  });
}

bool BOOLControl::CanPasteTrack(const TrackClipObject& clip) const {
  return clip.ClassID() == ClassID();
}

std::unique_ptr<TrackClipObject> BOOLControl::CopyTrack(Interval span, unsigned flags) const {
  auto clip = std::make_unique<BoolTrackClip>(span);
  const Interval window = Window(span, flags);
  for (const BoolKey& key : track_.keys) {
    // Only the time is copied, so pasted keys arrive neither selected nor flagged.
    if (window.InInterval(key.time)) clip->keys.push_back({key.time});
  }
  return clip;
}

void BOOLControl::PasteTrack(const TrackClipObject& clip, Interval span, unsigned flags) {
  // The keys can be read only from this type, so the cast decides here rather than the class id
  // that CanPasteTrack compares.
  const auto* own = dynamic_cast<const BoolTrackClip*>(&clip);
  if (!own) return;
  Edit([&](Track& track) {
    // First the span is removed, then room for the clip is made, then its keys go in. Pasting a
    // clip of 0 to 50 with a key at 20 over 100 to 200 brings a key at 250 first to 150, then to
    // 200, and the new key lands at 120. kTimeNoSlide holds back only the first of these moves.
    DeleteSpan(track.keys, span, flags);
    InsertSpan(track.keys, span.start, Length(clip.clip));
    for (const BoolKey& key : own->keys) {
      Move(track.keys.emplace_back(key), Length({clip.clip.start, span.start}));
    }
  });
}

}  // namespace norvik
