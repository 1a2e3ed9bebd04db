/*
 * Copies the camera range out of the shade context into two globals, where it outlasts the render.
 */
#include "glintfx/filter/range_atmospheric.h"

#include "host/sdk/interface.h"

namespace glintfx {

float gAtmosCamNear = 0;
float gAtmosCamFar = 1000;

int NVKAtmos::RenderBegin(TimeValue, unsigned) {
  renderBegun_ = true;
  return 0;
}

void NVKAtmos::Shade(ShadeContext& sc, Point3, Point3, Color&, Color&, bool) {
  // Calls before the first RenderBegin leave the globals alone; until a later one they hold 0 and
  // 1000.
  if (!renderBegun_) return;
  gAtmosCamNear = sc.CamNearRange();
  gAtmosCamFar = sc.CamFarRange();
}

Atmospheric* FindSceneAtmospheric(const Interface& core) {
  for (Animatable* effect : core.GetRendererEffects()) {
    if (effect->SuperClassID() == kAtmosphericSuperClass &&
        effect->ClassID() == kAtmosphereContainerClassID) {
      return dynamic_cast<Atmospheric*>(effect);
    }
  }
  return nullptr;
}

}  // namespace glintfx
