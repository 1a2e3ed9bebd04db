// The host's own creation mode, for a class that runs none of its own: each run of points goes
// through the object's creation callback and, unless it is aborted, leaves one new node behind as
// one step of the undo list. The prepared object shows its pages in the command panel; an aborted
// run selects again what was selected before it.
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

  // Prepares the first object; false when the class makes none. An object without a creation
  // callback is placed where it is clicked.
  bool Begin(ClassDesc& desc);
  // Cancels a creation that is half done and frees the object that was never placed.
  void End();

  int Class() const override { return kCreateCommandClass; }
  int ID() const override { return kID; }
  MouseCallBack* MouseProc(int& numPoints) override;
  ChangeForeground ChangeFGProc() const override { return ChangeForeground::Selected; }

 private:
  bool proc(desktop::WindowHandle window, MouseMessage message, int point, IPoint2 cursor) override;
  bool Place(ViewExp& view, MouseMessage message, int point, IPoint2 cursor);
  // In place of the present object, which is freed unless a node holds it.
  bool NewObject();
  // Takes the node of a run that is half done out of the scene again.
  void Cancel();

  Interface& core_;
  ClassDesc* desc_ = nullptr;
  Ref<Object> object_;
  CreateMouseCallBack* mouse_ = nullptr;  // Null for an object placed with a click.
  // The node being placed, from point 0 until the run of points ends.
  Weak<INode> node_;
  Weak<INode> selectedBefore_;
};

}  // namespace host
