// The parameters of a flare's elements. Scene files hold their ids and names, misspellings too.
// The rows of a single star or reflection give only the values that all its presets share.
#pragma once

#include <bit>

#include "glintfx/base/param_rows.h"

namespace glintfx {

enum class FadeType { None, OffScreen, OffLens };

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

enum class GlowParam { Intensity, Depth, Radius, FadeType, Whiteness };

inline constexpr ParamRow kGlowRows[] = {
    Float(GlowParam::Intensity, "Intensity", Dim::NonNegative, 1.5f),
    Float(GlowParam::Depth, "Depth", Dim::Unit, 0.8f),
    Float(GlowParam::Radius, "Radius", Dim::NonNegative, 0.15f),
    Int(GlowParam::FadeType, "Fade Type", Dim::NonNegative, Index(FadeType::OffScreen)),
    Float(GlowParam::Whiteness, "Whiteness", Dim::Unit, 0).FirstUse(),
};
static_assert(InIdOrder(kGlowRows));

enum class OuterGlowParam { Intensity, Density, Brightness, Radius, Color, FadeType };

inline constexpr ParamRow kOuterGlowRows[] = {
    Float(OuterGlowParam::Intensity, "Intensity", Dim::NonNegative, 0.7f),
    Float(OuterGlowParam::Density, "Density", Dim::NonNegative, 1),
    Float(OuterGlowParam::Brightness, "Brightness", Dim::NonNegative, 0),
    Float(OuterGlowParam::Radius, "Radius", Dim::NonNegative, 0.3f),
    Swatch(OuterGlowParam::Color, "Color", 255, 0, 0),
    Int(OuterGlowParam::FadeType, "Fade Type", Dim::NonNegative, Index(FadeType::OffScreen)),
};
static_assert(InIdOrder(kOuterGlowRows));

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

inline constexpr ParamRow kAnamorphicStreaksRows[] = {
    Float(AnamorphicStreaksParam::Intensity, "Intensity", Dim::NonNegative, 0.3f),
    Float(AnamorphicStreaksParam::Density, "Density", Dim::NonNegative, 0),
    Float(AnamorphicStreaksParam::Brightness, "Brightness", Dim::NonNegative, 0),
    Float(AnamorphicStreaksParam::Radius1, "Radius 1", Dim::NonNegative, 0.125f),
    Float(AnamorphicStreaksParam::Radius2, "Radius 2", Dim::NonNegative, 1),
    Float(AnamorphicStreaksParam::Width1, "Width1", Dim::NonNegative, 2),
    Float(AnamorphicStreaksParam::Width2, "Width2", Dim::NonNegative, 0.5f),
    Swatch(AnamorphicStreaksParam::Color, "Color", 0, 50, 255),
    Int(AnamorphicStreaksParam::FadeType, "Fade Type", Dim::NonNegative, Index(FadeType::OffLens)),
    Float(AnamorphicStreaksParam::ExpBlend, "Exp. Blend", Dim::Default, 2).FirstUse(),
};
static_assert(InIdOrder(kAnamorphicStreaksRows));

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
  RandomSeed,
  ZoomRotate,
  FadeType
};

inline constexpr ParamRow kRandomStreaksRows[] = {
    Float(RandomStreaksParam::Intensity, "Intensity", Dim::NonNegative, 0.5f),
    Bool(RandomStreaksParam::RandomDensity, "Random Density", true),
    Float(RandomStreaksParam::MinDensity, "Min Density", Dim::NonNegative, 0),
    Float(RandomStreaksParam::MaxDensity, "Max Density", Dim::NonNegative, 1),
    Bool(RandomStreaksParam::RandomBrightness, "Random Brightness", true),
    Float(RandomStreaksParam::MinBrightness, "Min Brightness", Dim::NonNegative, 0),
    Float(RandomStreaksParam::MaxBrightness, "Max Brightness", Dim::NonNegative, 1),
    Bool(RandomStreaksParam::RandomRadius, "Random Radius", true),
    Float(RandomStreaksParam::MinRadius, "Min Radius", Dim::NonNegative, 0.2f),
    Float(RandomStreaksParam::MaxRadius, "Max Radius", Dim::NonNegative, 1),
    Bool(RandomStreaksParam::RandomWidth, "Random Width", true),
    Float(RandomStreaksParam::MinWidth, "Min Width", Dim::NonNegative, 1),
    Float(RandomStreaksParam::MaxWidth, "Max Width", Dim::NonNegative, 2),
    Int(RandomStreaksParam::Cycle, "Cycle", Dim::Default, 0),
    Float(RandomStreaksParam::Angle, "Angle", Dim::Default, 0),
    Int(RandomStreaksParam::Count, "Count", Dim::NonNegative, 30),
    Float(RandomStreaksParam::RandomSeed, "Random Seed", Dim::Default,
          std::bit_cast<float>(0x3F0791C3)),
    Float(RandomStreaksParam::ZoomRotate, "Zoom Rotate", Dim::Default, 0),
    Int(RandomStreaksParam::FadeType, "Fade Type", Dim::NonNegative, Index(FadeType::OffLens)),
};
static_assert(InIdOrder(kRandomStreaksRows));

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

inline constexpr ParamRow kInterferenceStreaksRows[] = {
    Float(InterferenceStreaksParam::Intensity, "Intensity", Dim::NonNegative, 0.1f),
    Float(InterferenceStreaksParam::Radius, "Radius", Dim::NonNegative, 1),
    Float(InterferenceStreaksParam::Count, "Count", Dim::NonNegative, 5),
    Float(InterferenceStreaksParam::Structure, "Structure", Dim::NonNegative, 0),
    Float(InterferenceStreaksParam::Detail, "Detail", Dim::NonNegative, 1),
    Float(InterferenceStreaksParam::Phase, "Phase", Dim::NonNegative, 0),
    Int(InterferenceStreaksParam::FadeType, "Fade Type", Dim::NonNegative,
        Index(FadeType::OffLens)),
    Bool(InterferenceStreaksParam::ExpBlendOn, "Exp. Blend on", false),
    Float(InterferenceStreaksParam::ExpBlend, "Exp. Blend", Dim::Default, 2),
    Float(InterferenceStreaksParam::Density, "Density", Dim::NonNegative, 1),
    Float(InterferenceStreaksParam::Brightness, "Brightness", Dim::NonNegative, 0),
    Float(InterferenceStreaksParam::Angle, "Angle", Dim::Default, 0),
    Swatch(InterferenceStreaksParam::Color, "Color", 246, 177, 69),
    Bool(InterferenceStreaksParam::ColorOn, "Color on", false),
};
static_assert(InIdOrder(kInterferenceStreaksRows));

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

inline constexpr ParamRow kCentralRingRows[] = {
    Float(CentralRingParam::Intensity, "Intensity", Dim::NonNegative, 0.5f),
    Float(CentralRingParam::Density, "Density", Dim::NonNegative, 2),
    Float(CentralRingParam::Brightness, "Brightness", Dim::NonNegative, 0.5f),
    Float(CentralRingParam::Radius, "Radius", Dim::NonNegative, 0.15f),
    Float(CentralRingParam::Width, "Width", Dim::NonNegative, 0.15f),
    Swatch(CentralRingParam::Color, "Color", 255, 0, 0),
    Int(CentralRingParam::FadeType, "Fade Type", Dim::NonNegative, Index(FadeType::OffLens)),
    Bool(CentralRingParam::Static, "Static", false).FirstUse(),
};
static_assert(InIdOrder(kCentralRingRows));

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
    Float(StarFilterParam::Intensity, "Intensity", Dim::NonNegative, 1),
    Float(StarFilterParam::Rotate, "Rotate", Dim::Default, 0),
    Float(StarFilterParam::ZoomRotate, "Zoom Rotate", Dim::Default, 0),
    Int(StarFilterParam::FadeType, "Fade Type", Dim::NonNegative, Index(FadeType::OffLens)),
    Float(StarFilterParam::ExpBlend, "Exp. Blend", Dim::Default, 0).FirstUse(),
    Float(StarFilterParam::RadiusFactor, "Radius Factor", Dim::Default, 1).FirstUse(),
    Float(StarFilterParam::WidthFactor, "Width Factor", Dim::Default, 1).FirstUse(),
};
static_assert(InIdOrder(kStarFilterRows));

enum class LensReflectionsParam {
  Intensity,
  Rotate,
  ZoomRotate,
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
  Scale
};

inline constexpr ParamRow kLensReflectionsRows[] = {
    Float(LensReflectionsParam::Intensity, "Intensity", Dim::NonNegative, 1),
    Float(LensReflectionsParam::Rotate, "Rotate", Dim::Default, 0),
    Float(LensReflectionsParam::ZoomRotate, "Zoom Rotate", Dim::Default, 0),
    Float(LensReflectionsParam::ZPosObsolete, "ZPos Obsoleted", Dim::NonNegative).NoDefault(),
    Float(LensReflectionsParam::ZoomScale, "Zoom Scale", Dim::NonNegative, 1),
    Int(LensReflectionsParam::FadeType, "Fade Type", Dim::NonNegative, Index(FadeType::OffLens)),
    Bool(LensReflectionsParam::EdgeEffects, "Edge Effekts", false).FirstUse(),
    Float(LensReflectionsParam::EdgeStretch, "Edge Stretch", Dim::Default, 3).FirstUse(),
    Float(LensReflectionsParam::EdgeSize, "Edge Size", Dim::NonNegative, 2).FirstUse(),
    Float(LensReflectionsParam::EdgeIntensity, "Edge Intensity", Dim::NonNegative, 2).FirstUse(),
    Bool(LensReflectionsParam::FovSwitch, "FOV Switch", false).FirstUse(),
    Bool(LensReflectionsParam::LightingOn, "Lightning on", true).FirstUse(),
    Float(LensReflectionsParam::LightFactor, "Light Fac.", Dim::Unit, 1).FirstUse(),
    Float(LensReflectionsParam::SelfIlluminate, "Self Illuminate", Dim::NonNegative, 0).FirstUse(),
    Float(LensReflectionsParam::LightIntensity, "Light.Intensity", Dim::NonNegative, 2).FirstUse(),
    Float(LensReflectionsParam::LightSizeFactor, "Light.Size Fac.", Dim::NonNegative, 2).FirstUse(),
    Float(LensReflectionsParam::Blur, "Blur", Dim::NonNegative, 0).FirstUse(),
    Float(LensReflectionsParam::Scale, "Scale", Dim::NonNegative, 1).FirstUse(),
};
static_assert(InIdOrder(kLensReflectionsRows));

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
  FosObsolete,
  StarOn,
  ExpBlend
};

inline constexpr ParamRow kStarRows[] = {
    Float(StarParam::Intensity, "Intensity", Dim::NonNegative),
    Float(StarParam::Density, "Density", Dim::NonNegative),
    Float(StarParam::Brightness, "Brightness", Dim::NonNegative),
    Float(StarParam::Radius, "Radius", Dim::NonNegative),
    Float(StarParam::Width, "Width", Dim::NonNegative),
    Float(StarParam::Angle, "Angle", Dim::Default),
    Float(StarParam::Pan, "Pan", Dim::SignedUnit),
    Bool(StarParam::ColorOn, "Color on"),
    Swatch(StarParam::Color, "Color"),
    Bool(StarParam::FosObsolete, "FOS Obsoleted", true),
    Bool(StarParam::StarOn, "Star on", true),
    Float(StarParam::ExpBlend, "Exp. Blend", Dim::Default, 3).FirstUse(),
};
static_assert(InIdOrder(kStarRows));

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

inline constexpr ParamRow kReflectionRows[] = {
    Float(ReflectionParam::Intensity, "Intensity", Dim::NonNegative),
    Float(ReflectionParam::Depth1, "Depth 1", Dim::NonNegative),
    Float(ReflectionParam::Depth2, "Depth 2", Dim::NonNegative),
    Float(ReflectionParam::Radius, "Radius", Dim::NonNegative),
    Float(ReflectionParam::Width, "Width", Dim::NonNegative),
    Float(ReflectionParam::Position, "Position", Dim::Default),
    Float(ReflectionParam::Angle, "Angle", Dim::Default),
    Float(ReflectionParam::Mix, "Mix", Dim::Unit),
    Swatch(ReflectionParam::Color1, "Color 1"),
    Swatch(ReflectionParam::Color2, "Color 2"),
    Bool(ReflectionParam::FosObsolete, "FOS Obsoleted", true),
    Bool(ReflectionParam::ReflectionOn, "Reflection on", true),
    Int(ReflectionParam::Type, "Type", Dim::NonNegative, Index(ReflectionShape::Circular)),
    Bool(ReflectionParam::FovSwitch, "FOV Switch"),
    Bool(ReflectionParam::BlendIn, "Blend in"),
    Float(ReflectionParam::FovAngle, "FOV Angle", Dim::NonNegative, 0.9f),
    Float(ReflectionParam::FovBlend, "FOV Blend", Dim::Unit, 0.05f),
    Bool(ReflectionParam::ColorFilterOn, "Color Filter on", true),
    Bool(ReflectionParam::LensLightingOn, "Lens Lightning on", true),
};
static_assert(InIdOrder(kReflectionRows));

}  // namespace glintfx
