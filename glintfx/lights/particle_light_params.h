// The parameters of the particle light. Scene files hold their ids and names.
#pragma once

#include "glintfx/base/param_rows.h"

namespace glintfx {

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

inline constexpr ParamRow kParticleLightRows[] = {
    Bool(ParticleLightParam::UseLight, "Use Light", true).Fixed(),
    Bool(ParticleLightParam::UseColor, "Use Color"),
    Swatch(ParticleLightParam::Color, "Color", 180, 180, 180),
    Float(ParticleLightParam::Multiplier, "Multiplier", Dim::NonNegative, 1),
    Float(ParticleLightParam::Angle, "Angle", Dim::NonNegative, 45),
    Float(ParticleLightParam::StartRange, "Start Range", Dim::NonNegative, 0),
    Float(ParticleLightParam::EndRange, "End Range", Dim::NonNegative, 100),
    Bool(ParticleLightParam::UseAttenuation, "Use Attenuation"),
    Bool(ParticleLightParam::ShowAttenuation, "Show Attenuation").Fixed(),
    Int(ParticleLightParam::ReduceShow, "Reduce Show Atte", Dim::AtLeastOne, 1).Fixed(),
};
static_assert(InIdOrder(kParticleLightRows));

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
    Int(LightMagicParam::ParticleLife, "Particle Life", Dim::NonNegative, 30),
    Bool(LightMagicParam::ColorRandomOn, "Color Random on"),
    Float(LightMagicParam::HueVariation, "Hue  Variation", Dim::NonNegative, 0.3f),
    Float(LightMagicParam::SatVariation, "Sat. Variation", Dim::NonNegative, 0.3f),
    Float(LightMagicParam::ValVariation, "Val. Variation", Dim::NonNegative, 0.3f),
    Bool(LightMagicParam::AngleRandomOn, "Angle Rand. on"),
    Float(LightMagicParam::AngleVariation, "Angle Variation", Dim::NonNegative, 45),
    Float(LightMagicParam::RandomSeed, "Random Seed", Dim::NonNegative, kDefaultLightSeed),
};
static_assert(InIdOrder(kLightMagicRows));

}  // namespace glintfx
