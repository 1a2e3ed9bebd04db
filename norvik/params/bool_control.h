// The controller of a switch: its value is 0 or 1, and every key toggles it.
#pragma once

#include <cstdint>
#include <vector>

#include "host/sdk/control.h"
#include "host/sdk/module.h"
#include "host/sdk/track_keys.h"
#include "norvik/api.h"

namespace norvik {

inline constexpr ClassInfo kBoolControlClass{
    "NVKBOOL", kFloatControlSuperClass, {0x4cd67c06, 0x61ad0801}};

// A key holds no value. Whether it switches on or off follows from how many keys come before it,
// so adding or deleting one inverts everything after it.
struct BoolKey {
  // Save writes the flags as they stand, so the bits may not be renumbered.
  static constexpr std::uint32_t kSelected = 1;
  static constexpr std::uint32_t kFlagged = 2;

  TimeValue time = 0;
  std::uint32_t flags = 0;

  bool Selected() const { return (flags & kSelected) != 0; }
  bool operator==(const BoolKey&) const = default;
};

// Every change to the keys made through Control or ITrackKeys ends in Edit, which sorts, records
// and notifies. Code that assigns track_ directly, as Load does, has to keep the time order
// itself.
class NORVIK_API BOOLControl final : public Control, public ITrackKeys {
 public:
  // Control.
  Point3 GetValue(TimeValue t, Interval& valid) override;
  void SetValue(TimeValue t, Point3 value) override;
  void Copy(Control* from) override;
  // True without keys as well.
  bool IsAnimated() const override { return true; }
  int NumKeys() const override { return static_cast<int>(track_.keys.size()); }
  // An index outside the keys gives 0, which is also a proper key time, so a caller has to check
  // the index to tell them apart.
  TimeValue GetKeyTime(int i) const override { return HasKey(i) ? track_.keys[i].time : 0; }
  Interval GetTimeRange() const override;

  // ITrackKeys.
  bool IsKeyAtTime(TimeValue t) const override { return GetKeyIndex(t) >= 0; }
  void AddNewKey(TimeValue t, unsigned flags) override;
  void CloneSelectedKeys() override;
  // GetKeyIndex gives a negative index when no key lies at t, and DeleteKeyByIndex ignores that.
  void DeleteKeyAtTime(TimeValue t) override { DeleteKeyByIndex(GetKeyIndex(t)); }
  void DeleteKeyByIndex(int i) override;
  void DeleteKeys(unsigned flags) override;
  void SelectKeys(std::span<const TrackHit> hits, unsigned flags) override;
  void SelectKeyByIndex(int i, bool on) override;
  bool IsKeySelected(int i) const override { return HasKey(i) && track_.keys[i].Selected(); }
  int NumSelKeys() const override;
  void FlagKey(TrackHit hit) override;
  int GetFlagKeyIndex() const override;
  SelectedKeys GetSelKeyCoords(TimeValue& t) const override;
  void SetSelKeyCoords(TimeValue t, unsigned flags) override;
  KeyExpression SetSelKeyCoordsExpr(std::string_view time, unsigned flags) override;
  void EditTimeRange(Interval range, unsigned flags) override;
  void DeleteTime(Interval span, unsigned flags) override;
  void ReverseTime(Interval span, unsigned flags) override;
  void ScaleTime(Interval span, float factor) override;
  void InsertTime(TimeValue at, TimeValue amount) override;
  void MapKeys(const TimeMap& map, unsigned flags) override;
  bool CanCopyTrack() const override { return true; }
  bool CanPasteTrack(const TrackClipObject& clip) const override;
  std::unique_ptr<TrackClipObject> CopyTrack(Interval span, unsigned flags) const override;
  void PasteTrack(const TrackClipObject& clip, Interval span, unsigned flags) override;
  void HitTestTrack(std::vector<TrackHit>& hits, const desktop::Rect& hit, const TrackArea& area,
                    unsigned flags) const override;

  // ReferenceTarget.
  Class_ID ClassID() const override { return kBoolControlClass.id; }
  SClass_ID SuperClassID() const override { return kBoolControlClass.superClass; }
  std::string GetClassName() const override { return kBoolControlClass.name; }
  bool PaintTrack(ParamDimension*, desktop::DeviceContext& dc, const TrackArea& area,
                  unsigned flags) override;
  ReferenceTarget* Clone(RemapDir&) override;
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;

 private:
  // The whole state that undo exchanges and Clone copies. A field added here takes part in both by
  // itself, but Save and Load have to be extended by hand.
  struct Track {
    std::vector<BoolKey> keys;  // In time order; two may share a time.
    bool initial = false;       // Before the first key.
    // While this is set and there are keys, GetTimeRange leaves the stored range aside.
    bool rangeLinked = true;
    Interval range;

    // Edit drops a change that this comparison does not see, so every field has to take part in
    // it.
    bool operator==(const Track&) const = default;
  };
  // Nested so that it can reach track_ and the private Track type.
  class BoolKeyRestore;

  // Checked against track_, yet good inside an Edit callback too as long as the callback has not
  // added or removed keys: the copy starts with the same ones.
  bool HasKey(int i) const { return i >= 0 && i < NumKeys(); }
  // Runs the change on a copy of the track. When that differs, it is sorted and takes the track's
  // place, recorded if a hold is open.
  void Edit(const std::function<void(Track&)>& change, bool notify = true);

  Track track_;
};

}  // namespace norvik
