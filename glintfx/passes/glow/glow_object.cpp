/*
 * Ties the glow helpers' parameter block to its version: loading registers a conversion for blocks
 * of the older layout, and the integrity check accepts only the current version.
 */
#include "glintfx/passes/glow/glow_object.h"

namespace glintfx {
namespace {

constexpr int kVersion = 3;
// It ended before "BDensity", which a converted block has as 0.
constexpr int kFirstVersion = 1;

}  // namespace

GlowObjectBase::GlowObjectBase(const ClassInfo& info, Placement placement)
    : ChannelHelper(info, kGlowObjectRows, kVersion, placement) {}

IOResult GlowObjectBase::Load(ILoad& load) {
  // The old layout is cut from the current table: BDensity has index 7, so the seven rows from
  // MaxSize to Edges must keep their order and types.
  const ParamRows firstRows = ParamRows(kGlowObjectRows).first(Index(GlowObjectParam::BDensity));
  load.RegisterPostLoadCallback(std::make_unique<ParamBlockPLCB>(
      std::vector{ParamVersionDesc{LayoutOf(firstRows), kFirstVersion}},
      ParamVersionDesc{LayoutOf(kGlowObjectRows), kVersion}, this, 0));
  return ChannelHelper::Load(load);
}

bool GlowObjectBase::IsIntact() const {
  return ChannelHelper::IsIntact() && Params()->GetVersion() == kVersion;
}

}  // namespace glintfx
