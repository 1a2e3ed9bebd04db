// The parameters of a flare's elements. Scene files hold their ids and names, misspellings too.
// The rows of a single star or reflection give only the values that all its presets share.
#pragma once

#include <bit>

#include "glintfx/base/param_rows.h"

namespace glintfx {

// Index stores None as 0, OffScreen as 1 and OffLens as 2 in the Fade Type rows. The two glows
// start with OffScreen, the other elements with OffLens. A new kind goes at the end, or stored
// numbers would change their meaning.
enum class FadeType { None, OffScreen, OffLens };

// Held as a plain integer in ReflectionParam::Type. The values do not follow the number of corners
// (Octagon is 3, Triangle 4, Pentagon 5), so look the corners up per shape, and do not sort the
// list.
enum class ReflectionShape {
  Circular,
  Rhombic,
  Hexagon,
  Octagon,
  Triangle,
  Pentagon,
  Heptagon,
  Nonagon
};

// The position of an enumerator is its id, counted from 0, so Whiteness is 4. A new one put before
// it would make it 5, and a stored 4 would then be read as the wrong parameter.
enum class GlowParam { Intensity, Depth, Radius, FadeType, Whiteness };

inline constexpr ParamRow kGlowRows[] = {
    Float(GlowParam::Intensity, "Intensity", Dim::NonNegative, 1.5f).Label("Intensity:"),
    Float(GlowParam::Depth, "Depth", Dim::Unit, 0.8f).Label("Depth:"),
    Float(GlowParam::Radius, "Radius", Dim::NonNegative, 0.15f).Label("Radius:").Step(0.05f),
    Int(GlowParam::FadeType, "Fade Type", Dim::NonNegative, Index(FadeType::OffScreen)),
    Float(GlowParam::Whiteness, "Whiteness", Dim::Unit, 0)
        .FirstUse()
        .Label("Whiteness:")
        .Range(0, 1),
};
// Checks the rows against the enum while compiling. Swapping the rows of Depth, id 1, and Radius,
// id 2, stops the build.
static_assert(InIdOrder(kGlowRows));
// The argument has no name because only its type counts: it picks the table among the overloads,
// so a template that knows just the enum type can reach the rows.
constexpr ParamRows RowsOf(GlowParam) { return kGlowRows; }

// An id has a meaning only within its element: Fade Type is 5 here but 3 in GlowParam, so an id
// has to travel with its enum type.
enum class OuterGlowParam { Intensity, Density, Brightness, Radius, Color, FadeType };

inline constexpr ParamRow kOuterGlowRows[] = {
    Float(OuterGlowParam::Intensity, "Intensity", Dim::NonNegative, 0.7f).Label("Intensity:"),
    Float(OuterGlowParam::Density, "Density", Dim::NonNegative, 1).Label("Density:"),
    Float(OuterGlowParam::Brightness, "Brightness", Dim::NonNegative, 0).Label("Brightness:"),
    Float(OuterGlowParam::Radius, "Radius", Dim::NonNegative, 0.3f).Label("Radius:"),
    Swatch(OuterGlowParam::Color, "Color", 255, 0, 0).Label("Color:"),
    Int(OuterGlowParam::FadeType, "Fade Type", Dim::NonNegative, Index(FadeType::OffScreen)),
};
static_assert(InIdOrder(kOuterGlowRows));
constexpr ParamRows RowsOf(OuterGlowParam) { return kOuterGlowRows; }

// Each width lies two ids behind the radius with the same digit: Radius1 and Width1 are 3 and 5,
// Radius2 and Width2 are 4 and 6.
enum class AnamorphicStreaksParam {
  Intensity,
  Density,
  Brightness,
  Radius1,
  Radius2,
  Width1,
  Width2,
  Color,
  FadeType,
  ExpBlend
};

// Name and label are separate strings: "Width1" has no space, its label has one. Tidy up the label
// only, since the name is what a scene file holds. The pairs start in opposite proportions, radius
// 0.125 with width 2 and radius 1 with width 0.5.
inline constexpr ParamRow kAnamorphicStreaksRows[] = {
    Float(AnamorphicStreaksParam::Intensity, "Intensity", Dim::NonNegative, 0.3f)
        .Label("Intensity:"),
    Float(AnamorphicStreaksParam::Density, "Density", Dim::NonNegative, 0).Label("Density:"),
    Float(AnamorphicStreaksParam::Brightness, "Brightness", Dim::NonNegative, 0)
        .Label("Brightness:"),
    Float(AnamorphicStreaksParam::Radius1, "Radius 1", Dim::NonNegative, 0.125f).Label("Radius 1:"),
    Float(AnamorphicStreaksParam::Radius2, "Radius 2", Dim::NonNegative, 1).Label("Radius 2:"),
    Float(AnamorphicStreaksParam::Width1, "Width1", Dim::NonNegative, 2).Label("Width 1:"),
    Float(AnamorphicStreaksParam::Width2, "Width2", Dim::NonNegative, 0.5f).Label("Width 2:"),
    Swatch(AnamorphicStreaksParam::Color, "Color", 0, 50, 255).Label("Color:"),
    Int(AnamorphicStreaksParam::FadeType, "Fade Type", Dim::NonNegative, Index(FadeType::OffLens)),
    Float(AnamorphicStreaksParam::ExpBlend, "Exp. Blend", Dim::Default, 2)
        .FirstUse()
        .Label("Exp. Blend:")
        .Signed(),
};
static_assert(InIdOrder(kAnamorphicStreaksRows));
constexpr ParamRows RowsOf(AnamorphicStreaksParam) { return kAnamorphicStreaksRows; }

// After Intensity come four groups of a switch, a minimum and a maximum. The switch of group g,
// counted from 0, has the id 1 + 3g: density 1, brightness 4, radius 7, width 10.
enum class RandomStreaksParam {
  Intensity,
  RandomDensity,
  MinDensity,
  MaxDensity,
  RandomBrightness,
  MinBrightness,
  MaxBrightness,
  RandomRadius,
  MinRadius,
  MaxRadius,
  RandomWidth,
  MinWidth,
  MaxWidth,
  Cycle,
  Angle,
  Count,
  // A Float row, unlike Count. It has to be read as a float, or the fraction that makes up its
  // whole start value is lost.
  RandomSeed,
  ZoomRotate,
  FadeType
};

// Cycle has limits on both sides of 0, while those of Count begin at 1 and so leave out an empty
// set. The seed is written as its bit pattern, about 0.5296, which fixes the start value to the
// last bit without relying on the rounding of a decimal.
inline constexpr ParamRow kRandomStreaksRows[] = {
    Float(RandomStreaksParam::Intensity, "Intensity", Dim::NonNegative, 0.5f).Label("Intensity:"),
    Bool(RandomStreaksParam::RandomDensity, "Random Density", true).Label("Random"),
    Float(RandomStreaksParam::MinDensity, "Min Density", Dim::NonNegative, 0).Label("Min:"),
    Float(RandomStreaksParam::MaxDensity, "Max Density", Dim::NonNegative, 1).Label("Max:"),
    Bool(RandomStreaksParam::RandomBrightness, "Random Brightness", true).Label("Random"),
    Float(RandomStreaksParam::MinBrightness, "Min Brightness", Dim::NonNegative, 0).Label("Min:"),
    Float(RandomStreaksParam::MaxBrightness, "Max Brightness", Dim::NonNegative, 1).Label("Max:"),
    Bool(RandomStreaksParam::RandomRadius, "Random Radius", true).Label("Random"),
    Float(RandomStreaksParam::MinRadius, "Min Radius", Dim::NonNegative, 0.2f).Label("Min:"),
    Float(RandomStreaksParam::MaxRadius, "Max Radius", Dim::NonNegative, 1).Label("Max:"),
    Bool(RandomStreaksParam::RandomWidth, "Random Width", true).Label("Random"),
    Float(RandomStreaksParam::MinWidth, "Min Width", Dim::NonNegative, 1).Label("Min:"),
    Float(RandomStreaksParam::MaxWidth, "Max Width", Dim::NonNegative, 2).Label("Max:"),
    Int(RandomStreaksParam::Cycle, "Cycle", Dim::Default, 0)
        .Label("Cycle:")
        .Range(-kMaxCount, kMaxCount),
    Float(RandomStreaksParam::Angle, "Angle", Dim::Default, 0).Label("Angle:").Signed().Step(1),
    Int(RandomStreaksParam::Count, "Count", Dim::NonNegative, 30)
        .Label("Count:")
        .Range(1, kMaxCount),
    Float(RandomStreaksParam::RandomSeed, "Random Seed", Dim::Default,
          std::bit_cast<float>(0x3F0791C3))
        .Label("Seed:"),
    Float(RandomStreaksParam::ZoomRotate, "Zoom Rotate", Dim::Default, 0)
        .Label("Zoom Rotate:")
        .Signed()
        .Step(1),
    Int(RandomStreaksParam::FadeType, "Fade Type", Dim::NonNegative, Index(FadeType::OffLens)),
};
static_assert(InIdOrder(kRandomStreaksRows));
constexpr ParamRows RowsOf(RandomStreaksParam) { return kRandomStreaksRows; }

// The place of a switch is not regular: ExpBlendOn, id 7, comes right before its value, but
// ColorOn, id 13, right after its Color. Name both ids instead of stepping from one to the other.
enum class InterferenceStreaksParam {
  Intensity,
  Radius,
  Count,
  Structure,
  Detail,
  Phase,
  FadeType,
  ExpBlendOn,
  ExpBlend,
  Density,
  Brightness,
  Angle,
  Color,
  ColorOn
};

// A switch and its value share one caption: the label sits on the rows of ExpBlendOn and ColorOn,
// and the value rows have none. Both switches start off, yet the values beside them have start
// values of their own. Count is a Float here but an Int in the random streaks, so the type used to
// read it has to follow the table.
inline constexpr ParamRow kInterferenceStreaksRows[] = {
    Float(InterferenceStreaksParam::Intensity, "Intensity", Dim::NonNegative, 0.1f)
        .Label("Intensity:"),
    Float(InterferenceStreaksParam::Radius, "Radius", Dim::NonNegative, 1)
        .Label("Radius:")
        .Range(0.1, norvik::kNoLimit)
        .Step(0.05f),
    Float(InterferenceStreaksParam::Count, "Count", Dim::NonNegative, 5).Label("Count:"),
    Float(InterferenceStreaksParam::Structure, "Structure", Dim::NonNegative, 0)
        .Label("Structure:"),
    Float(InterferenceStreaksParam::Detail, "Detail", Dim::NonNegative, 1)
        .Label("Detail:")
        .Range(1, norvik::kNoLimit),
    Float(InterferenceStreaksParam::Phase, "Phase", Dim::NonNegative, 0).Label("Phase:").Signed(),
    Int(InterferenceStreaksParam::FadeType, "Fade Type", Dim::NonNegative,
        Index(FadeType::OffLens)),
    Bool(InterferenceStreaksParam::ExpBlendOn, "Exp. Blend on", false).Label("Exp. Blend:"),
    Float(InterferenceStreaksParam::ExpBlend, "Exp. Blend", Dim::Default, 2).Signed(),
    Float(InterferenceStreaksParam::Density, "Density", Dim::NonNegative, 1).Label("Density:"),
    Float(InterferenceStreaksParam::Brightness, "Brightness", Dim::NonNegative, 0)
        .Label("Brightness:"),
    Float(InterferenceStreaksParam::Angle, "Angle", Dim::Default, 0)
        .Label("Angle:")
        .Signed()
        .Step(1),
    Swatch(InterferenceStreaksParam::Color, "Color", 246, 177, 69),
    Bool(InterferenceStreaksParam::ColorOn, "Color on", false).Label("Color:"),
};
static_assert(InIdOrder(kInterferenceStreaksRows));
constexpr ParamRows RowsOf(InterferenceStreaksParam) { return kInterferenceStreaksRows; }

enum class CentralRingParam {
  Intensity,
  Density,
  Brightness,
  Radius,
  Width,
  Color,
  FadeType,
  Static
};

// Density starts at 2 and Brightness at 0.5, where the outer glow has 1 and 0. Parameters with
// equal names do not share their start values across elements, so a change in one table does not
// carry over.
inline constexpr ParamRow kCentralRingRows[] = {
    Float(CentralRingParam::Intensity, "Intensity", Dim::NonNegative, 0.5f).Label("Intensity:"),
    Float(CentralRingParam::Density, "Density", Dim::NonNegative, 2).Label("Density:"),
    Float(CentralRingParam::Brightness, "Brightness", Dim::NonNegative, 0.5f).Label("Brightness:"),
    Float(CentralRingParam::Radius, "Radius", Dim::NonNegative, 0.15f).Label("Radius:"),
    Float(CentralRingParam::Width, "Width", Dim::NonNegative, 0.15f).Label("Width:"),
    Swatch(CentralRingParam::Color, "Color", 255, 0, 0).Label("Color:"),
    Int(CentralRingParam::FadeType, "Fade Type", Dim::NonNegative, Index(FadeType::OffLens)),
    Bool(CentralRingParam::Static, "Static", false).FirstUse().Label("Static"),
};
static_assert(InIdOrder(kCentralRingRows));
constexpr ParamRows RowsOf(CentralRingParam) { return kCentralRingRows; }

// These belong to the filter as a whole. A single star has its own Intensity and ExpBlend in
// StarParam, where the blend starts at 3 and not at 0.
enum class StarFilterParam {
  Intensity,
  Rotate,
  ZoomRotate,
  FadeType,
  ExpBlend,
  RadiusFactor,
  WidthFactor
};

inline constexpr ParamRow kStarFilterRows[] = {
    Float(StarFilterParam::Intensity, "Intensity", Dim::NonNegative, 1).Label("Intensity:"),
    Float(StarFilterParam::Rotate, "Rotate", Dim::Default, 0).Label("Rotate:").Signed(),
    Float(StarFilterParam::ZoomRotate, "Zoom Rotate", Dim::Default, 0)
        .Label("Zoom Rotate:")
        .Signed(),
    Int(StarFilterParam::FadeType, "Fade Type", Dim::NonNegative, Index(FadeType::OffLens)),
    Float(StarFilterParam::ExpBlend, "Exp. Blend", Dim::Default, 0)
        .FirstUse()
        .Label("Exp. Blend:")
        .Signed(),
    Float(StarFilterParam::RadiusFactor, "Radius Factor", Dim::Default, 1)
        .FirstUse()
        .Label("Radius Factor:"),
    Float(StarFilterParam::WidthFactor, "Width Factor", Dim::Default, 1)
        .FirstUse()
        .Label("Width Factor:"),
};
static_assert(InIdOrder(kStarFilterRows));
constexpr ParamRows RowsOf(StarFilterParam) { return kStarFilterRows; }

enum class LensReflectionsParam {
  Intensity,
  Rotate,
  ZoomRotate,
  // Holds id 3 so that the ids after it do not move: without it ZoomScale would drop from 4 to 3
  // and take over the values stored under this id.
  ZPosObsolete,
  ZoomScale,
  FadeType,
  EdgeEffects,
  EdgeStretch,
  EdgeSize,
  EdgeIntensity,
  FovSwitch,
  LightingOn,
  LightFactor,
  SelfIlluminate,
  LightIntensity,
  LightSizeFactor,
  Blur,
  // Easily mixed up with ZoomScale, id 4: both start at 1 and have the lower limit 0.01, so the
  // start values do not show which of the two was read.
  Scale
};

// The limits of Zoom Scale and Scale begin at 0.01, which keeps a scale of 0 out of the range.
// Light Fac. is a share between 0 and 1 and starts at the full 1. ZPos Obsoleted has neither a
// label nor a start value.
inline constexpr ParamRow kLensReflectionsRows[] = {
    Float(LensReflectionsParam::Intensity, "Intensity", Dim::NonNegative, 1).Label("Intensity:"),
    Float(LensReflectionsParam::Rotate, "Rotate", Dim::Default, 0).Label("Rotate:").Signed(),
    Float(LensReflectionsParam::ZoomRotate, "Zoom Rotate", Dim::Default, 0)
        .Label("Zoom Rotate:")
        .Signed(),
    Float(LensReflectionsParam::ZPosObsolete, "ZPos Obsoleted", Dim::NonNegative).NoDefault(),
    Float(LensReflectionsParam::ZoomScale, "Zoom Scale", Dim::NonNegative, 1)
        .Label("Zoom Scale:")
        .Range(0.01, norvik::kNoLimit),
    Int(LensReflectionsParam::FadeType, "Fade Type", Dim::NonNegative, Index(FadeType::OffLens)),
    Bool(LensReflectionsParam::EdgeEffects, "Edge Effekts", false).FirstUse().Label("Edges:"),
    Float(LensReflectionsParam::EdgeStretch, "Edge Stretch", Dim::Default, 3).FirstUse(),
    Float(LensReflectionsParam::EdgeSize, "Edge Size", Dim::NonNegative, 2)
        .FirstUse()
        .Label("Edge Size:"),
    Float(LensReflectionsParam::EdgeIntensity, "Edge Intensity", Dim::NonNegative, 2)
        .FirstUse()
        .Label("Edge Intensity:"),
    Bool(LensReflectionsParam::FovSwitch, "FOV Switch", false).FirstUse().Label("FOV Switch"),
    Bool(LensReflectionsParam::LightingOn, "Lightning on", true).FirstUse().Label("Lighting"),
    Float(LensReflectionsParam::LightFactor, "Light Fac.", Dim::Unit, 1)
        .FirstUse()
        .Label("Light Factor:")
        .Range(0, 1),
    Float(LensReflectionsParam::SelfIlluminate, "Self Illuminate", Dim::NonNegative, 0)
        .FirstUse()
        .Label("Self Illum.:"),
    Float(LensReflectionsParam::LightIntensity, "Light.Intensity", Dim::NonNegative, 2)
        .FirstUse()
        .Label("Light Intensity:"),
    Float(LensReflectionsParam::LightSizeFactor, "Light.Size Fac.", Dim::NonNegative, 2)
        .FirstUse()
        .Label("Light Size:"),
    Float(LensReflectionsParam::Blur, "Blur", Dim::NonNegative, 0).FirstUse().Label("Blur:"),
    Float(LensReflectionsParam::Scale, "Scale", Dim::NonNegative, 1)
        .FirstUse()
        .Label("Scale:")
        .Range(0.01, norvik::kNoLimit),
};
// Taking out the obsolete row would put Zoom Scale, id 4, at index 3 and break the order that is
// checked here.
static_assert(InIdOrder(kLensReflectionsRows));
constexpr ParamRows RowsOf(LensReflectionsParam) { return kLensReflectionsRows; }

// The rows of ids 0 to 8 have no start value, so a preset has to supply them. Ids 9 to 11 start
// alike for every star.
enum class StarParam {
  Intensity,
  Density,
  Brightness,
  Radius,
  Width,
  Angle,
  Pan,
  ColorOn,
  Color,
  // A placeholder that starts true and keeps StarOn at 10 and ExpBlend at 11.
  FosObsolete,
  StarOn,
  ExpBlend
};

// Pan is the one row with explicit limits, -1 to 1, which its signed dimension matches. The label
// of the color sits on the switch, as in the interference streaks.
inline constexpr ParamRow kStarRows[] = {
    Float(StarParam::Intensity, "Intensity", Dim::NonNegative).Label("Intensity:"),
    Float(StarParam::Density, "Density", Dim::NonNegative).Label("Density:"),
    Float(StarParam::Brightness, "Brightness", Dim::NonNegative).Label("Brightness:"),
    Float(StarParam::Radius, "Radius", Dim::NonNegative).Label("Radius:"),
    Float(StarParam::Width, "Width", Dim::NonNegative).Label("Width:"),
    Float(StarParam::Angle, "Angle", Dim::Default).Label("Angle:").Signed().Step(1),
    Float(StarParam::Pan, "Pan", Dim::SignedUnit).Label("Pan:").Range(-1, 1),
    Bool(StarParam::ColorOn, "Color on").Label("Color:"),
    Swatch(StarParam::Color, "Color"),
    Bool(StarParam::FosObsolete, "FOS Obsoleted", true),
    Bool(StarParam::StarOn, "Star on", true).Label("Star on"),
    Float(StarParam::ExpBlend, "Exp. Blend", Dim::Default, 3)
        .FirstUse()
        .Label("Exp. Blend:")
        .Signed(),
};
static_assert(InIdOrder(kStarRows));
constexpr ParamRows RowsOf(StarParam) { return kStarRows; }

// The ids agree with StarParam only in places: Radius is 3 in both, but Angle is 6 here and 5
// there. Code for one kind must not reuse the ids of the other.
enum class ReflectionParam {
  Intensity,
  Depth1,
  Depth2,
  Radius,
  Width,
  Position,
  Angle,
  Mix,
  Color1,
  Color2,
  FosObsolete,
  ReflectionOn,
  Type,
  FovSwitch,
  BlendIn,
  FovAngle,
  FovBlend,
  ColorFilterOn,
  LensLightingOn
};

// A preset has to supply ids 0 to 9 and also 13 and 14, FOV Switch and Blend in, whose rows have
// no start value; they are not one unbroken run. Type starts as Circular, stored as 0. FOV Blend
// is a share between 0 and 1 and starts at 0.05.
inline constexpr ParamRow kReflectionRows[] = {
    Float(ReflectionParam::Intensity, "Intensity", Dim::NonNegative).Label("Intensity:"),
    Float(ReflectionParam::Depth1, "Depth 1", Dim::NonNegative).Label("Depth 1:"),
    Float(ReflectionParam::Depth2, "Depth 2", Dim::NonNegative).Label("Depth 2:"),
    Float(ReflectionParam::Radius, "Radius", Dim::NonNegative).Label("Radius:"),
    Float(ReflectionParam::Width, "Width", Dim::NonNegative).Label("Width:"),
    Float(ReflectionParam::Position, "Position", Dim::Default).Label("Position:").Signed(),
    Float(ReflectionParam::Angle, "Angle", Dim::Default).Label("Angle:").Signed().Step(1),
    Float(ReflectionParam::Mix, "Mix", Dim::Unit).Label("Mix:"),
    Swatch(ReflectionParam::Color1, "Color 1"),
    Swatch(ReflectionParam::Color2, "Color 2"),
    Bool(ReflectionParam::FosObsolete, "FOS Obsoleted", true),
    Bool(ReflectionParam::ReflectionOn, "Reflection on", true),
    Int(ReflectionParam::Type, "Type", Dim::NonNegative, Index(ReflectionShape::Circular))
        .Label("Shape:"),
    Bool(ReflectionParam::FovSwitch, "FOV Switch").Label("FOV"),
    Bool(ReflectionParam::BlendIn, "Blend in").Label("Blend in"),
    Float(ReflectionParam::FovAngle, "FOV Angle", Dim::NonNegative, 0.9f).Label("FOV Angle:"),
    Float(ReflectionParam::FovBlend, "FOV Blend", Dim::Unit, 0.05f).Label("FOV Blend:").Range(0, 1),
    Bool(ReflectionParam::ColorFilterOn, "Color Filter on", true).Label("Color Filter"),
    Bool(ReflectionParam::LensLightingOn, "Lens Lightning on", true).Label("Lighting"),
};
static_assert(InIdOrder(kReflectionRows));
constexpr ParamRows RowsOf(ReflectionParam) { return kReflectionRows; }

}  // namespace glintfx
