// The parameters of the object light. Scene files hold their ids and names.
#pragma once

#include "glintfx/base/param_rows.h"

namespace glintfx {

// The enumerators count up from 0 for UseLight to 28 for IntersectionTest, and these numbers are
// the ids that scenes hold. An entry put in between shifts the ids behind it: one placed before
// Threshold, now 11, would have an old scene's threshold read as another parameter. A new one
// therefore goes at the end, with its row at the end of kObjLightRows.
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

// Name and label are separate texts. Three rows are labelled "Show:", so a label can't identify a
// parameter, while the trailing blanks in "Show Attenuation " and "Reduce Show Atte " belong to
// names that scenes hold and must stay. Multiplier and Smooth Attack are signed, so code that uses
// them has to cope with values below zero, as Gather in sample_colors.cpp does by weighing samples
// by magnitude.
inline constexpr ParamRow kObjLightRows[] = {
    Bool(ObjLightParam::UseLight, "Use Light", true).Fixed().Label("On:"),
    Bool(ObjLightParam::UseColor, "Use Color").Label("Color:"),
    Swatch(ObjLightParam::Color, "Color", 180, 180, 180),
    Float(ObjLightParam::Multiplier, "Multiplier", Dim::Default, 1).Label("Multiplier:").Signed(),
    Float(ObjLightParam::ShineAngle, "Shine Angle", Dim::NonNegative, 90)
        .Label("Shine Angle:")
        .Range(0.5, 180),
    Bool(ObjLightParam::UseMaterialID, "Use Material ID").Label("Mat. ID:"),
    Int(ObjLightParam::MaterialID, "Material ID", Dim::AtLeastOne, 1).Range(1, kMaxCount),
    Int(ObjLightParam::LightPerFace, "Light per Face", Dim::AtLeastOne, 1)
        .Label("FaceReduce:")
        .Range(1, kMaxCount),
    Int(ObjLightParam::ULights, "U Lights", Dim::AtLeastOne, 1)
        .Label("U Lights:")
        .Range(1, kMaxCount),
    Int(ObjLightParam::VLights, "V Lights", Dim::AtLeastOne, 1)
        .Label("V Lights:")
        .Range(1, kMaxCount),
    Int(ObjLightParam::Iteration, "Iteration", Dim::AtLeastOne, 0)
        .Label("Iteration:")
        .Range(0, kMaxCount),
    Float(ObjLightParam::Threshold, "Threshold", Dim::NonNegative, 0.004f)
        .Label("Threshold:")
        .Step(0.001f),
    Bool(ObjLightParam::SelfLight, "Self Light ON").Label("Self Light:"),
    Bool(ObjLightParam::UseReflection, "Use Reflection").Label("Reflection:"),
    Bool(ObjLightParam::UseUVCoords, "Use UV Coords").Label("Use UV:"),
    Float(ObjLightParam::StartRange, "Start Range", Dim::NonNegative, 0).Label("Start Range:"),
    Float(ObjLightParam::EndRange, "End Range", Dim::NonNegative, 100).Label("End Range:"),
    Bool(ObjLightParam::UseAttenuation, "Use Attenuation").Fixed().Label("Use:"),
    Bool(ObjLightParam::ShowAttenuation, "Show Attenuation ").Fixed().Label("Show:"),
    Int(ObjLightParam::ReduceShow, "Reduce Show Atte ", Dim::AtLeastOne, 1)
        .Fixed()
        .Label("Reduce:")
        .Range(1, kMaxCount),
    Bool(ObjLightParam::ShowLights, "Show Lights").Fixed().Label("Show:"),
    Bool(ObjLightParam::ShowIteration, "Show Iteration").Fixed().Label("Show:"),
    Float(ObjLightParam::SmoothDistance, "Smooth Distance", Dim::NonNegative, 0)
        .Label("S Distance:"),
    Float(ObjLightParam::SmoothAttack, "Smooth Attack", Dim::Default, 0)
        .Label("S Attack:")
        .Signed(),
    Bool(ObjLightParam::UseSmoothingGroup, "Use Smoothing Group").Label("Sm.Group:"),
    Int(ObjLightParam::SmoothingGroup, "Smoothing Group", Dim::AtLeastOne, 1).Range(1, kMaxCount),
    Float(ObjLightParam::Diffuse, "Diffuse", Dim::Unit, 0)
        .Label("Diffuse:")
        .Range(0, 1)
        .Step(0.01f),
    Float(ObjLightParam::RoomReflection, "Room Reflection", Dim::Unit, 0)
        .Label("Room Ref. :")
        .Range(0, 1)
        .Step(0.01f),
    Bool(ObjLightParam::IntersectionTest, "Intersection Test").Label("Inters. Test:"),
};
// Stops the build when rows and enumerators get out of step, for example after a row is added in
// the wrong place.
static_assert(InIdOrder(kObjLightRows));
// Overloaded on the enum, so the parameter's type alone picks the table. The value plays no part:
// RowsOf(ObjLightParam::Color) gives all the rows.
constexpr ParamRows RowsOf(ObjLightParam) { return kObjLightRows; }

// Stored as a number in ShadowParam::Type, 0 for Map and 1 for RayTraced, so the order must stay.
enum class ShadowType { Map, RayTraced };

// The ids run from 0 to 7. UseGlobalSettings has to keep its place even unread: without it Type
// would move from id 2 to id 1, and those after it would follow.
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

// Type is a plain integer row that starts at 1, ray traced. The two kinds of shadow keep separate
// biases, 4 for maps and 0.2 for rays, so switching the type does not carry a bias over to the
// other.
inline constexpr ParamRow kShadowRows[] = {
    Bool(ShadowParam::CastShadows, "Cast Shadows").Fixed().Label("Cast Shadows"),
    Bool(ShadowParam::UseGlobalSettings, "Use Global Settings")
        .Fixed()
        .Label("Use Global Settings"),
    Int(ShadowParam::Type, "Shadow Type", Dim::NonNegative, Index(ShadowType::RayTraced)).Fixed(),
    Float(ShadowParam::MapBias, "Map Bias", Dim::NonNegative, 4).Fixed().Label("Map Bias:"),
    Int(ShadowParam::Size, "Size", Dim::AtLeastOne, 256).Fixed().Label("Size:").Range(1, kMaxCount),
    Float(ShadowParam::SampleRange, "Sample Range", Dim::NonNegative, 4)
        .Fixed()
        .Label("Sample Range:")
        .Range(0, 20),
    Bool(ShadowParam::AbsoluteMapBias, "Absolute Map Bias", true)
        .Fixed()
        .Label("Absolute Map Bias"),
    Float(ShadowParam::RayTraceBias, "Ray Trace Bias", Dim::NonNegative, 0.2f)
        .Fixed()
        .Label("Ray Trace Bias:")
        .Range(0, 20),
};
static_assert(InIdOrder(kShadowRows));
constexpr ParamRows RowsOf(ShadowParam) { return kShadowRows; }

}  // namespace glintfx
