// The host's controllers: a list of keys, or one constant while there are none.
#pragma once

#include <vector>

#include "host/sdk/control.h"
#include "host/sdk/module.h"

namespace host {

// Both linear classes and the eased one run on KeyedControl; the record passed to it decides which
// it is.
inline constexpr ClassInfo kLinearFloatClass{"Linear Float", kFloatControlSuperClass,
                                             kLinearFloatControlClassID};
inline constexpr ClassInfo kLinearPoint3Class{"Linear Point3", kPoint3ControlSuperClass,
                                              kLinearPoint3ControlClassID};
// Its tangents are flat, so it eases in and out of every key.
inline constexpr ClassInfo kBezierFloatClass{"Bezier Float", kFloatControlSuperClass,
                                             kBezierFloatControlClassID};

// One class for float and point tracks alike. Values travel as Point3 in either case, and a float
// track is read through its x.
class KeyedControl : public Control, private IKeyControl {
 public:
  // The record is copied, so it need not outlive the controller.
  explicit KeyedControl(const ClassInfo& info) : info_(info) {}

  Class_ID ClassID() const override { return info_.id; }
  SClass_ID SuperClassID() const override { return info_.superClass; }
  std::string GetClassName() const override { return info_.name; }
  ReferenceTarget* Clone(RemapDir& remap) override;
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;

  Point3 GetValue(TimeValue t, Interval& valid) override;
  void SetValue(TimeValue t, Point3 value) override;
  int NumKeys() const override { return static_cast<int>(track_.keys.size()); }
  TimeValue GetKeyTime(int i) const override { return track_.keys[i].time; }
  // The key interface is a private base, so this is the way for outside code to edit keys.
  IKeyControl* GetKeyControlInterface() override { return this; }

 private:
  // The complete state that undo swaps and Clone copies. Keys must be in ascending time; the
  // constant counts only while there are none.
  struct Track {
    Point3 constant;
    std::vector<ControlKey> keys;
  };

  // The index is not checked and must lie below NumKeys.
  void SetKey(int i, const ControlKey& key) override;
  void AppendKey(const ControlKey& key) override;
  void SortKeys() override;

  void HoldTrack();
  void PutKey(const ControlKey& key);

  ClassInfo info_;
  Track track_;
};

}  // namespace host
