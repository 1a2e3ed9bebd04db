/*
 * Keeps one block of render switches in the filter parameter manager, filed under the cluster
 * filter's class id, and turns its rows into plain flags.
 */
#include "emberveil/cluster/render_switches.h"

#include "emberveil/class_ids.h"
#include "norvik/netrender/filter_parameter_manager.h"

namespace emberveil {

norvik::ParameterBlock* RenderSwitchBlock() {
  constexpr int kVersion = 16;
  norvik::FilterParameterManager& manager = norvik::GetFilterParameterManager();
  if (!manager.GetNode(kClusterFilterClass.id)) {
    const Ref block(norvik::CreateParameterBlock(0, kRenderSwitchRows, kVersion));
    manager.CreateNode(kClusterFilterClass.name, kClusterFilterClass.id, block.get(), 0);
  }
  // Looked up afresh, so a failed CreateNode shows as null here. The block stays the manager's,
  // not the caller's to release.
  return manager.GetNode(kClusterFilterClass.id);
}

RenderSwitches RenderSwitches::Read(norvik::ParameterBlock& block) {
  const auto on = [&](RenderSwitch id) { return block.Read<int>(id) != 0; };
  return {.objects = on(RenderSwitch::Objects),
          .hiddenObjects = on(RenderSwitch::HiddenObjects),
          .affectAlpha = on(RenderSwitch::AffectAlpha),
          .affectZ = on(RenderSwitch::AffectZ)};
}

}  // namespace emberveil
