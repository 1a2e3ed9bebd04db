// The two glow helpers. Glow picks its pixels by channel; AutoGlow, which the filter adds to the
// scene, picks them by brightness.
#pragma once

#include "glintfx/base/param_owner.h"
#include "glintfx/passes/channel_helper.h"

namespace glintfx {

// The rollup compares an object's class with this id to tell a Glow from an AutoGlow.
inline constexpr ClassInfo kGlowClass = HelperClass("Glow", {0x2ff07b72, 0x1a5d25b9});
inline constexpr ClassInfo kAutoGlowClass =
    HelperClass("AutoGlow", {0x4de22033, 0x12f05f99}, false);

// Each value is the index of its row in the table below, and Load cuts the first version's layout
// off just before BDensity. A parameter put in ahead of it would therefore change what old blocks
// are read as.
enum class GlowObjectParam { MaxSize, Size, Density, Luminous, Color, ColorOn, Edges, BDensity };

inline constexpr ParamRow kGlowObjectRows[] = {
    Float(GlowObjectParam::MaxSize, "Max Size", Dim::NonNegative, 0.05f)
        .Label("Max Size")
        .Range(0, 1)
        .Step(0.01f),
    Float(GlowObjectParam::Size, "Size", Dim::Unit, 1).Label("Size:").Range(0, 1),
    Float(GlowObjectParam::Density, "Density", Dim::NonNegative, 0.1f).Label("Density:"),
    Float(GlowObjectParam::Luminous, "Luminous", Dim::Unit, 1).Label("Luminous:").Range(0, 1),
    Swatch(GlowObjectParam::Color, "Glow Color"),
    Bool(GlowObjectParam::ColorOn, "Color ON/OFF").Label("Color:"),
    Bool(GlowObjectParam::Edges, "Glow edges").Label("Glow Edges:"),
    Float(GlowObjectParam::BDensity, "BDensity", norvik::HostDim(DimType::World), 1)
        .Label("BDensity:")
        .Signed(),
};
// Load takes the index of an id as a count of rows, which holds only while the table follows the
// enum.
static_assert(InIdOrder(kGlowObjectRows));
// The argument's value is ignored: its type alone picks the table, as MotionParam does for its
// own.
constexpr ParamRows RowsOf(GlowObjectParam) { return kGlowObjectRows; }

// Holds the block, the loading and the check that both helpers share, so that they differ only in
// class id, placement and the type that they clone.
class GlowObjectBase : public ChannelHelper<FlatOwner<Helper>> {
 public:
  // Converts a block of the first version.
  IOResult Load(ILoad& load) override;
  // A block that still has another version after loading counts as not intact.
  bool IsIntact() const override;

 protected:
  GlowObjectBase(const ClassInfo& info, Placement placement);
};

class Glow : public GlowObjectBase {
 public:
  Glow() : GlowObjectBase(kGlowClass, Placement::AttachWithChannel) {}
  ReferenceTarget* Clone(RemapDir& remap) override { return CloneWithChannels<Glow>(remap); }
};

class AutoGlow : public GlowObjectBase {
 public:
  AutoGlow() : GlowObjectBase(kAutoGlowClass, Placement::Automatic) {}
  ReferenceTarget* Clone(RemapDir& remap) override { return CloneWithChannels<AutoGlow>(remap); }
};

}  // namespace glintfx
