// The parameters of a flare as a whole. Scene files hold their ids and names.
#pragma once

#include <bit>

#include "glintfx/base/param_rows.h"

namespace glintfx {

// Ids run from 0 for MasterIntensity to 62 for FadeOffScreenFactor. One put in between would shift
// those after it and make saved values land on the wrong parameters, so a new one goes at the end,
// with its row at the end of the table.
enum class GlobalsParam {
  MasterIntensity,
  Anamorphic,
  Whiteness,
  Value,
  GlowBehindObjects,
  // A switch only; its amount is FadeOffScreenFactor, at the far end of the list. The other fades
  // have switch and factor side by side.
  FadeOffScreen,
  Static,
  NoScale,
  AlwaysOn,
  ColorOn,
  Color,
  // BeginEditParams copies this switch, as it stands at the current time, into the flare's display
  // flags. Display then draws circles of the size in Radius, 20 by default.
  RadiusOn,
  Radius,
  MinIntensity,
  // Its row has the FirstUse mark, while those from Glow to LensReflections do not. The mark goes
  // by row and not by a range of ids.
  ParticleLife,
  // From here to FractalTempest stand the switches of nine elements. Their order is neither that
  // of FlareBlock nor that of FlareChild: InterferenceStreaks is 22 here, but block 5 and child 8.
  // So no fixed offset leads from a switch to its block.
  Glow,
  OuterGlow,
  AnamorphicStreaks,
  RandomStreaks,
  StarFilter,
  CentralRing,
  LensReflections,
  InterferenceStreaks,
  FractalTempest,
  RadiusCover,
  // One switch for the three colour variations that follow, which start at 0.3. Intensity and
  // rotation each have a switch with a single variation after it.
  ParticleColorRandomOn,
  ParticleHueVariation,
  ParticleSaturationVariation,
  ParticleValueVariation,
  ParticleIntensityRandomOn,
  ParticleIntensityVariation,
  ParticleRotationRandomOn,
  ParticleRotationVariation,
  // Signed, with 5 as the default: it may go below zero, which the variation before it may not.
  ParticleRotationSpeed,
  // The default is given as the bits of a float, so no rounding of a decimal number comes into it.
  // std::bit_cast can do this in a constant table.
  ParticleRandomSeed,
  // Read when editing begins, like RadiusOn. The start and the end, 80 and 320 by default, are
  // each held to zero or more but not to each other, so a reader of both cannot take their order
  // for granted.
  AttenuationOn,
  AttenuationStart,
  AttenuationEnd,
  // Here begin four groups of the same form: a switch, a colour factor and a transparency factor.
  // They start at 38, 41, 44 and 47, with both factors at 1 by default.
  FadeInFogOn,
  FogColorFactor,
  FogTransFactor,
  FadeInVolumeLightOn,
  VolumeLightColorFactor,
  VolumeLightTransFactor,
  FadeInCombustionOn,
  CombustionColorFactor,
  CombustionTransFactor,
  FadeInAtmosOn,
  AtmosColorFactor,
  AtmosTransFactor,
  ObjectiveRadius,
  Blur,
  // Distance blur has its own switch, amount and range. The range has the same defaults as the
  // attenuation, 80 and 320, but is stored apart, so changing one leaves the other as it is.
  DistanceBlurOn,
  DistanceBlur,
  DistanceBlurStart,
  DistanceBlurEnd,
  // A switch in spite of its bare name; the number is in MotionBlurFactor. CenterFade and
  // FadeOffLens are named the same way.
  MotionBlur,
  MotionBlurFactor,
  CenterFade,
  CenterFadeFactor,
  FadeOffLens,
  FadeOffLensFactor,
  FadeOffScreenFactor
};

// FirstUse marks the values that a block converted from the older layout lacks, and
// HostBlockForUse has them written at the first request. A new parameter needs the mark, or such a
// block would be left without its default.
inline constexpr ParamRow kGlobalsRows[] = {
    Float(GlobalsParam::MasterIntensity, "Master Intensity", Dim::NonNegative, 1)
        .Label("Intensity:"),
    Float(GlobalsParam::Anamorphic, "Anamorphic", Dim::NonNegative, 0)
        .Label("Anamorphic:")
        .Range(0, 100),
    Float(GlobalsParam::Whiteness, "Whiteness", Dim::Unit, 0.5f).Label("Whiteness:").Range(0, 1),
    Float(GlobalsParam::Value, "Value", Dim::Unit, 1).Label("Value:").Range(0, 1),
    Bool(GlobalsParam::GlowBehindObjects, "Glow behind Objects", false)
        .Label("Glow behind Objects"),
    Bool(GlobalsParam::FadeOffScreen, "Fade off Screen", true).Label("Off Screen:"),
    Bool(GlobalsParam::Static, "Static", false).Label("Static"),
    Bool(GlobalsParam::NoScale, "No Scale", false).Label("No Scale"),
    Bool(GlobalsParam::AlwaysOn, "Always on", false).Label("Always on"),
    Bool(GlobalsParam::ColorOn, "Color on", false).Label("Color:"),
    Swatch(GlobalsParam::Color, "Color", 255, 255, 255),
    Bool(GlobalsParam::RadiusOn, "Radius on", false).Label("Use"),
    Float(GlobalsParam::Radius, "Radius", Dim::NonNegative, 20).Label("Radius:").Step(1),
    Float(GlobalsParam::MinIntensity, "Min Intensity", Dim::NonNegative, 0)
        .Label("Min. Intensity:"),
    Int(GlobalsParam::ParticleLife, "Particle Life", Dim::NonNegative, 30)
        .FirstUse()
        .Label("Life:")
        .Range(0, kMaxCount),
    Bool(GlobalsParam::Glow, "Glow", true).Label("Glow"),
    Bool(GlobalsParam::OuterGlow, "Outer Glow", true).Label("Outer Glow"),
    Bool(GlobalsParam::AnamorphicStreaks, "Anamorphic Streaks", false).Label("Anamorphic Streaks"),
    Bool(GlobalsParam::RandomStreaks, "Random Streaks", false).Label("Random Streaks"),
    Bool(GlobalsParam::StarFilter, "Star Filter", true).Label("Star Filter"),
    Bool(GlobalsParam::CentralRing, "Central Ring", false).Label("Central Ring"),
    Bool(GlobalsParam::LensReflections, "Lens Reflections", true).Label("Lens Reflections"),
    Bool(GlobalsParam::InterferenceStreaks, "Interference Streaks", true)
        .FirstUse()
        .Label("Interference Streaks"),
    Bool(GlobalsParam::FractalTempest, "Fractal Tempest", false)
        .FirstUse()
        .Label("Fractal Tempest"),
    Float(GlobalsParam::RadiusCover, "Radius cover", Dim::Unit, 1)
        .FirstUse()
        .Label("Cover:")
        .Range(0, 1),
    Bool(GlobalsParam::ParticleColorRandomOn, "Part. Color Random on", false)
        .FirstUse()
        .Label("Random"),
    Float(GlobalsParam::ParticleHueVariation, "Part. Hue Variation", Dim::NonNegative, 0.3f)
        .FirstUse()
        .Label("Hue:"),
    Float(GlobalsParam::ParticleSaturationVariation, "Part. Sat. Variation", Dim::NonNegative, 0.3f)
        .FirstUse()
        .Label("Saturation:"),
    Float(GlobalsParam::ParticleValueVariation, "Part. Val. Variation", Dim::NonNegative, 0.3f)
        .FirstUse()
        .Label("Value:"),
    Bool(GlobalsParam::ParticleIntensityRandomOn, "Part. Int. Random on", false)
        .FirstUse()
        .Label("Random:"),
    Float(GlobalsParam::ParticleIntensityVariation, "Part. Int. Variation", Dim::NonNegative, 0.3f)
        .FirstUse(),
    Bool(GlobalsParam::ParticleRotationRandomOn, "Part. Rot. Random on", false)
        .FirstUse()
        .Label("Random:"),
    Float(GlobalsParam::ParticleRotationVariation, "Part. Rot. Variation", Dim::NonNegative, 2)
        .FirstUse(),
    Float(GlobalsParam::ParticleRotationSpeed, "Part. Rotation Speed", Dim::Default, 5)
        .FirstUse()
        .Label("Speed:")
        .Signed(),
    Float(GlobalsParam::ParticleRandomSeed, "Part. Random Seed", Dim::NonNegative,
          std::bit_cast<float>(0x3F12D5A3))
        .FirstUse()
        .Label("Seed:")
        .Step(0.0147f),
    Bool(GlobalsParam::AttenuationOn, "Attenuation on", false).FirstUse().Label("Use"),
    Float(GlobalsParam::AttenuationStart, "Attenuation Start", Dim::NonNegative, 80)
        .FirstUse()
        .Label("Start:")
        .Step(1),
    Float(GlobalsParam::AttenuationEnd, "Attenuation End", Dim::NonNegative, 320)
        .FirstUse()
        .Label("End:")
        .Step(1),
    Bool(GlobalsParam::FadeInFogOn, "Fade In Fog on", false).FirstUse().Label("Fade in"),
    Float(GlobalsParam::FogColorFactor, "Fog Color Factor", Dim::Unit, 1)
        .FirstUse()
        .Label("Color:")
        .Range(0, 1),
    Float(GlobalsParam::FogTransFactor, "Fog Trans. Factor", Dim::Unit, 1)
        .FirstUse()
        .Label("Transparency:")
        .Range(0, 1),
    Bool(GlobalsParam::FadeInVolumeLightOn, "Fade In Vol.-Light on", false)
        .FirstUse()
        .Label("Fade in"),
    Float(GlobalsParam::VolumeLightColorFactor, "Vol.-Light Col.Fac.", Dim::Unit, 1)
        .FirstUse()
        .Label("Color:")
        .Range(0, 1),
    Float(GlobalsParam::VolumeLightTransFactor, "Vol.-Light Trans.Fac.", Dim::Unit, 1)
        .FirstUse()
        .Label("Transparency:")
        .Range(0, 1),
    Bool(GlobalsParam::FadeInCombustionOn, "Fade In Combustion on", false)
        .FirstUse()
        .Label("Fade in"),
    Float(GlobalsParam::CombustionColorFactor, "Combustion Col. Fac.", Dim::Unit, 1)
        .FirstUse()
        .Label("Color:")
        .Range(0, 1),
    Float(GlobalsParam::CombustionTransFactor, "Combustion Trans.Fac.", Dim::Unit, 1)
        .FirstUse()
        .Label("Transparency:")
        .Range(0, 1),
    Bool(GlobalsParam::FadeInAtmosOn, "Fade In Atmos. on", false).FirstUse().Label("Fade in"),
    Float(GlobalsParam::AtmosColorFactor, "Atmos. Color Factor", Dim::Unit, 1)
        .FirstUse()
        .Label("Color:")
        .Range(0, 1),
    Float(GlobalsParam::AtmosTransFactor, "Atmos. Trans. Factor", Dim::Unit, 1)
        .FirstUse()
        .Label("Transparency:")
        .Range(0, 1),
    Float(GlobalsParam::ObjectiveRadius, "Objective Radius", Dim::AtLeastOne, 2)
        .FirstUse()
        .Label("Objective Radius:")
        .Range(1, norvik::kNoLimit),
    Float(GlobalsParam::Blur, "Blur", Dim::NonNegative, 0).FirstUse().Label("Blur:"),
    Bool(GlobalsParam::DistanceBlurOn, "Distance Blur On", false).FirstUse().Label("Distance:"),
    Float(GlobalsParam::DistanceBlur, "Distance Blur", Dim::NonNegative, 0.1f).FirstUse(),
    Float(GlobalsParam::DistanceBlurStart, "D.Blur Start Range", Dim::NonNegative, 80)
        .FirstUse()
        .Label("Start:")
        .Step(1),
    Float(GlobalsParam::DistanceBlurEnd, "D.Blur End Range", Dim::NonNegative, 320)
        .FirstUse()
        .Label("End:")
        .Step(1),
    Bool(GlobalsParam::MotionBlur, "Motion Blur", false).FirstUse().Label("Motion:"),
    Float(GlobalsParam::MotionBlurFactor, "Motion Blur Fac.", Dim::NonNegative, 0.1f).FirstUse(),
    Bool(GlobalsParam::CenterFade, "Center Fade", false).FirstUse().Label("Center:"),
    Float(GlobalsParam::CenterFadeFactor, "Center Fade Fac.", Dim::NonNegative, 1).FirstUse(),
    Bool(GlobalsParam::FadeOffLens, "Fade off Lens", true).FirstUse().Label("Off Lens:"),
    Float(GlobalsParam::FadeOffLensFactor, "Fade off Lens Fac.", Dim::NonNegative, 0.1f).FirstUse(),
    Float(GlobalsParam::FadeOffScreenFactor, "Fade off Screen Fac.", Dim::NonNegative, 0.1f)
        .FirstUse(),
};
// Keeps the id of a row usable as its index: kGlobalsRows[12] is the row of Radius.
static_assert(InIdOrder(kGlobalsRows));
// An overload for this enum, so generic code gets the right table from the type of an id.
constexpr ParamRows RowsOf(GlobalsParam) { return kGlobalsRows; }

}  // namespace glintfx
