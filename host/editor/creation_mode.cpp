/*
 * Lets the user place one object after another. An object is made and opened for editing before
 * any click; the first point makes Begin open a hold and create its node, and Steer handles that
 * point and the later ones. A run ends in Finish, which accepts the hold, or in Abort, which
 * cancels it, and both prepare the next object.
 */
#include "host/editor/creation_mode.h"

#include "host/sdk/control.h"
#include "host/sdk/undo.h"

namespace host {
namespace {

constexpr int kUnlimitedPoints = 1000000;

}  // namespace

CreationMode::CreationMode(Core& core, ClassDesc& desc) : core_(core), desc_(desc) { Prepare(); }

CreationMode::~CreationMode() {
  // Abort prepares a new object, so EndEdit has to come after it.
  if (running_) Abort();
  EndEdit();
}

MouseCallBack* CreationMode::MouseProc(int& numPoints) {
  // So high that the object's callback, not the count, decides when the run ends.
  numPoints = kUnlimitedPoints;
  return this;
}

void CreationMode::Prepare() {
  object_ = static_cast<Object*>(core_.CreateInstance(desc_.SuperClassID(), desc_.ClassID()));
  // Without an object there is nothing to edit, and Begin then refuses every point.
  if (object_) object_->BeginEditParams(core_, kBeginEditCreate, nullptr);
}

void CreationMode::EndEdit() {
  if (object_) object_->EndEditParams(core_, kEndEditRemoveUI, nullptr);
  object_ = {};
}

bool CreationMode::proc(desktop::WindowHandle window, MouseMessage message, int point,
                        IPoint2 cursor) {
  ViewExp* view = core_.GetViewport(window);
  if (!view) return false;
  if (message == MouseMessage::Abort) {
    if (!running_) return false;
    // The callback hears of the abort while its object still exists; its answer is ignored, as the
    // run ends anyway.
    if (CreateMouseCallBack* steering = object_->GetCreateMouseCallBack()) {
      Matrix3 tm;
      steering->proc(*view, message, point, cursor, tm);
    }
    Abort();
    return false;
  }
  if (!running_) {
    if (message == MouseMessage::FreeMove) {
      view->SnapPreview(cursor);
      return true;
    }
    // A successful Begin falls through to Steer, so the object also receives the point that
    // started the run.
    if (message != MouseMessage::Point || !Begin(*view, cursor)) return false;
  }
  return Steer(*view, message, point, cursor);
}

bool CreationMode::Begin(ViewExp& view, IPoint2 cursor) {
  if (!object_ || view.IsConstructionPlaneEdgeOn()) return false;
  // Read before the new node is selected, for Abort to go back to.
  selectedBefore_ = core_.GetSelNode(0);
  theHold.Begin();
  INode* node = core_.CreateObjectNode(object_.get());
  if (!node) {
    theHold.Cancel();
    return false;
  }
  node_ = node;
  running_ = true;
  core_.SelectNode(node);
  const AnimateMode notAnimating(false);
  node->SetNodeTM(core_.GetTime(), TransMatrix(view.SnapPoint(cursor)));
  return true;
}

bool CreationMode::Steer(ViewExp& view, MouseMessage message, int point, IPoint2 cursor) {
  INode* node = node_.get();
  // The node is held weakly and may have been deleted between two points.
  if (!node) {
    Abort();
    return false;
  }
  CreateMouseCallBack* steering = object_->GetCreateMouseCallBack();
  // An object that has no say in its creation is placed where it is clicked.
  CreateResult result = CreateResult::Stop;
  if (steering) {
    const AnimateMode notAnimating(false);
    const TimeValue t = core_.GetTime();
    Matrix3 tm = node->GetNodeTM(t);
    result = steering->proc(view, message, point, cursor, tm);
    // Tested again because the callback itself may have removed the node.
    if (result != CreateResult::Abort && node_) node->SetNodeTM(t, tm);
  }
  core_.RedrawViews(core_.GetTime());
  switch (result) {
    case CreateResult::Continue:
      return true;
    case CreateResult::Stop:
      Finish();
      return false;
    case CreateResult::Abort:
      Abort();
      return false;
  }
  return false;
}

void CreationMode::Finish() {
  running_ = false;
  // The hold is accepted before Prepare, so the next object's making is not part of this step.
  theHold.Accept("Create " + desc_.ClassName());
  EndEdit();
  Prepare();
}

void CreationMode::Abort() {
  running_ = false;
  // Cancelling takes the node out of the scene again, and with it the object.
  EndEdit();
  theHold.Cancel();
  node_ = {};
  INode* before = selectedBefore_.get();
  // The earlier selection may be gone or out of the scene by now; then nothing is selected.
  core_.SelectNode(before && before->IsInScene() ? before : nullptr);
  core_.RedrawViews(core_.GetTime());
  Prepare();
}

}  // namespace host
