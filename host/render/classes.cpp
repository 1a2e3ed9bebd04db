/*
 * Hands out pointers to one descriptor for each class in the list. The descriptors are
 * function-local statics, built on the first call and shared by later ones, so a caller gets the
 * same addresses again and must not delete them.
 */
#include "host/render/classes.h"

#include "host/render/atmospherics.h"
#include "host/render/default_renderer.h"
#include "host/render/lights.h"
#include "host/render/materials.h"

namespace host {

std::vector<ClassDesc*> RenderClasses() {
  static ClassDescOf<DefaultRenderer> renderer(kDefaultRendererClass);
  static ClassDescOf<OmniLight> omni(kOmniClass);
  static ClassDescOf<DirectionalLight> directional(kDirectionalClass);
  static ClassDescOf<StandardMaterial> standard(kStandardMaterialClass);
  static ClassDescOf<MultiMaterial> multi(kMultiMaterialClass);
  static ClassDescOf<CheckerMap> checker(kCheckerClass);
  static ClassDescOf<Fog> fog(kFogClass);
  static ClassDescOf<VolumeLight> volumeLight(kVolumeLightClass);
  return {&renderer, &omni, &directional, &standard, &multi, &checker, &fog, &volumeLight};
}

}  // namespace host
