// The four switches that the cluster filter and the cluster atmospheric share. Their block belongs
// to the scene, in the filter parameter manager's keeping.
#pragma once

#include "emberveil/namespace.h"
#include "norvik/params/parameter_block.h"

namespace emberveil {

enum class RenderSwitch { Objects = 1, HiddenObjects = 2, AffectAlpha = 3, AffectZ = 4 };

inline constexpr norvik::ParameterDesc kRenderSwitchRows[] = {
    norvik::BoolRow(RenderSwitch::Objects, "Render Objects", true).Fixed(),
    norvik::BoolRow(RenderSwitch::HiddenObjects, "Render hidden Objects").Fixed(),
    norvik::BoolRow(RenderSwitch::AffectAlpha, "Affect to Alpha", true).Fixed(),
    norvik::BoolRow(RenderSwitch::AffectZ, "Affect to Z").Fixed(),
};

// Makes the block when the scene has none yet. Null when that fails.
norvik::ParameterBlock* RenderSwitchBlock();

struct RenderSwitches {
  bool objects, hiddenObjects, affectAlpha, affectZ;

  static RenderSwitches Read(norvik::ParameterBlock& block);
  bool DrawsAnything() const { return objects || hiddenObjects; }
};

}  // namespace emberveil
