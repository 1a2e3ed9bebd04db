/*
 * Places a helper by mouse, draws and hit-tests it as a marker, and keeps the object and material
 * channel numbers that it carries. A drag in proc ends in AttachToNodeAt, which parents the helper
 * to the node under the cursor and remembers that node in alignTo_; the next Display then moves
 * the helper onto it. While IsAutomatic holds, the helper has no marker, empty bounds and no
 * creation by mouse.
 */
#include "glintfx/base/helper.h"

#include <unordered_set>

#include "common/marker.h"
#include "glintfx/base/object_editor.h"
#include "host/sdk/assert.h"
#include "host/sdk/control.h"
#include "host/sdk/interface.h"
#include "norvik/base/scan_tree.h"

namespace glintfx {

void Channels::Save(ISave& save, ChunkID numbersChunk) const {
  save.WriteChunk(numbersChunk, object, material);
  save.WriteChunk(numbersChunk + 1, useObject, useMaterial);
}

// Handles one chunk a call and needs the numbersChunk that Save was given. A chunk with another id
// is left unread and is no error.
IOResult Channels::Load(ILoad& load, ChunkID numbersChunk) {
  if (load.CurChunkID() == numbersChunk) return load.ReadValues(object, material);
  if (load.CurChunkID() == numbersChunk + 1) return load.ReadValues(useObject, useMaterial);
  return IOResult::Ok;
}

std::int32_t* Helper::ChannelField(int id) {
  switch (id) {
    case kUseObjectChannelId:
      return &channels.useObject;
    case kUseMaterialChannelId:
      return &channels.useMaterial;
    case kObjectChannelId:
      return &channels.object;
    case kMaterialChannelId:
      return &channels.material;
    default:
      return nullptr;
  }
}

bool Helper::SetValue(int id, TimeValue, int value) {
  std::int32_t* field = ChannelField(id);
  if (field) *field = value;
  return field != nullptr;
}

// An id that ChannelField does not know gives false and leaves value as it was. The channels hold
// one value for all times, so the time and the interval go unused.
bool Helper::GetValue(int id, TimeValue, int& value, Interval&) {
  const std::int32_t* field = ChannelField(id);
  if (field) value = *field;
  return field != nullptr;
}

int Helper::Display(TimeValue t, INode& node, ViewExp& view) {
  if (IsAutomatic()) return 0;
  // The exchange empties alignTo_, so the helper is aligned once and a later move of it is not
  // undone by the next redraw.
  const Weak<INode> parent = std::exchange(alignTo_, {});
  if (parent && parent->IsInScene()) {
    // This ends the helper's creation, which places it and never keys it.
    const AnimateMode notAnimating(false);
    node.SetNodeTM(t, parent->GetNodeTM(t));
  }
  common::DrawMarker(t, node, view);
  return 0;
}

bool Helper::HitTest(TimeValue t, INode& node, const HitRegion& region, ViewExp& view) {
  return !IsAutomatic() && selectable && common::HitTestMarker(t, node, region, view);
}

void Helper::Snap(TimeValue t, INode& node, SnapInfo& snap, IPoint2 cursor, ViewExp& view) {
  if (!IsAutomatic() && !creating_) common::SnapToMarker(t, node, snap, cursor, view);
}

Box3 Helper::GetWorldBoundBox(TimeValue t, INode& node, ViewExp&) {
  return IsAutomatic() ? Box3{} : common::MarkerBox(t, node);
}

Box3 Helper::GetLocalBoundBox(TimeValue, INode&, ViewExp&) {
  return IsAutomatic() ? Box3{} : common::kLocalMarkerBox;
}

CreateMouseCallBack* Helper::GetCreateMouseCallBack() { return IsAutomatic() ? nullptr : this; }

CreateResult Helper::proc(ViewExp& view, MouseMessage message, int point, IPoint2 cursor,
                          Matrix3& nodeTM) {
  if (message == MouseMessage::Abort) {
    creating_ = false;
    return CreateResult::Abort;
  }
  if (message == MouseMessage::FreeMove || point > 1) return CreateResult::Continue;

  // Snap offers nothing while this is set, so the helper cannot snap to its own marker as it is
  // dragged.
  creating_ = true;
  nodeTM.SetTrans(view.SnapPoint(cursor));
  if (point == 0 || message == MouseMessage::Move) return CreateResult::Continue;

  creating_ = false;
  AttachToNodeAt(view, cursor);
  return CreateResult::Stop;
}

void Helper::AttachToNodeAt(ViewExp& view, IPoint2 cursor) {
  Interface& core = *GetCOREInterface();
  INode* ownNode = core.GetSelNode(0);
  HOST_ASSERT(ownNode);

  // The helper lies under the cursor too, and must not pick itself.
  const std::int32_t wasSelectable = std::exchange(selectable, 0);
  INode* picked = core.PickNode(view.GetHWnd(), cursor);
  // Put back before the early return: HitTest needs it, and a miss would otherwise leave the
  // helper unselectable.
  selectable = wasSelectable;
  if (!picked) return;

  alignTo_ = picked;
  picked->AttachChild(ownNode);
  if (placement_ != Placement::AttachWithChannel) return;

  // An id of 0 counts as none. A node that has another keeps it, even if further nodes share it.
  if (picked->GetGBufID() == 0) picked->SetGBufID(FindFreeGBufferID());
  channels.object = picked->GetGBufID();
  EditorOf(*this).SettingChanged(*this, kObjectChannelId);
}

int FindFreeGBufferID() {
  norvik::ScanTree geometry;
  geometry.ScanBySClassID(GetCOREInterface()->GetRootNode(), kGeomObjectSuperClass);
  std::unordered_set<int> taken;
  for (const INode* node : geometry) taken.insert(node->GetGBufID());
  // Starts at 1, as 0 means no id: with 0, 1, 2 and 4 taken, the answer is 3.
  int id = 1;
  while (taken.contains(id)) ++id;
  return id;
}

}  // namespace glintfx
