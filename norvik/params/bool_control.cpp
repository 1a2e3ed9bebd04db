// The on/off controller's value, undo and stored form.
#include "norvik/params/bool_control.h"

#include <algorithm>

#include "host/sdk/interface.h"
#include "host/sdk/undo.h"

namespace norvik {
namespace {

constexpr ChunkID kCountChunk = 0x130;
constexpr ChunkID kTimeChunk = 0x100;
constexpr ChunkID kFlagsChunk = 0x110;
constexpr ChunkID kStateChunk = 0x140;

// End when there is no further chunk; Error when it is another, or too short.
template <class... T>
IOResult ReadChunk(ILoad& load, ChunkID id, T&... values) {
  // End from here means only that no chunk is left, which Load accepts for the last chunk of a
  // file.
  if (const IOResult opened = load.OpenChunk(); opened != IOResult::Ok) return opened;
  const IOResult read = load.CurChunkID() == id ? load.ReadValues(values...) : IOResult::Error;
  // The chunk is closed even after a wrong id or a short read, and a close that fails turns a good
  // read into an Error.
  return load.CloseChunk() == IOResult::Ok ? read : IOResult::Error;
}

// The sort is stable, so keys that share a time keep their order.
void SortByTime(std::vector<BoolKey>& keys) { std::ranges::stable_sort(keys, {}, &BoolKey::time); }

}  // namespace

// One record serves a whole hold, however many changes a drag makes.
class BOOLControl::BoolKeyRestore : public RestoreObj {
 public:
  // Copies the track as it is now, so the record has to be made before Edit puts the changed track
  // in place. The flag keeps later edits of the same hold from adding further records.
  explicit BoolKeyRestore(BOOLControl& control) : control_(&control), other_(control.track_) {
    control.SetFlag(kFlagHeld);
  }

  void Restore(bool) override { Swap(); }
  void Redo() override { Swap(); }
  // Once the flag is cleared, the first edit of the next hold makes a record of its own.
  void EndHold() override {
    if (control_) control_->SetFlag(kFlagHeld, false);
  }

 private:
  // Undo and redo are the same exchange: other_ holds whichever state the control does not have at
  // the moment.
  void Swap() {
    if (!control_) return;
    std::swap(control_->track_, other_);
    control_->NotifyChanged();
  }

  Weak<BOOLControl> control_;
  Track other_;
};

void BOOLControl::Edit(const std::function<void(Track&)>& change, bool notify) {
  // While the change runs, track_ still holds the old keys, so a callback may read them through
  // HasKey, NumKeys or track_ itself.
  Track changed = track_;
  change(changed);
  SortByTime(changed.keys);
  // Compared after sorting, so an edit that comes to nothing leaves neither an undo record nor a
  // notification.
  if (changed == track_) return;
  if (theHold.Holding() && !TestFlag(kFlagHeld)) {
    theHold.Put(std::make_unique<BoolKeyRestore>(*this));
  }
  track_ = std::move(changed);
  if (notify) NotifyChanged();
}

Point3 BOOLControl::GetValue(TimeValue t, Interval& valid) {
  const auto& keys = track_.keys;
  // The number of keys at or before t decides the value. With the initial state off and keys at
  // 100 and 200, time 150 has one key behind it: the value is 1, valid from 100 to 199. Two keys
  // at one time cancel out.
  const auto next = std::ranges::upper_bound(keys, t, {}, &BoolKey::time);
  valid &= {next == keys.begin() ? kTimeNegInfinity : next[-1].time,
            next == keys.end() ? kTimePosInfinity : next->time - 1};
  const bool toggled = (next - keys.begin()) % 2 == 1;
  return {track_.initial != toggled ? 1.f : 0.f};
}

void BOOLControl::SetValue(TimeValue t, Point3 value) {
  // Anything above 0 means on. Past this line the value at t has to flip, so each branch below
  // toggles and the value itself is no longer needed.
  if ((value.x > 0) == (ValueAt(t).x > 0)) return;
  if (!Animating()) {
    // Flipping the initial state inverts the whole track, after the keys as well as before them.
    Edit([](Track& track) { track.initial = !track.initial; });
  } else if (IsKeyAtTime(t)) {
    // Removing a key at t flips everything from t on, just as adding one does, and saves stacking
    // a second key there.
    DeleteKeyAtTime(t);
  } else {
    AddNewKey(t, 0);
  }
}

void BOOLControl::Copy(Control* from) {
  if (!from || from->SuperClassID() != kFloatControlSuperClass) return;
  const Interval range = from->GetTimeRange();
  const TimeValue animStart = GetCOREInterface()->GetAnimRange().start;
  const auto isOn = [&](TimeValue t) { return from->ValueAt(t).x > 0; };
  // The other controller is sampled while track_ is unchanged, so even copying from itself reads
  // the old keys.
  Edit([&](Track& track) {
    track.keys.clear();
    // The initial state comes from the earlier of the two starts; a controller without a range is
    // sampled once only.
    bool on = track.initial = isOn(range.Empty() ? animStart : std::min(animStart, range.start));
    if (range.Empty()) return;
    // Frame by frame, and the end even when it lies between two.
    for (std::int64_t next = range.start; next - GetTicksPerFrame() < range.end;
         next += GetTicksPerFrame()) {
      const auto t = static_cast<TimeValue>(std::min<std::int64_t>(next, range.end));
      if (isOn(t) == on) continue;
      on = !on;
      track.keys.push_back({t});
    }
  });
}

Interval BOOLControl::GetTimeRange() const {
  return track_.rangeLinked && NumKeys() > 0 ? Control::GetTimeRange() : track_.range;
}

ReferenceTarget* BOOLControl::Clone(RemapDir&) {
  auto clone = std::make_unique<BOOLControl>();
  // Only the track is taken over, so the clone does not inherit the flag of a hold that is open on
  // this control.
  clone->track_ = track_;
  return clone.release();
}

IOResult BOOLControl::Save(ISave& save) {
  // Load reads the chunks in exactly this order: the count, a time and flags for each key, then
  // the state.
  save.WriteChunk(kCountChunk, NumKeys());
  for (const BoolKey& key : track_.keys) {
    save.WriteChunk(kTimeChunk, key.time);
    save.WriteChunk(kFlagsChunk, key.flags);
  }
  save.WriteChunk(kStateChunk, std::int32_t{track_.initial}, std::int32_t{track_.rangeLinked},
                  track_.range);
  return IOResult::Ok;
}

IOResult BOOLControl::Load(ILoad& load) {
  std::int32_t count = 0;
  if (const IOResult result = ReadChunk(load, kCountChunk, count); result != IOResult::Ok) {
    return result;
  }
  // Read into a local track, so a failed load leaves the controller as it was.
  Track track;
  // The table grows with the keys that are really there, whatever the count claims.
  for (int i = 0; i < count; ++i) {
    BoolKey& key = track.keys.emplace_back();
    if (ReadChunk(load, kTimeChunk, key.time) != IOResult::Ok ||
        ReadChunk(load, kFlagsChunk, key.flags) != IOResult::Ok) {
      return IOResult::Error;
    }
  }
  // Older files end with the keys.
  std::int32_t initial = 0, rangeLinked = 1;
  if (count < 0 ||
      ReadChunk(load, kStateChunk, initial, rangeLinked, track.range) == IOResult::Error) {
    return IOResult::Error;
  }
  track.initial = initial != 0;
  track.rangeLinked = rangeLinked != 0;
  // GetValue and PaintTrack search the keys by halving, which needs them in time order whatever
  // the file holds.
  SortByTime(track.keys);
  // Assigned directly rather than through Edit: loading makes no undo record and sends no
  // notification.
  track_ = std::move(track);
  return IOResult::Ok;
}

}  // namespace norvik
