/*
 * Hands the host one export table made of an entry function, a description and a list of class
 * descriptors. On attach the entry function sets up the controls, the renderer parameters, the map
 * manager, the editors, the preview class and the flare services; otherwise it takes down all but
 * the controls in the opposite order. The descriptors are function-local statics, built when the
 * list is first asked for, and their addresses stay the same from then on.
 */
#include "glintfx/module.h"

#include <optional>
#include <vector>

#include "glintfx/filter/lens_filter.h"
#include "glintfx/filter/network_renderer.h"
#include "glintfx/filter/range_atmospheric.h"
#include "glintfx/filter/render_params.h"
#include "glintfx/flare/model/flare_classes.h"
#include "glintfx/flare/model/old_layout.h"
#include "glintfx/flare/ui/flare_editor.h"
#include "glintfx/flare/ui/preview_services.h"
#include "glintfx/flare/ui/preview_window.h"
#include "glintfx/lights/light_rollups.h"
#include "glintfx/lights/obj_light.h"
#include "glintfx/lights/particle_light.h"
#include "glintfx/lights/pick_kinds.h"
#include "glintfx/namespace.h"
#include "glintfx/passes/blur/blur_object.h"
#include "glintfx/passes/blur/blur_rollup.h"
#include "glintfx/passes/edges/edges_object.h"
#include "glintfx/passes/edges/edges_rollup.h"
#include "glintfx/passes/glow/glow_object.h"
#include "glintfx/passes/glow/glow_rollup.h"
#include "glintfx/passes/motion/motion_object.h"
#include "glintfx/passes/motion/motion_rollup.h"
#include "host/sdk/controls.h"
#include "norvik/maps/map_manager.h"
#include "norvik/module_exports.h"

namespace glintfx {
namespace {

// Each T has one static descriptor, built from the info of the first call. A later call for the
// same T ignores its argument, so one C++ type cannot stand for two class ids here.
template <class T>
ClassDesc* Describe(const ClassInfo& info) {
  static ClassDescOf<T> desc(info);
  return &desc;
}

const std::vector<ClassDesc*>& Classes() {
  static ConvertingParamBlockDesc paramBlock;
  static common::PickCreateClassDesc<ObjLight> objLight(kObjLightClass, kObjectLightPick);
  static common::PickCreateClassDesc<ParticleLight> particleLight(kParticleLightClass,
                                                                  kParticleLightPick);
  static const std::vector<ClassDesc*> classes = {
      Describe<Lensflare>(kLensflareClass),
      Describe<HighLight>(kHighLightClass),
      Describe<AutoFlare>(kAutoFlareClass),
      Describe<AutoHighLight>(kAutoHighLightClass),
      Describe<NVKLensIMF>(kLensFilterClass),
      &paramBlock,
      Describe<DistBlurObject>(kDistanceBlurClass),
      Describe<Glow>(kGlowClass),
      Describe<AutoGlow>(kAutoGlowClass),
      Describe<EdgesGlowObject>(kEdgesGlowClass),
      Describe<NVKAtmos>(kRangeAtmosphericClass),
      Describe<MotionBlurObject>(kMotionBlurClass),
      &objLight,
      &particleLight,
      Describe<LensNetworkRenderer>(kLensRendererClass),
      GetVRendParamsDesc(),
  };
  return classes;
}

// An optional lets DllMain choose when the manager is built and destroyed, instead of leaving that
// to static initialisation.
std::optional<norvik::ParamMapManager> maps;

// A copy of the older policy in which only the renderer wrapper is replaced.
constexpr norvik::MapPolicy kMaps = [] {
  norvik::MapPolicy policy = norvik::kOlderMaps;
  policy.wrapRenderer = WrapForLensFilter;
  return policy;
}();

void RegisterEffectEditors() {
  const std::shared_ptr<ObjectEditor> glow = MakeGlowEditor();
  RegisterEditor(kDistanceBlurClass.id, MakeDistanceBlurEditor());
  // Both glow classes register the same editor object, not two alike, so whatever state it holds
  // is common to them.
  RegisterEditor(kGlowClass.id, glow);
  RegisterEditor(kAutoGlowClass.id, glow);
  RegisterEditor(kEdgesGlowClass.id, MakeEdgesGlowEditor());
  RegisterEditor(kMotionBlurClass.id, MakeMotionBlurEditor());
  RegisterEditor(kObjLightClass.id, MakeObjLightEditor());
  RegisterEditor(kParticleLightClass.id, MakeParticleLightEditor());
}

bool DllMain(ModuleHandle, ModuleReason reason) {
  if (reason == ModuleReason::Attach) {
    InitCustomControls();
    MakeVRendParams();
    // A repeated attach keeps the manager that is there; emplace would destroy it and build
    // another.
    if (!maps) maps.emplace(kMaps);
    RegisterFlareEditor();
    RegisterEffectEditors();
    RegisterPreviewClass();
    SetFlareServices(MakeFlareServices());
  } else {
    // Teardown reverses the order above, so that no step loses something that was set up before
    // it.
    SetFlareServices(nullptr);
    UnregisterPreviewClass();
    UnregisterEditors();
    maps.reset();
    DropVRendParams();
  }
  return true;
}

const char* LibDescription() { return "Glintwerk 1.0"; }

}  // namespace

const ModuleExports& Exports() { return norvik::kModuleExports<DllMain, LibDescription, Classes>; }

}  // namespace glintfx
