// The host's own way to create an object by mouse: the object's creation callback is steered by the
// points of the viewport, and each object that is placed is one step of the undo list.
#pragma once

#include "host/core/core.h"

namespace host {

class CreationMode final : public CommandMode, private MouseCallBack {
 public:
  static constexpr int kID = 0x7E00;

  // Prepares the first object, which the command panel shows at once.
  CreationMode(Core& core, ClassDesc& desc);
  // Ends the edit of the prepared object, which is freed unless it was placed.
  ~CreationMode() override;
  CreationMode(const CreationMode&) = delete;
  CreationMode& operator=(const CreationMode&) = delete;

  const ClassDesc& Desc() const { return desc_; }

  int Class() const override { return kCreateCommandClass; }
  int ID() const override { return kID; }
  MouseCallBack* MouseProc(int& numPoints) override;
  ChangeForeground ChangeFGProc() const override { return ChangeForeground::Selected; }

 private:
  bool proc(desktop::WindowHandle window, MouseMessage message, int point, IPoint2 cursor) override;
  // Hands the point to the object; answers whether the run goes on.
  bool Steer(ViewExp& view, MouseMessage message, int point, IPoint2 cursor);
  bool Begin(ViewExp& view, IPoint2 cursor);
  void Finish();
  void Abort();
  void Prepare();
  void EndEdit();

  Core& core_;
  ClassDesc& desc_;
  Ref<Object> object_;  // Being edited; in node_ once a run has begun.
  Weak<INode> node_;
  Weak<INode> selectedBefore_;  // Selected again when a run is aborted.
  bool running_ = false;
};

}  // namespace host
