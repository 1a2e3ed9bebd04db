#include "host/core/create_mode.h"

#include "host/sdk/undo.h"

namespace host {
namespace {

// A click, a drag and as many clicks as the object asks for.
constexpr int kUnlimitedPoints = 1000000;

}  // namespace

bool CreateMode::Begin(ClassDesc& desc) {
  End();
  desc_ = &desc;
  if (NewObject()) return true;
  desc_ = nullptr;
  return false;
}

void CreateMode::End() {
  Cancel();
  if (object_) object_->EndEditParams(core_, kEndEditRemoveUI, nullptr);
  object_ = {};
  mouse_ = nullptr;
  desc_ = nullptr;
}

bool CreateMode::NewObject() {
  if (object_) object_->EndEditParams(core_, kEndEditRemoveUI, nullptr);
  object_ = dynamic_cast<Object*>(core_.CreateInstance(desc_->SuperClassID(), desc_->ClassID()));
  mouse_ = object_ ? object_->GetCreateMouseCallBack() : nullptr;
  if (!mouse_) {
    object_ = {};
    return false;
  }
  object_->BeginEditParams(core_, kBeginEditCreate, nullptr);
  return true;
}

void CreateMode::Cancel() {
  if (!node_) return;
  node_ = {};
  theHold.Cancel();
}

MouseCallBack* CreateMode::MouseProc(int& numPoints) {
  numPoints = kUnlimitedPoints;
  return this;
}

bool CreateMode::proc(desktop::WindowHandle window, MouseMessage message, int point,
                      IPoint2 cursor) {
  ViewExp* view = core_.GetViewport(window);
  if (!view || !mouse_) return false;
  if (message == MouseMessage::Abort) {
    if (!node_) return false;
    Matrix3 unused;
    mouse_->proc(*view, message, point, cursor, unused);
    Cancel();
    NewObject();
    core_.RedrawViews(core_.GetTime());
    return false;
  }
  if (!node_ && (message != MouseMessage::Point || point != 0)) {
    // Before the first press the object may only show where it would snap.
    Matrix3 unused;
    if (message == MouseMessage::FreeMove) mouse_->proc(*view, message, 0, cursor, unused);
    return true;
  }
  return Place(*view, message, point, cursor);
}

bool CreateMode::Place(ViewExp& view, MouseMessage message, int point, IPoint2 cursor) {
  const TimeValue t = core_.GetTime();
  if (!node_) {
    theHold.Begin();
    INode* node = core_.CreateObjectNode(object_.get());
    if (!node) {
      theHold.Cancel();
      return false;
    }
    node_ = node;
    core_.SelectNode(node);
  }
  Matrix3 tm = node_->GetNodeTM(t);
  const CreateResult result = mouse_->proc(view, message, point, cursor, tm);
  if (result == CreateResult::Abort) {
    Cancel();
    NewObject();
    core_.RedrawViews(t);
    return false;
  }
  if (node_) node_->SetNodeTM(t, tm);
  if (result == CreateResult::Continue) {
    core_.RedrawViews(t);
    return true;
  }
  node_ = {};
  theHold.Accept("Create " + desc_->ClassName());
  NewObject();
  core_.RedrawViews(t);
  return false;
}

}  // namespace host
