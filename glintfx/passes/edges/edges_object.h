// The EdgesGlow helper: the settings of a glow along the silhouette of the objects on its channel.
#pragma once

#include "glintfx/base/param_owner.h"
#include "glintfx/passes/channel_helper.h"

namespace glintfx {

inline constexpr ClassInfo kEdgesGlowClass = HelperClass("EdgesGlow", {0x54634a8c, 0x79605eac});

enum class EdgesParam {
  OutSize,
  OutDensity,
  InSize,
  InDensity,
  ExpBlend,
  ColorOn,  // Stored and edited, but the colour applies either way.
  Color,
  Luminous,
  TempestOutOn,
  TempestInOn
};

inline constexpr ParamRow kEdgesRows[] = {
    Float(EdgesParam::OutSize, "Out Size", Dim::NonNegative, 0.2f),
    Float(EdgesParam::OutDensity, "Out Density", Dim::NonNegative, 1),
    Float(EdgesParam::InSize, "In Size", Dim::NonNegative, 0.02f),
    Float(EdgesParam::InDensity, "In Density", Dim::NonNegative, 1),
    Float(EdgesParam::ExpBlend, "Exp.Blend", Dim::NonNegative, 0),
    Bool(EdgesParam::ColorOn, "Color on", true),
    Swatch(EdgesParam::Color, "Color"),
    Float(EdgesParam::Luminous, "Luminous", Dim::AtMostOne, 1),
    Bool(EdgesParam::TempestOutOn, "Tempest Out On"),
    Bool(EdgesParam::TempestInOn, "Tempest In On"),
};
static_assert(InIdOrder(kEdgesRows));

class EdgesGlowObject : public ChannelHelper<TreeOwner<Helper>> {
 public:
  EdgesGlowObject();

  IParamBlock* GlobalsBlock() const { return ChildBlock(0); }
  IParamBlock* FractalBlock() const { return ChildBlock(1); }

  ReferenceTarget* Clone(RemapDir& remap) override {
    return CloneWithChannels<EdgesGlowObject>(remap);
  }
};

}  // namespace glintfx
