// The cluster helper's parameters. Ids are unique across the three groups; ids and names, with
// their odd spellings and trailing blanks, are stored in files.
#pragma once

#include "emberveil/namespace.h"
#include "norvik/params/parameter_desc.h"

namespace emberveil {

enum class ClusterParam {
  Globals = 1,
  Use = 39,
  ParticleRadius = 3,
  Luminous = 4,
  ParticleLuminous = 31,
  ParticleGradient = 5,
  ColorMap = 47,
  OpacityMap = 48,
  UseRotation = 46,
  StretchFactor = 25,
  UseIntersection = 66,
  UseAgeEffects = 6,
  LifeEndRadius = 7,
  LifeEndLuminous = 27,
  LifeEndParticleLuminous = 28,
  ColorMixGradient = 33,
  LifeGradient = 8,
  UseDistanceEffects = 9,
  UseEmitterPlane = 64,
  NearDistance = 29,
  FarDistance = 34,
  DistanceEndRadius = 56,
  DistanceEndLuminous = 57,
  DistanceColorMix = 35,
  DistanceGradient = 10,
  UseRadialEffects = 36,
  NearRadial = 30,
  FarRadial = 37,
  RadialEndRadius = 58,
  RadialEndLuminous = 59,
  RadialColorMix = 38,
  RadialGradient = 11,
  RadialAxis = 63,
  UseForAtmospheric = 54,
  UseForVideoPost = 55,

  FractalTempest = 2,
  UseFractal = 32,
  FractalType = 12,
  Intensity = 13,
  Scale = 20,
  PeakBlend = 21,
  Detail = 22,
  Phase = 23,
  Density = 14,
  Brightness = 15,
  Radius = 16,
  ExpBlend = 17,
  FractalGradient = 18,
  ColorOn = 19,
  StaticPosition = 26,
  PreviewOn = 60,
  ChessOn = 61,
  PreviewColor = 62,

  Illumination = 40,
  UseLight = 41,
  IlluminationMode = 49,
  SelfIllumination = 42,
  IlluminationTransparency = 53,
  UseDarken = 50,
  DarkenFactor = 51,
  DarkenBrightness = 52,
  CastShadows = 43,
  ShadowBrightness = 44,
  ShadowColorFilter = 45,
  ReceiveShadows = 65,
};

inline constexpr int kClusterBlockVersion = 19;

namespace cluster_rows {

using namespace norvik;
using enum ClusterParam;

inline constexpr ParameterLimits kUnit{0, 1};
inline constexpr ParameterLimits kPercent{0, 100};
inline constexpr ParameterLimits kPositive{0, kNoLimit};
inline constexpr ParameterLimits kAny{-kNoLimit, kNoLimit};

inline constexpr ParameterDesc kGlobals[] = {
    BoolRow(Use, "Use Emberveil", true),
    FloatRow(ParticleRadius, "Particle Radius", kPositive, 10),
    FloatRow(Luminous, "Luminous", kUnit),
    FloatRow(ParticleLuminous, "Particle Luminous", kUnit),
    GradientRow(ParticleGradient, "Particle Gradient"),
    TexmapRow(ColorMap, "Color Textur Map"),
    TexmapRow(OpacityMap, "Opacity Textur Map"),
    BoolRow(UseRotation, "Use Particle Rotation"),
    FloatRow(StretchFactor, "Particle Stretch-Factor", kAny),
    BoolRow(UseIntersection, "Use Intersection").Fixed(),
    BoolRow(UseAgeEffects, "Use Age-Effects", true),
    FloatRow(LifeEndRadius, "Life-End Radius", {0, 32767}, 60),
    FloatRow(LifeEndLuminous, "Life-End Luminous", kPositive),
    FloatRow(LifeEndParticleLuminous, "Life-End Particle-Luminous", kUnit),
    GradientRow(ColorMixGradient, "Color Mix Gradient"),
    GradientRow(LifeGradient, "Life Gradient"),
    BoolRow(UseDistanceEffects, "Use Emitter-Distance Effects"),
    BoolRow(UseEmitterPlane, "Use Emitter-Plane"),
    FloatRow(NearDistance, "Near Range Distance", kPositive, 20),
    FloatRow(FarDistance, "Far Range Distance ", kPositive, 200),
    FloatRow(DistanceEndRadius, "Distance End Radius", kPositive, 60),
    FloatRow(DistanceEndLuminous, "Distance End Luminous", kUnit),
    GradientRow(DistanceColorMix, "Distance ColorMix"),
    GradientRow(DistanceGradient, "Distance Gradient"),
    BoolRow(UseRadialEffects, "Use Emitter-Distance Effects"),
    FloatRow(NearRadial, "Near Range Radial Distance", kPositive, 30),
    FloatRow(FarRadial, "Far Range Radial Distance ", kPositive, 60),
    FloatRow(RadialEndRadius, "Radial Distance End Radius", kPositive, 30),
    FloatRow(RadialEndLuminous, "Radial Distance End Luminous", kUnit),
    GradientRow(RadialColorMix, "Radial Distance ColorMix"),
    GradientRow(RadialGradient, "Radial Distance Gradient"),
    IntRow(RadialAxis, "Radial Distance Emitter Direction", {0, 2}, 2),
    BoolRow(UseForAtmospheric, "Use for Atmospheric", true).Fixed(),
    BoolRow(UseForVideoPost, "Use for VideoPost").Fixed(),
};

inline constexpr ParameterDesc kFractal[] = {
    BoolRow(UseFractal, "Use FractalTempest", true),
    IntRow(FractalType, "Fractal Type", {0, 2}),
    FloatRow(Intensity, "Intensity", kPositive, 1),
    FloatRow(Scale, "Scale", kPositive, 2),
    FloatRow(PeakBlend, "Peak Blend", kAny, 2),
    FloatRow(Detail, "Detail", {1, kNoLimit}, 4),
    FloatRow(Phase, "Phase", kAny),
    FloatRow(Density, "Density", kPositive, 1),
    FloatRow(Brightness, "Brightness", kPositive, 1),
    FloatRow(Radius, "Radius", kPositive, 1),
    FloatRow(ExpBlend, "Exp.Blend", kAny),
    GradientRow(FractalGradient, "Color"),
    BoolRow(ColorOn, "Color on"),
    BoolRow(StaticPosition, "Position Static on"),
    BoolRow(PreviewOn, "Preview on", true).Fixed(),
    BoolRow(ChessOn, "Chess on").Fixed(),
    ColorRow(PreviewColor, "Preview-Color").Fixed(),
};

inline constexpr ParameterDesc kIllumination[] = {
    BoolRow(UseLight, "Use Light-Illumination"),
    IntRow(IlluminationMode, "Illumination-Mode", {0, 1}),
    FloatRow(SelfIllumination, "Self-Illumanation", kPercent),
    FloatRow(IlluminationTransparency, "Illumination-Trans.", kPercent),
    BoolRow(UseDarken, "Use Darken Opacity"),
    FloatRow(DarkenFactor, "Darken Factor", kAny, 0.5f),
    FloatRow(DarkenBrightness, "Darken Brightness", kUnit),
    BoolRow(CastShadows, "Cast Shadows"),
    FloatRow(ShadowBrightness, "Shadow Brightness", kUnit),
    BoolRow(ShadowColorFilter, "Shadow Color Filter"),
    BoolRow(ReceiveShadows, "Receive Shadows", true),
};

inline constexpr ParameterDesc kRoot[] = {
    BlockRow(Globals, "Globals", kGlobals, kClusterBlockVersion),
    BlockRow(FractalTempest, "Fractal Tempest", kFractal, kClusterBlockVersion),
    BlockRow(Illumination, "Illumination", kIllumination, kClusterBlockVersion),
};

}  // namespace cluster_rows

inline constexpr norvik::ParameterDescs kClusterRows = cluster_rows::kRoot;

}  // namespace emberveil
