// The parameters of a "Fractal Tempest" block, which flares and glowing edges both have. Scene
// files hold their ids and names.
#pragma once

#include "glintfx/base/param_rows.h"

namespace glintfx {

enum class FractalType { Gaseous, Fire, Electric };

enum class FractalParam {
  Type,
  Intensity,
  Scale,
  PeakBlend,
  Detail,
  Phase,
  Angle,
  Drift,
  Density,
  Brightness,
  Radius,
  ExpBlend,
  Color,
  ColorOn,
  PositionStaticOn
};

inline constexpr ParamRow kFractalRows[] = {
    Int(FractalParam::Type, "Type", Dim::NonNegative, Index(FractalType::Gaseous)),
    Float(FractalParam::Intensity, "Intensity", Dim::NonNegative, 1),
    Float(FractalParam::Scale, "Scale", Dim::NonNegative, 2),
    Float(FractalParam::PeakBlend, "Peak Blend", Dim::Default, 2),
    Float(FractalParam::Detail, "Detail", Dim::AtLeastOne, 4),
    Float(FractalParam::Phase, "Phase", Dim::Default, 0),
    Float(FractalParam::Angle, "Angle", Dim::Default, 90),
    Float(FractalParam::Drift, "Drift", Dim::Default, 0),
    Float(FractalParam::Density, "Density", Dim::NonNegative, 1),
    Float(FractalParam::Brightness, "Brightness", Dim::NonNegative, 0),
    Float(FractalParam::Radius, "Radius", Dim::NonNegative, 1),
    Float(FractalParam::ExpBlend, "Exp.Blend", Dim::Default, 0),
    Swatch(FractalParam::Color, "Color", 246, 177, 69),
    Bool(FractalParam::ColorOn, "Color on", false),
    Bool(FractalParam::PositionStaticOn, "Position Static on").NoDefault(),
};
static_assert(InIdOrder(kFractalRows));

}  // namespace glintfx
