// Finds what has a flare in one field: lights, particles and other nodes with a flare object on
// them, bright spots of the picture, and what the two automatic classes apply to.
#pragma once

#include "glintfx/filter/stage.h"
#include "glintfx/flare/render/flare_source.h"

namespace glintfx {

// The picture must have its render information and the channels that the configuration calls for.
FlareSources GatherSources(const Interface& core, const FilterConfig& config, const Bitmap& image,
                           const Field& field, const FlareView& view);

}  // namespace glintfx
