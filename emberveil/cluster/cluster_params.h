// The cluster helper's parameters. Ids are unique across the three groups; ids and names, with
// their odd spellings and trailing blanks, are stored in files.
#pragma once

#include "emberveil/namespace.h"
#include "norvik/params/parameter_desc.h"

namespace emberveil {

// Each group opens with the id of its own block, followed by that block's parameters in the order
// of the rows below. The numbers follow no order and must stay as they are, because files refer to
// them. A new parameter needs a number that no group uses, such as 67.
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
  // Measures the distance from a plane where it is on: the range gizmos then show flat slabs
  // instead of spheres.
  UseEmitterPlane = 64,
  // The helper keeps this below FarDistance, and NearRadial below FarRadial, by moving whichever
  // end was not changed.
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
  // Index of the axis, 0 to 2 for x, y and z. The gizmos use it directly to pick a coordinate of
  // the emitter's box, so it has to be read through the clamping Choice.
  RadialAxis = 63,
  // A change to this or the next switch makes the helper add or remove the matching atmospheric at
  // once.
  UseForAtmospheric = 54,
  UseForVideoPost = 55,

  FractalTempest = 2,
  UseFractal = 32,
  FractalType = 12,
  Intensity = 13,
  // A plain factor. Blocks up to version 15 held percent, and the helper multiplies those by 0.01
  // after loading.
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
  // When on, the cluster filter also needs the normal and render id channels.
  CastShadows = 43,
  ShadowBrightness = 44,
  // The helper makes this static in the blocks it creates for itself, so the value is shared by
  // owner class and not held for each helper.
  ShadowColorFilter = 45,
  ReceiveShadows = 65,
};

// Given to every new block and to each of its three groups. The helper compares the version of a
// loaded block with its limit for old meanings, so a change in what a stored value means needs a
// higher number here.
inline constexpr int kClusterBlockVersion = 19;

namespace cluster_rows {

using namespace norvik;
using enum ClusterParam;

inline constexpr ParameterLimits kUnit{0, 1};
inline constexpr ParameterLimits kPercent{0, 100};
// Zero is allowed, so code that divides by such a value has to deal with it. There is no upper
// limit either, which is why ClusterReader bounds the numbers it hands out.
inline constexpr ParameterLimits kPositive{0, kNoLimit};
inline constexpr ParameterLimits kAny{-kNoLimit, kNoLimit};

// A label is what the rollups show beside the control. The rows that several pages show, each
// under a word of its own, leave it to the pages.
inline constexpr ParameterDesc kGlobals[] = {
    BoolRow(Use, "Use Emberveil", true).Label("ON:"),
    FloatRow(ParticleRadius, "Particle Radius", kPositive, 10),
    FloatRow(Luminous, "Luminous", kUnit),
    FloatRow(ParticleLuminous, "Particle Luminous", kUnit),
    GradientRow(ParticleGradient, "Particle Gradient").Label("Particle:"),
    TexmapRow(ColorMap, "Color Textur Map"),
    TexmapRow(OpacityMap, "Opacity Textur Map"),
    BoolRow(UseRotation, "Use Particle Rotation").Label("Use Particle Rotation"),
    FloatRow(StretchFactor, "Particle Stretch-Factor", kAny).Label("Stretch Factor:"),
    BoolRow(UseIntersection, "Use Intersection").Fixed(),
    BoolRow(UseAgeEffects, "Use Age-Effects", true),
    FloatRow(LifeEndRadius, "Life-End Radius", {0, 32767}, 60).Label("End - Rad.:"),
    FloatRow(LifeEndLuminous, "Life-End Luminous", kPositive),
    FloatRow(LifeEndParticleLuminous, "Life-End Particle-Luminous", kUnit).Label("End - Lum.:"),
    GradientRow(ColorMixGradient, "Color Mix Gradient").Label("Color Mix:"),
    GradientRow(LifeGradient, "Life Gradient").Label("Life:"),
    BoolRow(UseDistanceEffects, "Use Emitter-Distance Effects"),
    BoolRow(UseEmitterPlane, "Use Emitter-Plane").Label("Use Emitter Plane "),
    FloatRow(NearDistance, "Near Range Distance", kPositive, 20).Label("Near Range:").Step(1),
    FloatRow(FarDistance, "Far Range Distance ", kPositive, 200).Label("Far Range:").Step(1),
    FloatRow(DistanceEndRadius, "Distance End Radius", kPositive, 60).Label("End Radius:"),
    FloatRow(DistanceEndLuminous, "Distance End Luminous", kUnit).Label("End Lum.:"),
    GradientRow(DistanceColorMix, "Distance ColorMix").Label("Color Mix:"),
    GradientRow(DistanceGradient, "Distance Gradient").Label("Gradient:"),
    BoolRow(UseRadialEffects, "Use Emitter-Distance Effects"),
    FloatRow(NearRadial, "Near Range Radial Distance", kPositive, 30).Label("Near Range:").Step(1),
    FloatRow(FarRadial, "Far Range Radial Distance ", kPositive, 60).Label("Far Range:").Step(1),
    FloatRow(RadialEndRadius, "Radial Distance End Radius", kPositive, 30).Label("End Radius:"),
    FloatRow(RadialEndLuminous, "Radial Distance End Luminous", kUnit).Label("End Lum.:"),
    GradientRow(RadialColorMix, "Radial Distance ColorMix").Label("Color Mix:"),
    GradientRow(RadialGradient, "Radial Distance Gradient").Label("Gradient:"),
    IntRow(RadialAxis, "Radial Distance Emitter Direction", {0, 2}, 2),
    BoolRow(UseForAtmospheric, "Use for Atmospheric", true).Fixed().Label("Use for Atmospheric"),
    BoolRow(UseForVideoPost, "Use for VideoPost").Fixed().Label("Use for Videopost"),
};

// FractalType has three choices, 0 to 2. ClusterReader::Choice takes the upper limit from the row
// but always starts at 0, so a stored 7 reads as 2 and a stored -1 as 0. A row of choices must
// therefore have limits that begin at 0. Detail is the one setting here whose range begins at 1.
inline constexpr ParameterDesc kFractal[] = {
    BoolRow(UseFractal, "Use FractalTempest", true).Label("Use FractalTempest"),
    IntRow(FractalType, "Fractal Type", {0, 2}).Label("Type:"),
    FloatRow(Intensity, "Intensity", kPositive, 1).Label("Intensity:"),
    FloatRow(Scale, "Scale", kPositive, 2).Label("Scale:"),
    FloatRow(PeakBlend, "Peak Blend", kAny, 2).Label("Peak.Blend:"),
    FloatRow(Detail, "Detail", {1, kNoLimit}, 4).Label("Detail:").Step(1),
    FloatRow(Phase, "Phase", kAny).Label("Phase:"),
    FloatRow(Density, "Density", kPositive, 1).Label("Density:"),
    FloatRow(Brightness, "Brightness", kPositive, 1),
    FloatRow(Radius, "Radius", kPositive, 1),
    FloatRow(ExpBlend, "Exp.Blend", kAny).Label("Exp.Blend:"),
    GradientRow(FractalGradient, "Color"),
    BoolRow(ColorOn, "Color on").Label("Color:"),
    BoolRow(StaticPosition, "Position Static on").Label("Static Pos.:"),
    BoolRow(PreviewOn, "Preview on", true).Fixed().Label("Preview-Switch"),
    BoolRow(ChessOn, "Chess on").Fixed().Label("Chess-Background"),
    ColorRow(PreviewColor, "Preview-Color").Fixed(),
};

// Two units meet in this group: SelfIllumination and IlluminationTransparency run from 0 to 100,
// while the two brightness values run from 0 to 1. DarkenFactor has no limits and may be negative.
inline constexpr ParameterDesc kIllumination[] = {
    BoolRow(UseLight, "Use Light-Illumination").Label("Light Illumination"),
    IntRow(IlluminationMode, "Illumination-Mode", {0, 1}),
    FloatRow(SelfIllumination, "Self-Illumanation", kPercent).Label("Self Illumination:").Step(1),
    FloatRow(IlluminationTransparency, "Illumination-Trans.", kPercent)
        .Label("Trans Illum.:")
        .Step(1),
    BoolRow(UseDarken, "Use Darken Opacity").Label("Darken opacity"),
    FloatRow(DarkenFactor, "Darken Factor", kAny, 0.5f).Label("Dark factor:"),
    FloatRow(DarkenBrightness, "Darken Brightness", kUnit).Label("Brightness:"),
    BoolRow(CastShadows, "Cast Shadows").Label("Cast Shadows"),
    FloatRow(ShadowBrightness, "Shadow Brightness", kUnit).Label("Shadow Bright.:"),
    BoolRow(ShadowColorFilter, "Shadow Color Filter").Label("Shadow Color Filter"),
    BoolRow(ReceiveShadows, "Receive Shadows", true).Label("Receive Shadows"),
};

// Each row nests one group under the id that opens it in the enumeration. Since ids are unique
// across the groups, a parameter can be looked up by its id alone, without naming the group.
inline constexpr ParameterDesc kRoot[] = {
    BlockRow(Globals, "Globals", kGlobals, kClusterBlockVersion),
    BlockRow(FractalTempest, "Fractal Tempest", kFractal, kClusterBlockVersion),
    BlockRow(Illumination, "Illumination", kIllumination, kClusterBlockVersion),
};

}  // namespace cluster_rows

// The one description that creation, conversion of old blocks, filling in of defaults and the
// limits of choices all go by, so a row changed above changes all of them.
inline constexpr norvik::ParameterDescs kClusterRows = cluster_rows::kRoot;

}  // namespace emberveil
