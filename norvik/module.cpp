/*
 * Answers the host's questions about the library and builds its shared objects. On attach DllMain
 * registers the custom controls, then makes the map manager and, on a network server, the renderer
 * installer; any other reason takes these two down in reverse. Classes supplies the descriptors
 * that Exports hands out by index.
 */
#include "norvik/module.h"

#include <optional>
#include <vector>

#include "host/sdk/controls.h"
#include "host/sdk/interface.h"
#include "norvik/controls/custom_button.h"
#include "norvik/controls/gradient_control.h"
#include "norvik/maps/map_manager.h"
#include "norvik/module_exports.h"
#include "norvik/netrender/network_renderer.h"
#include "norvik/params/bool_control.h"
#include "norvik/params/param_block.h"
#include "norvik/params/parameter_block.h"

namespace norvik {
namespace {

// The descriptors are made at the first call and stay at fixed addresses. Order matters, since
// Exports leaves the last one out of its count: the table holds five and the host is told of four,
// yet index 4 still answers.
const std::vector<ClassDesc*>& Classes() {
  static ClassDescOf<ParameterBlock> block(kParameterBlockClass);
  static ClassDescOf<BOOLControl> boolControl(kBoolControlClass);
  static ClassDescOf<NetworkRenderer> networkRenderer(kNetworkRendererClass);
  // The block once more, so that the host finds it under either super class.
  static ClassDescOf<ParameterBlock> blockAsHostBlock([] {
    ClassInfo info = kParameterBlockClass;
    info.superClass = kParamBlockSuperClass;
    return info;
  }());
  static const std::vector<ClassDesc*> classes = {
      &block, &boolControl, &networkRenderer, &blockAsHostBlock, GetOldParameterBlockClassDesc()};
  return classes;
}

// Optional, so that both are built and destroyed by DllMain and not with the module's other static
// objects.
std::optional<ParamMapManager> maps;
std::optional<ServerRendererInstaller> installer;

// The library's usual policy, except that renderers are wrapped for the registered filters.
constexpr MapPolicy kMaps = [] {
  MapPolicy policy = kLibraryMaps;
  policy.wrapRenderer = WrapForRegisteredFilters;
  return policy;
}();

bool DllMain(ModuleHandle, ModuleReason reason) {
  if (reason == ModuleReason::Attach) {
    InitCustomControls();
    InitCustButton();
    InitGradientControl();
    if (!maps) maps.emplace(kMaps);
    if (!installer && GetCOREInterface()->IsNetServer()) installer.emplace();
  } else {
    installer.reset();
    maps.reset();
  }
  return true;
}

const char* LibDescription() { return "Norvik library 2.0, by the Norvik team"; }

}  // namespace

// The last class, the older container, is there for those who ask, but is not announced.
const ModuleExports& Exports() { return kModuleExports<DllMain, LibDescription, Classes, 1>; }

// Compares both ids, as one class may stand under two super classes, like the block above. It
// searches only as far as each module's count, so unannounced classes are not found.
ClassDesc* IsClassPlugged(SClass_ID superClass, Class_ID id) {
  for (const LoadedModule& module : GetCOREInterface()->Modules()) {
    for (int i = 0; i < module.exports.LibNumberClasses(); ++i) {
      ClassDesc* desc = module.exports.LibClassDesc(i);
      if (desc && desc->SuperClassID() == superClass && desc->ClassID() == id) return desc;
    }
  }
  return nullptr;
}

}  // namespace norvik
