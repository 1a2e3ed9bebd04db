// The parameters of the object light. Scene files hold their ids and names.
#pragma once

#include "glintfx/base/param_rows.h"

namespace glintfx {

enum class ObjLightParam {
  UseLight,
  UseColor,
  Color,
  Multiplier,
  ShineAngle,
  UseMaterialID,
  MaterialID,
  LightPerFace,
  ULights,
  VLights,
  Iteration,
  Threshold,
  SelfLight,
  UseReflection,
  UseUVCoords,
  StartRange,
  EndRange,
  UseAttenuation,
  ShowAttenuation,
  ReduceShow,
  ShowLights,
  ShowIteration,
  SmoothDistance,
  SmoothAttack,
  UseSmoothingGroup,
  SmoothingGroup,
  Diffuse,
  RoomReflection,
  IntersectionTest
};

inline constexpr ParamRow kObjLightRows[] = {
    Bool(ObjLightParam::UseLight, "Use Light", true).Fixed(),
    Bool(ObjLightParam::UseColor, "Use Color"),
    Swatch(ObjLightParam::Color, "Color", 180, 180, 180),
    Float(ObjLightParam::Multiplier, "Multiplier", Dim::Default, 1),
    Float(ObjLightParam::ShineAngle, "Shine Angle", Dim::NonNegative, 90),
    Bool(ObjLightParam::UseMaterialID, "Use Material ID"),
    Int(ObjLightParam::MaterialID, "Material ID", Dim::AtLeastOne, 1),
    Int(ObjLightParam::LightPerFace, "Light per Face", Dim::AtLeastOne, 1),
    Int(ObjLightParam::ULights, "U Lights", Dim::AtLeastOne, 1),
    Int(ObjLightParam::VLights, "V Lights", Dim::AtLeastOne, 1),
    Int(ObjLightParam::Iteration, "Iteration", Dim::AtLeastOne, 0),
    Float(ObjLightParam::Threshold, "Threshold", Dim::NonNegative, 0.004f),
    Bool(ObjLightParam::SelfLight, "Self Light ON"),
    Bool(ObjLightParam::UseReflection, "Use Reflection"),
    Bool(ObjLightParam::UseUVCoords, "Use UV Coords"),
    Float(ObjLightParam::StartRange, "Start Range", Dim::NonNegative, 0),
    Float(ObjLightParam::EndRange, "End Range", Dim::NonNegative, 100),
    Bool(ObjLightParam::UseAttenuation, "Use Attenuation").Fixed(),
    Bool(ObjLightParam::ShowAttenuation, "Show Attenuation ").Fixed(),
    Int(ObjLightParam::ReduceShow, "Reduce Show Atte ", Dim::AtLeastOne, 1).Fixed(),
    Bool(ObjLightParam::ShowLights, "Show Lights").Fixed(),
    Bool(ObjLightParam::ShowIteration, "Show Iteration").Fixed(),
    Float(ObjLightParam::SmoothDistance, "Smooth Distance", Dim::NonNegative, 0),
    Float(ObjLightParam::SmoothAttack, "Smooth Attack", Dim::Default, 0),
    Bool(ObjLightParam::UseSmoothingGroup, "Use Smoothing Group"),
    Int(ObjLightParam::SmoothingGroup, "Smoothing Group", Dim::AtLeastOne, 1),
    Float(ObjLightParam::Diffuse, "Diffuse", Dim::Unit, 0),
    Float(ObjLightParam::RoomReflection, "Room Reflection", Dim::Unit, 0),
    Bool(ObjLightParam::IntersectionTest, "Intersection Test"),
};
static_assert(InIdOrder(kObjLightRows));

enum class ShadowType { Map, RayTraced };

enum class ShadowParam {
  CastShadows,
  UseGlobalSettings,  // Stored, but never read.
  Type,
  MapBias,
  Size,
  SampleRange,
  AbsoluteMapBias,
  RayTraceBias
};

inline constexpr ParamRow kShadowRows[] = {
    Bool(ShadowParam::CastShadows, "Cast Shadows").Fixed(),
    Bool(ShadowParam::UseGlobalSettings, "Use Global Settings").Fixed(),
    Int(ShadowParam::Type, "Shadow Type", Dim::NonNegative, Index(ShadowType::RayTraced)).Fixed(),
    Float(ShadowParam::MapBias, "Map Bias", Dim::NonNegative, 4).Fixed(),
    Int(ShadowParam::Size, "Size", Dim::AtLeastOne, 256).Fixed(),
    Float(ShadowParam::SampleRange, "Sample Range", Dim::NonNegative, 4).Fixed(),
    Bool(ShadowParam::AbsoluteMapBias, "Absolute Map Bias", true).Fixed(),
    Float(ShadowParam::RayTraceBias, "Ray Trace Bias", Dim::NonNegative, 0.2f).Fixed(),
};
static_assert(InIdOrder(kShadowRows));

}  // namespace glintfx
