// Editing the keys of a track: selecting them, moving them in time, and copying and pasting spans.
// A controller offers this by deriving from ITrackKeys as well.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "host/sdk/reference.h"

namespace host {

// Which ends of an interval count as inside it, and whether later keys close the gap.
inline constexpr unsigned kTimeIncludeStart = 0x400;
inline constexpr unsigned kTimeIncludeEnd = 0x800;
inline constexpr unsigned kTimeNoSlide = 0x1000;

// For MapKeys and DeleteKeys.
inline constexpr unsigned kTrackSelectedKeys = 1;
inline constexpr unsigned kTrackAllKeys = 2;
inline constexpr unsigned kTrackSlideUnselected = 4;
inline constexpr unsigned kTrackRightToLeft = 8;
inline constexpr unsigned kTrackMapRange = 0x40;

inline constexpr unsigned kRangeLinkToKeys = 1;

inline constexpr unsigned kSelectHitKeys = 1;
inline constexpr unsigned kDeselectHitKeys = 2;
inline constexpr unsigned kDeselectAllKeys = 4;

inline constexpr unsigned kAddKeySelected = 1;
inline constexpr unsigned kAddKeyFlagged = 4;

inline constexpr unsigned kKeyCoordsValueOnly = 2;

inline constexpr unsigned kHitSelectedOnly = 1;
inline constexpr unsigned kHitUnselectedOnly = 2;
inline constexpr unsigned kHitFirstOnly = 4;

enum class SelectedKeys { None = 1, AtSeveralTimes = 2, AtOneTime = 4 };
enum class KeyExpression { Invalid = 1, Applied = 2 };

struct TrackHit {
  int key = 0;
  unsigned flags = 0;

  bool operator==(const TrackHit&) const = default;
};

using TimeMap = std::function<TimeValue(TimeValue)>;

// A span copied from a track.
class TrackClipObject {
 public:
  explicit TrackClipObject(Interval copied) : clip(copied) {}
  virtual ~TrackClipObject() = default;

  // Of the controller that it came from.
  virtual SClass_ID SuperClassID() const = 0;
  virtual Class_ID ClassID() const = 0;

  Interval clip;
};

// Keys are numbered in time order, as Control numbers them. A number that no key has is ignored.
class ITrackKeys {
 public:
  virtual bool IsKeyAtTime(TimeValue t) const = 0;
  virtual void AddNewKey(TimeValue t, unsigned flags) = 0;
  virtual void CloneSelectedKeys() = 0;
  virtual void DeleteKeyAtTime(TimeValue t) = 0;
  virtual void DeleteKeyByIndex(int i) = 0;
  virtual void DeleteKeys(unsigned flags) = 0;

  virtual void SelectKeys(std::span<const TrackHit> hits, unsigned flags) = 0;
  virtual void SelectKeyByIndex(int i, bool on) = 0;
  virtual bool IsKeySelected(int i) const = 0;
  virtual int NumSelKeys() const = 0;
  // One key can be marked, so that it is found again after the keys were sorted.
  virtual void FlagKey(TrackHit hit) = 0;
  virtual int GetFlagKeyIndex() const = 0;

  // The time is set only when the selected keys share one.
  virtual SelectedKeys GetSelKeyCoords(TimeValue& t) const = 0;
  virtual void SetSelKeyCoords(TimeValue t, unsigned flags) = 0;
  // The expression gives a key's new frame from its present one, n. See host/sdk/expression.h.
  virtual KeyExpression SetSelKeyCoordsExpr(std::string_view time, unsigned flags) = 0;

  virtual void EditTimeRange(Interval range, unsigned flags) = 0;
  virtual void DeleteTime(Interval span, unsigned flags) = 0;
  virtual void ReverseTime(Interval span, unsigned flags) = 0;
  virtual void ScaleTime(Interval span, float factor) = 0;
  virtual void InsertTime(TimeValue at, TimeValue amount) = 0;
  virtual void MapKeys(const TimeMap& map, unsigned flags) = 0;

  virtual bool CanCopyTrack() const = 0;
  virtual bool CanPasteTrack(const TrackClipObject& clip) const = 0;
  virtual std::unique_ptr<TrackClipObject> CopyTrack(Interval span, unsigned flags) const = 0;
  virtual void PasteTrack(const TrackClipObject& clip, Interval span, unsigned flags) = 0;

  // Appends the keys that are drawn inside the rectangle.
  virtual void HitTestTrack(std::vector<TrackHit>& hits, const desktop::Rect& hit,
                            const TrackArea& area, unsigned flags) const = 0;

 protected:
  ~ITrackKeys() = default;
};

}  // namespace host
