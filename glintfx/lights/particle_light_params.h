// The parameters of the particle light. Scene files hold their ids and names.
#pragma once

#include "glintfx/base/param_rows.h"

namespace glintfx {

// The ids run from 0 to 9 in this order, so a new entry belongs at the end. They are not those of
// ObjLightParam: StartRange is 5 here and 15 there.
enum class ParticleLightParam {
  UseLight,
  UseColor,
  Color,
  Multiplier,
  Angle,
  StartRange,
  EndRange,
  UseAttenuation,
  ShowAttenuation,
  ReduceShow
};

// Unlike the object light's, this multiplier cannot be negative; MakeParticleLights drops any
// light whose strength falls below a small positive floor. The limits of Angle, 0.5 and 180, are
// also those to which AngleOf clamps a varied angle, so the two should change together.
inline constexpr ParamRow kParticleLightRows[] = {
    Bool(ParticleLightParam::UseLight, "Use Light", true).Fixed().Label("On:"),
    Bool(ParticleLightParam::UseColor, "Use Color").Label("Color:"),
    Swatch(ParticleLightParam::Color, "Color", 180, 180, 180),
    Float(ParticleLightParam::Multiplier, "Multiplier", Dim::NonNegative, 1).Label("Multiplier:"),
    Float(ParticleLightParam::Angle, "Angle", Dim::NonNegative, 45).Label("Angle:").Range(0.5, 180),
    Float(ParticleLightParam::StartRange, "Start Range", Dim::NonNegative, 0).Label("Start Range:"),
    Float(ParticleLightParam::EndRange, "End Range", Dim::NonNegative, 100).Label("End Range:"),
    Bool(ParticleLightParam::UseAttenuation, "Use Attenuation").Label("Use:"),
    Bool(ParticleLightParam::ShowAttenuation, "Show Attenuation").Fixed().Label("Show:"),
    Int(ParticleLightParam::ReduceShow, "Reduce Show Atte", Dim::AtLeastOne, 1)
        .Fixed()
        .Label("Reduce:")
        .Range(1, kMaxCount),
};
static_assert(InIdOrder(kParticleLightRows));
constexpr ParamRows RowsOf(ParticleLightParam) { return kParticleLightRows; }

// A second set of ids, again from 0, kept apart from ParticleLightParam by living in a block of
// its own.
enum class LightMagicParam {
  ParticleLife,  // In frames.
  ColorRandomOn,
  HueVariation,
  SatVariation,
  ValVariation,
  AngleRandomOn,
  AngleVariation,
  RandomSeed
};

// The flares' default reads the same but is the next float up, and gives another sequence.
inline constexpr float kDefaultLightSeed = 0.5735723f;

inline constexpr ParamRow kLightMagicRows[] = {
    Int(LightMagicParam::ParticleLife, "Particle Life", Dim::NonNegative, 30)
        .Label("Particle Life:")
        .Range(0, kMaxCount),
    Bool(LightMagicParam::ColorRandomOn, "Color Random on").Label("Ran. Color:"),
    Float(LightMagicParam::HueVariation, "Hue  Variation", Dim::NonNegative, 0.3f).Label("Hue:"),
    Float(LightMagicParam::SatVariation, "Sat. Variation", Dim::NonNegative, 0.3f).Label("Sat:"),
    Float(LightMagicParam::ValVariation, "Val. Variation", Dim::NonNegative, 0.3f).Label("Val:"),
    Bool(LightMagicParam::AngleRandomOn, "Angle Rand. on").Label("Ran. Angle:"),
    Float(LightMagicParam::AngleVariation, "Angle Variation", Dim::NonNegative, 45),
    Float(LightMagicParam::RandomSeed, "Random Seed", Dim::NonNegative, kDefaultLightSeed)
        .Label("Ran. Seed:"),
};
// As above, a row out of place fails the build.
static_assert(InIdOrder(kLightMagicRows));
constexpr ParamRows RowsOf(LightMagicParam) { return kLightMagicRows; }

}  // namespace glintfx
