/*
 * Holds the settings of one cluster helper and reacts when they change. Changes to the block
 * arrive in NotifyRefChanged and go on to ParameterChanged, which first puts the ranges in order,
 * then tells the shared editor and, for the two use switches, adds or removes the scene's
 * atmospherics. Loading converts older blocks once the file is complete. The viewport methods draw
 * and hit the common marker, with the range gizmos added to display and bounds.
 */
#include "emberveil/cluster/cluster_helper.h"

#include <new>

#include "common/marker.h"
#include "emberveil/cluster/range_gizmos.h"
#include "emberveil/cluster/scene_atmospheres.h"
#include "host/sdk/bitmap.h"
#include "host/sdk/interface.h"
#include "norvik/base/scan_tree.h"
#include "norvik/gradient/gradient.h"
#include "norvik/netrender/filter_parameter_manager.h"
#include "norvik/params/block_conversion.h"
#include "norvik/params/param_block.h"

namespace emberveil {
namespace {

using norvik::ParameterBlock, norvik::Pid;
using enum ClusterParam;

// Up to this version the scale was in percent, and the age colour was not mixed by a gradient.
constexpr unsigned kLastPercentScaleVersion = 15;

// Shared by all helpers and null when no editor is set, so each use tests it.
ClusterEditor* editor = nullptr;
// Set while one end of a range moves the other, whose change comes back through ParameterChanged.
bool orderingRanges = false;

Ref<ParameterBlock> NewDefaultBlock() {
  return norvik::CreateParameterBlock(0, kClusterRows, kClusterBlockVersion);
}

// Sharing goes by the owner's class, so the block must have its owner already.
void ShareShadowColorFilter(ParameterBlock& block) {
  block.SetStatic(Pid(ShadowColorFilter), 0, true);
}

void KeepAtmosphere(Class_ID id, bool wanted) {
  if (!wanted) {
    DeleteAtmosphereByClass(id);
  } else if (!FindAtmosphereByClass(id)) {
    // Created only when none is found, so repeated calls do not pile up atmospherics.
    CreateAtmosphereByClass(id);
  }
}

}  // namespace

ClusterHelper::ClusterHelper() {
  const Ref block = NewDefaultBlock();
  if (!block) throw std::bad_alloc();
  MakeRefByID(kBlockSlot, block.get());
  ShareShadowColorFilter(*block);
  norvik::GetFilterParameterManager().RegisterFilter(kClusterFilterClass.id);
  // A new helper is used with the atmospheric, so it draws without further ado.
  SyncSceneEffects(0);
}

void ClusterHelper::SetEditor(ClusterEditor* newEditor) { editor = newEditor; }

bool ClusterHelper::ReplaceBlock(ParameterBlock& block) {
  if (ReplaceReference(kBlockSlot, &block) != RefResult::Succeed) return false;
  if (editor) editor->BlockReplaced(*this);
  NotifyChanged();
  return true;
}

void ClusterHelper::ResetParams() {
  const Ref block = NewDefaultBlock();
  // If the new block cannot be made or put in place, the old settings stay as they were.
  if (!block || !ReplaceBlock(*block)) return;
  ShareShadowColorFilter(*block);
  SyncSceneEffects(0);
}

bool ClusterHelper::IsOn(ClusterParam id, TimeValue t) const {
  ParameterBlock* block = GetPBlock();
  // A helper without a block counts as switched off everywhere.
  return block && block->Read<int>(id, t) != 0;
}

unsigned ClusterHelper::ChannelsNeeded() const {
  const unsigned forShadows = IsOn(CastShadows, 0) ? kChannelNormal | kChannelRenderID : 0;
  return kChannelZ | kChannelCoverage | kChannelBackground | forShadows;
}

void ClusterHelper::SyncSceneEffects(TimeValue t) const {
  // This helper counts even before it has a node.
  bool video = IsOn(UseForVideoPost, t), atmospheric = IsOn(UseForAtmospheric, t);
  // The switches are joined with OR, so turning one helper off keeps an atmospheric that another
  // still uses. This helper may turn up in the scan as well, which changes nothing.
  for (const HelperNode& other : FindClusterHelpers()) {
    video |= other.helper->IsOn(UseForVideoPost, t);
    atmospheric |= other.helper->IsOn(UseForAtmospheric, t);
  }
  KeepAtmosphere(kVPostAtmosClass.id, video);
  KeepAtmosphere(kClusterAtmosClass.id, atmospheric);
}

void ClusterHelper::BeginEditParams(Interface& core, unsigned, Animatable*) {
  if (core.IsNetServer()) return;
  if (editor) editor->BeginEdit(*this, core);
  SyncSceneEffects(core.GetTime());
}

void ClusterHelper::EndEditParams(Interface&, unsigned flags, Animatable*) {
  if (editor) editor->EndEdit(*this, (flags & kEndEditRemoveUI) != 0);
}

int ClusterHelper::RenderBegin(TimeValue t, unsigned) {
  // RenderEnd deletes this atmospheric whatever the switches say, so a render for video post has
  // to put it back first.
  if (IsOn(UseForVideoPost, t)) KeepAtmosphere(kVPostAtmosClass.id, true);
  return 1;
}

int ClusterHelper::RenderEnd(TimeValue) {
  DeleteAtmosphereByClass(kVPostAtmosClass.id);
  return 1;
}

IOResult ClusterHelper::Load(ILoad& load) {
  // The weak reference covers a helper that is gone before loading ends.
  load.AfterLoad([self = Weak(this)](ILoad& finished) {
    if (self) self->PostLoadFixup(finished);
  });
  return IOResult::Ok;
}

void ClusterHelper::PostLoadFixup(ILoad& load) {
  int version = kClusterBlockVersion;
  // The version has to be read before the conversion below, which puts another block in the slot.
  // A block of neither older kind counts as current and skips the scale fixup.
  if (const auto* flat = dynamic_cast<IParamBlock*>(block_)) version = flat->GetVersion();
  if (const auto* tree = dynamic_cast<norvik::ParamBlock*>(block_)) version = tree->version;
  norvik::ParameterBlockPLCB({}, 0, kClusterRows, kClusterBlockVersion, this, kBlockSlot)
      .proc(load);

  ParameterBlock* block = GetPBlock();
  // As unsigned, a negative version becomes a huge number and counts as new.
  if (!block || static_cast<unsigned>(version) > kLastPercentScaleVersion) return;
  // A stored 250 percent becomes the factor 2.5.
  block->SetValue(Pid(Scale), 0, block->Read<float>(Scale) * 0.01f);
  if (auto* mix = block->GetAColorGradient(ColorMixGradient)) mix->SetAlpha(1.f, 1.f);
}

void ClusterHelper::SetReference(int i, ReferenceTarget* target) {
  if (i == kBlockSlot) block_ = target;
}

RefResult ClusterHelper::NotifyRefChanged(Interval, ReferenceTarget*, PartID& part,
                                          RefMessage message) {
  if (message == norvik::kRefBlockConverted) {
    // For this message the part carries a pointer to the converted block and not a parameter id,
    // so it must be handled before the cast to int further down.
    reinterpret_cast<ParameterBlock*>(part)->SetDefaults(kClusterRows);
    return RefResult::Stop;
  }
  if (message == kRefChange) ParameterChanged(static_cast<int>(part));
  return RefResult::Succeed;
}

void ClusterHelper::ParameterChanged(int pid) {
  const auto id = static_cast<ClusterParam>(pid);
  // The nested change caused by moving the other end skips the ordering but still reaches the
  // editor, which thus hears of both parameters.
  if (!std::exchange(orderingRanges, true)) {
    KeepRangesOrdered(id);
    orderingRanges = false;
  }
  if (editor) editor->ParameterChanged(*this, pid);
  if (id == UseForAtmospheric || id == UseForVideoPost) SyncSceneEffects(0);
}

// The end that was changed stays, and pushes the other one unit ahead of it.
void ClusterHelper::KeepRangesOrdered(ClusterParam changed) {
  constexpr std::pair<ClusterParam, ClusterParam> kRanges[] = {{NearDistance, FarDistance},
                                                               {NearRadial, FarRadial}};
  ParameterBlock* block = GetPBlock();
  for (const auto& [nearID, farID] : kRanges) {
    if (!block || (changed != nearID && changed != farID)) continue;
    // Both ends are read and written at the current scene time, the one at which the user sees
    // them.
    const TimeValue t = GetCOREInterface()->GetTime();
    const float near = block->Read<float>(nearID, t), far = block->Read<float>(farID, t);
    if (changed == nearID) {
      // With far at 200, raising near to 250 moves far to 251. If the order already holds, far
      // gets its own value again.
      block->SetValue(Pid(farID), t, near < far ? far : near + 1);
    } else {
      // With near at 100, lowering far to 60 moves near to 59.
      block->SetValue(Pid(nearID), t, near < far ? near : far - 1);
    }
  }
}

ReferenceTarget* ClusterHelper::Clone(RemapDir& remap) {
  // The constructor has already given the clone a default block, which the copy of this helper's
  // block then replaces.
  auto clone = std::make_unique<ClusterHelper>();
  clone->ReplaceReference(kBlockSlot, remap.CloneRef(block_));
  return clone.release();
}

bool ClusterHelper::NormalAlignVector(TimeValue, Point3& point, Point3& normal) {
  point = {};
  normal = {0, 0, -1};
  return true;
}

int ClusterHelper::Display(TimeValue t, INode& node, ViewExp& view) {
  common::DrawMarker(t, node, view);
  // Without a block the marker alone is drawn.
  if (GetPBlock()) RangeGizmos(*GetPBlock(), t, node, view).Draw(view.getGW());
  return 0;
}

bool ClusterHelper::HitTest(TimeValue t, INode& node, const HitRegion& region, ViewExp& view) {
  return common::HitTestMarker(t, node, region, view);
}

void ClusterHelper::Snap(TimeValue t, INode& node, SnapInfo& snap, IPoint2 cursor, ViewExp& view) {
  common::SnapToMarker(t, node, snap, cursor, view);
}

Box3 ClusterHelper::GetWorldBoundBox(TimeValue t, INode& node, ViewExp& view) {
  return BoundBox(t, node, view, common::MarkerBox(t, node), node.GetObjectTM(t));
}

Box3 ClusterHelper::GetLocalBoundBox(TimeValue t, INode& node, ViewExp& view) {
  return BoundBox(t, node, view, common::kLocalMarkerBox, {});
}

// The marker's box in the same space as the gizmos that the transform takes there.
Box3 ClusterHelper::BoundBox(TimeValue t, INode& node, ViewExp& view, Box3 box,
                             const Matrix3& transform) const {
  if (GetPBlock()) box += RangeGizmos(*GetPBlock(), t, node, view).Bounds(transform);
  return box;
}

std::vector<HelperNode> FindClusterHelpers() {
  norvik::ScanTree scan;
  scan.ScanByClassID(GetCOREInterface()->GetRootNode(), kClusterHelperClass.id);
  std::vector<HelperNode> helpers;
  for (INode* node : scan) {
    // The scan goes by class id, so the cast drops a node whose object reference is not itself the
    // helper.
    auto* helper = dynamic_cast<ClusterHelper*>(node->GetObjectRef());
    if (helper) helpers.push_back({node, helper});
  }
  return helpers;
}

}  // namespace emberveil
