// Controllers: values that change with time.
#pragma once

#include "host/sdk/math.h"
#include "host/sdk/reference.h"

namespace host {

// Whether setting a value keys it.
bool Animating();

// Sets Animate mode for its life. Defaults and conversions are written under AnimateMode(false).
class AnimateMode {
 public:
  explicit AnimateMode(bool on);
  ~AnimateMode();
  AnimateMode(const AnimateMode&) = delete;
  AnimateMode& operator=(const AnimateMode&) = delete;

 private:
  bool before_;
};

// A key of a float controller keeps its value in x.
struct ControlKey {
  TimeValue time = 0;
  Point3 value;
};

// Direct access to the keys of the host's controllers. Changes can be undone.
class IKeyControl {
 public:
  virtual void SetKey(int i, const ControlKey& key) = 0;
  // Call SortKeys before the controller is read again.
  virtual void AppendKey(const ControlKey& key) = 0;
  virtual void SortKeys() = 0;

 protected:
  ~IKeyControl() = default;
};

// A controller of one float (kFloatControlSuperClass) or of three (kPoint3ControlSuperClass). Both
// pass their value as a Point3, a float in x, so no caller can hand over too small a buffer.
class Control : public ReferenceTarget {
 public:
  // Narrows the interval to the span around t over which the value is constant.
  virtual Point3 GetValue(TimeValue t, Interval& valid) = 0;
  // In Animate mode this keys the value; otherwise it moves the whole track.
  virtual void SetValue(TimeValue t, Point3 value) = 0;
  // Takes over another controller's motion as well as it can.
  virtual void Copy(Control*) {}

  virtual bool IsAnimated() const { return NumKeys() > 0; }
  virtual int NumKeys() const { return 0; }
  virtual TimeValue GetKeyTime(int) const { return 0; }
  // The key at exactly that time, or -1.
  virtual int GetKeyIndex(TimeValue t) const;
  // From the first key to the last.
  virtual Interval GetTimeRange() const;
  virtual IKeyControl* GetKeyControlInterface() { return nullptr; }

  Point3 ValueAt(TimeValue t) {
    Interval valid = kForever;
    return GetValue(t, valid);
  }
};

// These run straight from key to key and hold their ends.
Control* NewDefaultFloatController();
Control* NewDefaultPoint3Controller();
Control* NewDefaultColorController();

}  // namespace host
