/*
 * Passes a colour through the scene's atmospherics in the order of their container. The
 * constructor lists them once, and each ComputeAtmosphereFade call shades the colour with those
 * that the flare's globals switch on, then multiplies what is seen by what is let through. With
 * none switched on, the colour comes back unchanged.
 */
#include "glintfx/flare/render/atmosphere_fade.h"

#include "glintfx/flare/model/globals_params.h"

namespace glintfx {
namespace {

struct FadeParams {
  GlobalsParam on, colorFactor, transFactor;
};

FadeParams ParamsFor(Class_ID id) {
  using enum GlobalsParam;
  if (id == kFogClassID || id == kVolumeFogClassID) {
    return {FadeInFogOn, FogColorFactor, FogTransFactor};
  }
  if (id == kVolumeLightClassID) {
    return {FadeInVolumeLightOn, VolumeLightColorFactor, VolumeLightTransFactor};
  }
  if (id == kCombustionClassID) {
    return {FadeInCombustionOn, CombustionColorFactor, CombustionTransFactor};
  }
  return {FadeInAtmosOn, AtmosColorFactor, AtmosTransFactor};
}

Color Blend(Color from, Color to, float t) { return from * (1 - t) + to * t; }

}  // namespace

AtmosphereFade::AtmosphereFade(const Interface& core, const RenderInfo& info, TimeValue t)
    : context_(info), time_(t) {
  const Atmospheric* container = FindSceneAtmospheric(core);
  for (int i = 0; container && i < container->NumSubs(); ++i) {
    auto* atmospheric = dynamic_cast<Atmospheric*>(container->SubAnim(i));
    if (!atmospheric || atmospheric->ClassID() == kRangeAtmosphericClass.id) continue;
    layers_.emplace_back().atmospheric = atmospheric;
  }
}

Color AtmosphereFade::ComputeAtmosphereFade(const BlockReader& globals, Point3 cameraPos,
                                            Color color) {
  Color seen = color, trans = kWhite;
  for (auto& [atmospheric, rendering] : layers_) {
    const FadeParams params = ParamsFor(atmospheric->ClassID());
    if (!globals.Bool(params.on)) continue;
    // Each atmospheric is opened and updated once, and later calls share that, since time_ stays
    // the same.
    if (!rendering) {
      rendering.emplace(*atmospheric, time_);
      Interval valid = kForever;
      atmospheric->Update(time_, valid);
    }
    atmospheric->Shade(context_, {}, cameraPos, seen, trans, /*isBG=*/false);
    // Factor 1 takes what Shade made. If a first layer turns 1 into 0.6 and lets 0.5 through,
    // factors of 0.25 and 0.5 give 0.9 and 0.75, so 0.675 in the end.
    seen = Blend(color, seen, globals.Float(params.colorFactor));
    trans = Blend(kWhite, trans, globals.Float(params.transFactor));
  }
  return seen * trans;
}

}  // namespace glintfx
