// The host's own creation mode, for a class that runs none of its own: each run of points goes
// through the object's creation callback and, unless it is aborted, leaves one new node behind as
// one step of the undo list.
#pragma once

#include <string>

#include "host/sdk/interface.h"
#include "host/sdk/node.h"

namespace host {

class CreateMode : public CommandMode, private MouseCallBack {
 public:
  static constexpr int kID = 0x2001;

  explicit CreateMode(Interface& core) : core_(core) {}
  ~CreateMode() override { End(); }
  CreateMode(const CreateMode&) = delete;
  CreateMode& operator=(const CreateMode&) = delete;

  // Prepares the first object; false when the class makes none that can be created by mouse.
  bool Begin(ClassDesc& desc);
  // Cancels a creation that is half done and frees the object that was never placed.
  void End();

  int Class() const override { return kCreateCommandClass; }
  int ID() const override { return kID; }
  MouseCallBack* MouseProc(int& numPoints) override;

 private:
  bool proc(desktop::WindowHandle window, MouseMessage message, int point, IPoint2 cursor) override;
  bool Place(ViewExp& view, MouseMessage message, int point, IPoint2 cursor);
  // In place of the present object, which is freed unless a node holds it.
  bool NewObject();
  void Cancel();

  Interface& core_;
  ClassDesc* desc_ = nullptr;
  Ref<Object> object_;
  CreateMouseCallBack* mouse_ = nullptr;
  // The node being placed, from point 0 until the run of points ends.
  Weak<INode> node_;
};

}  // namespace host
