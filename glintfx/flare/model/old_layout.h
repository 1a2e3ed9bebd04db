// Brings the parameter trees of flares that were saved in layout 1 up to date while a scene loads.
#pragma once

#include "glintfx/base/param_tree.h"

namespace glintfx {

// A container does not say whose it is, so it is told by its shape. One of any other shape is left
// as it was loaded.
void ConvertOldLayout(ParamBlock& block, ILoad& load);

// The containers of this module, which have that conversion as their hook.
class ConvertingParamBlockDesc : public ClassDesc {
 public:
  ConvertingParamBlockDesc() : ClassDesc(norvik::kParamBlockClass) {}
  ReferenceTarget* Create(bool /*loading*/) override { return new ParamBlock(ConvertOldLayout); }
};

}  // namespace glintfx
