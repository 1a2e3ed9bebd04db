/*
 * Prepares the glow of one field, and builds a layer only if the picture has the needed channels
 * and something glows.
 */
#include "glintfx/passes/glow/glow_pass.h"

namespace glintfx {

Stage::Setup GlowPass::BeginField(const Field& field) {
  const unsigned forAutomatic = config_.autoGlowScope > 0 ? kChannelRealPixel : 0;
  if (!HasChannels(image_, kChannelZ | kChannelNodeID | kChannelMtlID | forAutomatic)) {
    return Setup::Failed;
  }
  GlowEntries entries = GlowEntries::Gather(core_, config_, image_, field);
  if (entries.Empty()) return Setup::Idle;
  // ComputeLine dereferences the layer, so Ready is answered only once it exists.
  layer_.emplace(image_, mask_, field, std::move(entries));
  return Setup::Ready;
}

}  // namespace glintfx
