/*
 * Sets a key at a given time through the key interface of a parameter's controller. The three
 * WriteKey overloads turn their value into a Point3, with a plain number in its first component,
 * and share Write.
 */
#include "norvik/maps/write_key.h"

#include "host/sdk/interface.h"

namespace norvik {
namespace {

// A block rounds an animated whole number down, so its key lies in the middle of its step.
Point3 KeyValue(int value) { return {value + 0.5f, 0, 0}; }
Point3 KeyValue(float value) { return {value, 0, 0}; }

Control* NewFloatController() {
  return static_cast<Control*>(
      GetCOREInterface()->CreateInstance(kFloatControlSuperClass, kBezierFloatControlClassID));
}

IKeyControl* KeysOf(Control* control) {
  return control ? control->GetKeyControlInterface() : nullptr;
}

bool Write(IParamBlock& block, int pid, const ControlKey& key, Point3 valueAtStart,
           Control* (*newController)()) {
  if (!block.GetController(pid)) {
    const Ref<Control> fresh = newController();
    // Tested before the controller is attached, so a failure leaves the block as it was.
    if (!KeysOf(fresh.get())) return false;
    KeysOf(fresh.get())->AppendKey({0, valueAtStart});
    block.SetController(pid, fresh.get(), false);
  }

  Control* control = block.GetController(pid);
  IKeyControl* keys = KeysOf(control);
  if (!keys) return false;
  // A key at that very time is replaced. Otherwise the new one is appended at the end and needs
  // sorting: with keys at 0 and 100, one for 50 starts out third and moves to second.
  if (const int index = control->GetKeyIndex(key.time); index >= 0) {
    keys->SetKey(index, key);
  } else {
    keys->AppendKey(key);
    keys->SortKeys();
  }
  return true;
}

}  // namespace

bool WriteKey(IParamBlock& block, int pid, TimeValue t, int value) {
  return Write(block, pid, {t, KeyValue(value)}, KeyValue(block.GetInt(pid)), NewFloatController);
}

bool WriteKey(IParamBlock& block, int pid, TimeValue t, float value) {
  return Write(block, pid, {t, KeyValue(value)}, KeyValue(block.GetFloat(pid)), NewFloatController);
}

bool WriteKey(IParamBlock& block, int pid, TimeValue t, Point3 color) {
  return Write(block, pid, {t, color}, block.GetPoint3(pid), NewDefaultColorController);
}

}  // namespace norvik
