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

// By default the outer glow reaches ten times as far as the inner one, 0.2 against 0.02, at equal
// density. Luminous is the one number here that may be negative: its range has no lower limit,
// only 1 at the top.
inline constexpr ParamRow kEdgesRows[] = {
    Float(EdgesParam::OutSize, "Out Size", Dim::NonNegative, 0.2f).Label("Out Size:").Step(0.05f),
    Float(EdgesParam::OutDensity, "Out Density", Dim::NonNegative, 1).Label("Out Density:"),
    Float(EdgesParam::InSize, "In Size", Dim::NonNegative, 0.02f).Label("In Size:").Step(0.05f),
    Float(EdgesParam::InDensity, "In Density", Dim::NonNegative, 1).Label("In Density:"),
    Float(EdgesParam::ExpBlend, "Exp.Blend", Dim::NonNegative, 0).Label("Exp blend:"),
    Bool(EdgesParam::ColorOn, "Color on", true).Label("Color:"),
    Swatch(EdgesParam::Color, "Color"),
    Float(EdgesParam::Luminous, "Luminous", Dim::AtMostOne, 1)
        .Label("Luminous:")
        .Range(-norvik::kNoLimit, 1),
    Bool(EdgesParam::TempestOutOn, "Tempest Out On").Label("Out Tempest On:"),
    Bool(EdgesParam::TempestInOn, "Tempest In On").Label("In Tempest On:"),
};
// A parameter added to the enum needs its row at the same place in the table, or the build stops
// here.
static_assert(InIdOrder(kEdgesRows));
// Chosen by the type of the argument; its value is ignored, so any enumerator leads to the whole
// table.
constexpr ParamRows RowsOf(EdgesParam) { return kEdgesRows; }

class EdgesGlowObject : public ChannelHelper<TreeOwner<Helper>> {
 public:
  EdgesGlowObject();

  // These indices are the places of the blocks in kBlocks, so a reordering there must be repeated
  // here.
  IParamBlock* GlobalsBlock() const { return ChildBlock(0); }
  IParamBlock* FractalBlock() const { return ChildBlock(1); }

  ReferenceTarget* Clone(RemapDir& remap) override {
    return CloneWithChannels<EdgesGlowObject>(remap);
  }
};

}  // namespace glintfx
