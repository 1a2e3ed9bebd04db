// Runs the stages that are switched on over one picture, in their fixed order, until one fails or
// is aborted.
#pragma once

#include "glintfx/filter/stage.h"

namespace glintfx {

// The mask may be null.
StageResult RunStages(Interface& core, Bitmap& image, Bitmap* mask, const FilterConfig& config,
                      const Progress& progress);

}  // namespace glintfx
