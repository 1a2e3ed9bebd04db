/*
 * Drives creation by clicks in a viewport. Begin prepares an object that waits without a node;
 * proc turns messages into snap previews until the first press and hands the rest to Place. Place
 * opens an undo hold at point 0, keeps it open while the object's callback shapes the node's
 * transform, then accepts or cancels it. Both endings prepare the next object, so the mode carries
 * on until End. A set node_ marks a run in progress.
 */
#include "host/core/create_mode.h"

#include "host/sdk/control.h"
#include "host/sdk/undo.h"

namespace host {
namespace {

// A click, a drag and as many clicks as the object asks for.
constexpr int kUnlimitedPoints = 1000000;

}  // namespace

bool CreateMode::Begin(ClassDesc& desc) {
  // A run still open for the old class is cancelled while desc_ and object_ still belong to it.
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
  if (!object_) return false;
  mouse_ = object_->GetCreateMouseCallBack();
  object_->BeginEditParams(core_, kBeginEditCreate, nullptr);
  return true;
}

void CreateMode::Cancel() {
  if (!node_) return;
  node_ = {};
  theHold.Cancel();
  INode* before = selectedBefore_.get();
  // The earlier node is held weakly and may have left the scene meanwhile, so both are tested
  // before it is selected again.
  core_.SelectNode(before && before->IsInScene() ? before : nullptr);
}

MouseCallBack* CreateMode::MouseProc(int& numPoints) {
  numPoints = kUnlimitedPoints;
  return this;
}

bool CreateMode::proc(desktop::WindowHandle window, MouseMessage message, int point,
                      IPoint2 cursor) {
  ViewExp* view = core_.GetViewport(window);
  if (!view || !object_) return false;
  if (message == MouseMessage::Abort) {
    if (!node_) return false;
    Matrix3 unused;
    // The callback hears of the abort while the node still exists; Cancel removes it right after.
    if (mouse_) mouse_->proc(*view, message, point, cursor, unused);
    Cancel();
    NewObject();
    core_.RedrawViews(core_.GetTime());
    return false;
  }
  if (!node_ && (message != MouseMessage::Point || point != 0)) {
    // Before the first press the object may only show where it would snap.
    Matrix3 unused;
    if (message != MouseMessage::FreeMove) return true;
    if (mouse_) {
      mouse_->proc(*view, message, 0, cursor, unused);
    } else {
      view->SnapPreview(cursor);
    }
    return true;
  }
  return Place(*view, message, point, cursor);
}

bool CreateMode::Place(ViewExp& view, MouseMessage message, int point, IPoint2 cursor) {
  const TimeValue t = core_.GetTime();
  // A new object is placed, never keyed, whatever the Animate button says.
  const AnimateMode notAnimating(false);
  if (!node_) {
    if (view.IsConstructionPlaneEdgeOn()) return false;
    selectedBefore_ = core_.GetSelNode(0);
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
  // An object that has no say in its creation is placed where it is clicked.
  CreateResult result = CreateResult::Stop;
  if (mouse_) {
    result = mouse_->proc(view, message, point, cursor, tm);
  } else {
    tm = TransMatrix(view.SnapPoint(cursor));
  }
  if (result == CreateResult::Abort) {
    Cancel();
    NewObject();
    core_.RedrawViews(t);
    return false;
  }
  // node_ is weak and is tested again in case the node went away during the callback.
  if (node_) node_->SetNodeTM(t, tm);
  if (result == CreateResult::Continue) {
    core_.RedrawViews(t);
    return true;
  }
  // Cleared before the next object is prepared, so that a later Cancel leaves the accepted node
  // alone.
  node_ = {};
  theHold.Accept("Create " + desc_->ClassName());
  NewObject();
  core_.RedrawViews(t);
  return false;
}

}  // namespace host
