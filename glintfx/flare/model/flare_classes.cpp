/*
 * Gives highlight flares their start state and carries the channels of a HighLight through
 * cloning, saving and loading. The constructor and ResetAllParams both end in KeepStarFilterOnly,
 * so a new flare and a reset one have the same elements on.
 */
#include "glintfx/flare/model/flare_classes.h"

namespace glintfx {
namespace {

constexpr ChunkID kHighLightChannelsChunk = 1013;

}  // namespace

HighLightBase::HighLightBase(const ClassInfo& info, Placement placement)
    : LensFlareObject(info, placement) {
  const SuspendHold unrecorded;
  KeepStarFilterOnly();
}

void HighLightBase::ResetAllParams() {
  LensFlareObject::ResetAllParams();
  KeepStarFilterOnly();
}

void HighLightBase::KeepStarFilterOnly() {
  const AnimateMode plainValues(false);
  IParamBlock& globals = *GetParamBlock(FlareBlock::Globals);
  // Relies on StarFilter lying between Glow and FractalTempest in GlobalsParam: it gets 1, the
  // others 0.
  for (int id = Index(GlobalsParam::Glow); id <= Index(GlobalsParam::FractalTempest); ++id) {
    globals.SetValue(id, 0, int{id == Index(GlobalsParam::StarFilter)});
  }
}

ReferenceTarget* HighLight::Clone(RemapDir& remap) {
  HighLight* clone = CloneAs<HighLight>(remap);
  clone->channels = channels;
  return clone;
}

IOResult HighLight::Save(ISave& save) {
  channels.Save(save, kHighLightChannelsChunk);
  save.WriteChunk(kSelectableChunk, selectable);
  return IOResult::Ok;
}

IOResult HighLight::LoadChunk(ILoad& load, ChunkID) {
  return channels.Load(load, kHighLightChannelsChunk);
}

}  // namespace glintfx
