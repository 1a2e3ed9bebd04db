// One parameter and the controls that show it, within one map. Without its controls or its array
// an item does nothing.
#pragma once

#include <memory>

#include "desktop/window.h"
#include "host/sdk/param_block.h"
#include "norvik/maps/item_desc.h"
#include "norvik/maps/user_dialog.h"

namespace norvik {

class ParameterBlock;

// The name of a spinner's undo step.
inline constexpr const char* kParameterChange = "Parameter Change";

// A message to a dialog.
struct DialogMessage {
  unsigned code;
  desktop::WParam wParam = 0;
  desktop::LParam lParam = 0;

  int Sender() const { return desktop::LowWord(wParam); }
  int Detail() const { return desktop::HighWord(wParam); }
  bool IsCommand(int id, int detail = desktop::kClicked) const {
    return code == desktop::msg::kCommand && Sender() == id && Detail() == detail;
  }
};

class NORVIK_API ParamMapItem {
 public:
  ParamMapItem(ParamMap& map, ParamItemDesc desc) : map_(map), desc_(std::move(desc)) {}
  ParamMapItem(const ParamMapItem&) = delete;
  ParamMapItem& operator=(const ParamMapItem&) = delete;
  virtual ~ParamMapItem() = default;

  const ParamItemDesc& Desc() const { return desc_; }
  ParamMap& getParamMap() const { return map_; }
  int getPID() const { return desc_.pid; }
  TimeValue getTime() const { return time_; }
  bool isKeyAtTime() const;

  // From the parameter to the controls, and back. Both then run the callbacks.
  void map();
  void remap();

  void enable(bool on = true);
  void disable() { enable(false); }
  void setRedraw(bool on) { desc_.redraw = on; }
  void setValItemProc(ValItemProc proc) { valItemProc_ = std::move(proc); }
  void unsetValItemProc() { valItemProc_ = {}; }

 protected:
  // Bind answers whether the controls are there.
  virtual bool Bind() { return Control() != desktop::kNoWindow; }
  virtual void Unbind() {}
  // Both are called only with controls, an array and a parameter.
  virtual void Show() = 0;
  virtual void Store() = 0;
  // True when the message was the item's own.
  virtual bool Handle(const DialogMessage& message) = 0;

  desktop::WindowHandle Dialog() const { return dialog_; }
  int ControlId(int i = 0) const { return desc_.controls[i]; }
  desktop::WindowHandle Control(int i = 0) const {
    return desktop::GetDlgItem(dialog_, ControlId(i));
  }
  desktop::LResult Send(unsigned message, desktop::WParam wParam = 0,
                        desktop::LParam lParam = 0) const {
    return desktop::SendMessage(Control(), message, wParam, lParam);
  }
  // Null when the array is of another class, or gone.
  ParameterBlock* Block() const;

  // T is int, float or Point3.
  template <class T>
  T Read() const {
    T value{};
    Interval valid = kForever;
    Array()->GetValue(desc_.pid, time_, value, valid);
    return value;
  }
  template <class T>
  void Write(T value);

  // What follows a change in the item's own controls: remap, and show it in the other maps.
  void Changed();

  // The item has opened an undo hold, which must not outlast its controls.
  void BeginHold();
  void EndHold(const char* name, bool accept = true);

 private:
  friend class ParamMap;

  void create(desktop::WindowHandle dialog, TimeValue t);
  void destroy();
  bool proc(const DialogMessage& message);
  // Brackets at the corners of the controls, in the context's pen.
  void paintFrame(desktop::DeviceContext& dc) const;

  IParamArray* Array() const;
  bool IsLive() const { return bound_ && Array(); }
  void RunCallbacks(unsigned code);
  desktop::WindowHandle StaticButton() const;
  void ShowStatic() const;
  void ToggleStatic();
  template <class Work>
  void WhileBusy(Work work);

  ParamMap& map_;
  ParamItemDesc desc_;
  ValItemProc valItemProc_;
  desktop::WindowHandle dialog_ = desktop::kNoWindow;
  TimeValue time_ = 0;
  bool bound_ = false;
  bool busy_ = false;
  bool holding_ = false;
};

}  // namespace norvik
