/*
 * Gives the host the module's entry points: the function that starts and stops it, its description
 * and its class list. Starting sets up the custom controls, then creates the two rollup editors
 * and lends them to the helper and the particle system. Stopping takes these steps back in an
 * order that leaves no class with a pointer to a destroyed editor.
 */
#include "emberveil/module.h"

#include <memory>
#include <vector>

#include "common/pick_create_mode.h"
#include "emberveil/atmos/cluster_atmos.h"
#include "emberveil/atmos/vpost_atmos.h"
#include "emberveil/cluster/cluster_helper.h"
#include "emberveil/cluster/pick_kind.h"
#include "emberveil/ui/cluster_rollups.h"
#include "emberveil/ui/filter_dialogs.h"
#include "emberveil/ui/zadav_rollup.h"
#include "emberveil/zadav/zadav_system.h"
#include "host/sdk/controls.h"
#include "norvik/controls/custom_button.h"
#include "norvik/controls/gradient_control.h"
#include "norvik/module_exports.h"
#include "norvik/netrender/filter_parameter_manager.h"

namespace emberveil {
namespace {

// The descriptors are made on the first call and live on as statics, because the vector holds only
// their addresses. Later calls return the same list.
const std::vector<ClassDesc*>& Classes() {
  static common::PickCreateClassDesc<ClusterHelper> helper(kClusterHelperClass, kClusterPick);
  static ClassDescOf<ClusterAtmos> atmospheric(kClusterAtmosClass);
  static ClassDescOf<ClusterFilterWithDialogs> filter(kClusterFilterClass);
  static ClassDescOf<VPostAtmos> depthCapture(kVPostAtmosClass);
  static const std::vector<ClassDesc*> classes = {&helper, &GetZAdavDesc(), &atmospheric, &filter,
                                                  &depthCapture};
  return classes;
}

// The rollups that serve every helper and every particle system while the module is attached.
std::unique_ptr<ClusterRollups> clusterRollups;
std::unique_ptr<ZAdavRollup> zadavRollup;

// Any reason other than Attach takes the module down.
bool DllMain(ModuleHandle, ModuleReason reason) {
  if (reason == ModuleReason::Attach) {
    InitCustomControls();
    norvik::InitCustButton();
    norvik::InitGradientControl();
    clusterRollups = std::make_unique<ClusterRollups>();
    zadavRollup = std::make_unique<ZAdavRollup>();
    // The classes get plain pointers; ownership stays with the two unique_ptrs above.
    ClusterHelper::SetEditor(clusterRollups.get());
    ZAdavSystem::SetEditor(zadavRollup.get());
  } else {
    // Both editors are withdrawn before the resets below, which would otherwise leave the classes
    // pointing at freed rollups.
    ClusterHelper::SetEditor(nullptr);
    ZAdavSystem::SetEditor(nullptr);
    clusterRollups.reset();
    zadavRollup.reset();
    // The library may outlive this module, and must keep nothing of it.
    norvik::GetFilterParameterManager().DeleteInstances();
    norvik::GetFilterParameterManager().UnRegisterFilter(kClusterFilterClass.id);
  }
  return true;
}

const char* LibDescription() { return "Emberveil V1.0. By the Norvik team"; }

}  // namespace

const ModuleExports& Exports() { return norvik::kModuleExports<DllMain, LibDescription, Classes>; }

}  // namespace emberveil
