/*
 * Lets a light without a shape of its own live in the viewports and in saved scenes by leaning on
 * its parent node. Drawing first moves the light onto a newly linked parent, then draws a marker
 * and, when GizmoReach gives a value, the derived class's gizmos. The bounding boxes ask the same
 * GizmoReach, so they grow exactly when gizmos are drawn.
 */
#include "glintfx/lights/shine_light.h"

#include "common/marker.h"
#include "glintfx/lights/light_math.h"

namespace glintfx {
namespace {

constexpr int kVersion = 16;

}  // namespace

ShineLight::ShineLight(const ClassInfo& info, const ParamBlockDesc& tree, const ShineIds& ids)
    : TreeOwner(info, tree, kVersion), ids_(ids) {}

void ShineLight::SetSwitch(ShineIds::Id id, bool on) {
  // Written at time 0, which is also where Switch reads.
  if (IParamBlock* block = GlobalsBlock()) block->SetValue(Index(id), 0, static_cast<int>(on));
}

// A light that is off turns black but keeps its multiplier and ranges.
LightState ShineLight::StateAt(TimeValue t) const {
  const BlockReader globals(GlobalsBlock(), t);
  const bool on = globals.Bool(ids_.useLight);
  return {.on = on,
          .color = on ? globals.Color(ids_.color) : kBlack,
          .intensity = globals.Float(ids_.multiplier),
          .useAtten = globals.Bool(ids_.useAttenuation),
          .attenStart = globals.Float(ids_.startRange),
          .attenEnd = globals.Float(ids_.endRange)};
}

bool ShineLight::ShowsRanges(TimeValue t, const INode& node) const {
  const BlockReader globals(GlobalsBlock(), t);
  return globals.Bool(ids_.showAttenuation) ||
         (globals.Bool(ids_.useAttenuation) && node.Selected());
}

// A setting of 0 or less gives 1, so a loop that steps by the stride still advances.
std::size_t ShineLight::DisplayStride(TimeValue t) const {
  return std::max(1, BlockReader(GlobalsBlock(), t).Int(ids_.reduceShow));
}

void ShineLight::FollowNewParent(TimeValue t, INode& node) {
  INode* parent = node.GetParentNode();
  // The new parent is stored before any test, so each change is acted on once and the light can
  // later be moved away from its parent.
  if (std::exchange(lastParent_, parent).get() == parent) return;
  // The root is nobody's choice: a light that has been unlinked stays where it is.
  if (!parent || !parent->GetParentNode()) return;
  const Matrix3 place = parent->GetNodeTM(t);
  if (node.GetNodeTM(t) != place) node.SetNodeTM(t, place);
}

int ShineLight::Display(TimeValue t, INode& node, ViewExp& view) {
  FollowNewParent(t, node);
  GraphicsWindow& gw = view.getGW();
  if (!node.IsFrozen()) gw.setColor(common::kMarkerColor);
  // The marker's position and the gizmos are in world space, so the identity must be set before
  // either is drawn.
  gw.setTransform({});
  gw.marker(node.GetObjectTM(t).GetTrans(), MarkerType::X);
  if (GizmoReach(t, node)) DrawGizmos(t, node, gw);
  return 0;
}

bool ShineLight::HitTest(TimeValue t, INode& node, const HitRegion& region, ViewExp& view) {
  return common::HitTestMarker(t, node, region, view);
}

void ShineLight::Snap(TimeValue t, INode& node, SnapInfo& snap, IPoint2 cursor, ViewExp& view) {
  common::SnapToMarker(t, node, snap, cursor, view);
}

Box3 ShineLight::GetWorldBoundBox(TimeValue t, INode& node, ViewExp& view) {
  const std::optional<float> reach = GizmoReach(t, node);
  if (!reach) return common::MarkerBox(t, node);
  // By GizmoReach's contract a reach implies a fitting parent. An override that returns one
  // without it makes this dereference null.
  Object& parent = *VisibleParentObject(t, node);
  return Grown(parent.GetWorldBoundBox(t, *node.GetParentNode(), view), *reach);
}

Box3 ShineLight::GetLocalBoundBox(TimeValue t, INode& node, ViewExp& view) {
  const std::optional<float> reach = GizmoReach(t, node);
  if (!reach) return common::kLocalMarkerBox;
  Object& parent = *VisibleParentObject(t, node);
  return Grown(parent.GetLocalBoundBox(t, *node.GetParentNode(), view), *reach);
}

IOResult ShineLight::Save(ISave& save) {
  if (exclusions.names.empty()) return IOResult::Ok;
  save.BeginChunk(kExclusionListChunk);
  const IOResult result = exclusions.Save(save);
  // Runs after a failed save too, so the chunk is always closed before the result is returned.
  save.EndChunk();
  return result;
}

IOResult ShineLight::Load(ILoad& load) {
  return load.ForEachChunk(
      [&](ChunkID id) { return id == kExclusionListChunk ? exclusions.Load(load) : IOResult::Ok; });
}

Object* VisibleParentObject(TimeValue t, const INode& lightNode) {
  const INode* parent = lightNode.GetParentNode();
  return parent && !parent->IsHidden() ? parent->EvalWorldState(t).obj : nullptr;
}

}  // namespace glintfx
