/*
 * Keeps one object open for editing and, at a click on a node that the kind accepts, attaches it
 * there as a child. Moving the mouse records the node under the cursor in picked_, and the click
 * uses that record instead of picking again. node_ tells whether the object is still fresh (null)
 * or already attached. Init must come before any mouse message, since the handlers use the
 * pointers that it stores.
 */
#include "common/pick_create_mode.h"

#include "desktop/mouse.h"
#include "host/sdk/assert.h"
#include "host/sdk/control.h"
#include "host/sdk/particles.h"
#include "host/sdk/undo.h"

namespace common {
namespace {

constexpr int kUnlimitedPoints = 1000000;

}  // namespace

bool IsParticleSystem(Object& object) { return GetParticleInterface(&object) != nullptr; }

void PickCreateCallBack::Init(Interface& core, ClassDesc& desc, const PickKind& kind) {
  core_ = &core;
  desc_ = &desc;
  kind_ = &kind;
  picked_ = {};
  CreateNewObject();
}

void PickCreateCallBack::End() {
  // Editing ends while object_ still holds the object. End also runs before the first object
  // exists, hence the test.
  if (object_) object_->EndEditParams(*core_, kEndEditRemoveUI, nullptr);
  DeleteReference(0);
  object_ = {};
}

void PickCreateCallBack::CreateNewObject() {
  End();
  object_ = static_cast<Object*>(core_->CreateInstance(desc_->SuperClassID(), desc_->ClassID()));
  // The instance may be null; Click tests for that too before it attaches anything.
  if (object_) object_->BeginEditParams(*core_, kBeginEditCreate, nullptr);
}

bool PickCreateCallBack::proc(desktop::WindowHandle window, MouseMessage message, int,
                              IPoint2 cursor) {
  switch (message) {
    case MouseMessage::FreeMove:
      Hover(window, cursor);
      return true;
    case MouseMessage::Point:
      Click(window);
      return false;
    case MouseMessage::Abort:
      CreateNewObject();
      core_->RedrawViews(core_->GetTime());
      return false;
    default:
      return true;
  }
}

void PickCreateCallBack::Hover(desktop::WindowHandle window, IPoint2 cursor) {
  INode* node = core_->PickNode(window, cursor);
  // Over a node without an object, the last pick and the cursor stay as they are.
  if (node && !node->GetObjectRef()) return;
  if (node && kind_->accepts(*node->GetObjectRef())) {
    picked_ = node;
    kind_->showCursor();
  } else {
    picked_ = {};
    desktop::SetCursor(desktop::Cursor::Arrow);
  }
}

void PickCreateCallBack::Click(desktop::WindowHandle window) {
  const ViewExp* view = core_->GetViewport(window);
  HOST_ASSERT(view);
  // A click for which SetActiveViewport answers true creates nothing.
  if (core_->SetActiveViewport(window) || view->IsConstructionPlaneEdgeOn()) return;
  // The node may have been deleted or taken out of the scene since the mouse last moved.
  if (!picked_ || !picked_->IsInScene()) return;

  // The present object already has its node, so this click needs another. The first click after
  // Init uses the object made there.
  if (node_) CreateNewObject();
  if (object_) AttachTo(*picked_);
}

void PickCreateCallBack::AttachTo(INode& parent) {
  // An object is placed where it belongs, never keyed there, whatever the Animate button says.
  const AnimateMode notAnimating(false);
  ScopedHold hold;
  INode* node = core_->CreateObjectNode(object_.get());
  // Leaves without Accept, so no undo step is recorded under the kind's name.
  if (!node) return;

  const TimeValue t = core_->GetTime();
  if (kind_->namePrefix) node->SetName(kind_->namePrefix + parent.GetName());
  core_->SelectNode(node);
  parent.AttachChild(node);
  // The new node takes its parent's transform at the present time, and so starts out coinciding
  // with it.
  node->SetNodeTM(t, parent.GetNodeTM(t));
  core_->RedrawViews(t);
  // From here on, deletion of the node reaches NotifyRefChanged.
  MakeRefByID(0, node);
  hold.Accept(kind_->undoName);
}

void PickCreateCallBack::SetReference(int i, ReferenceTarget* target) {
  if (i == 0) StoreIfA(node_, target);
}

RefResult PickCreateCallBack::NotifyRefChanged(Interval, ReferenceTarget*, PartID&,
                                               RefMessage message) {
  // The edited object belonged to the deleted node, so a fresh one takes its place and the next
  // click can attach again.
  if (message == kRefTargetDeleted) CreateNewObject();
  return RefResult::Succeed;
}

void PickCreateMode::Begin(Interface& core, ClassDesc& desc, const PickKind& kind) {
  // Set before the push, because ID() answers from it.
  id_ = kind.modeID;
  callback_.Init(core, desc, kind);
  core.PushCommandMode(this);
}

void PickCreateMode::End(Interface& core) {
  callback_.End();
  core.RemoveMode(this);
}

MouseCallBack* PickCreateMode::MouseProc(int& numPoints) {
  numPoints = kUnlimitedPoints;
  return &callback_;
}

PickCreateMode& GetPickCreateMode() {
  static PickCreateMode mode;
  return mode;
}

}  // namespace common
