// The parameters of a "Fractal Tempest" block, which flares and glowing edges both have. Scene
// files hold their ids and names.
#pragma once

#include "glintfx/base/param_rows.h"

namespace glintfx {

// The Type parameter holds these as plain numbers from 0 to 2, so a new kind goes at the end, or
// saved scenes would change theirs.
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
  // Here the swatch comes before its switch, in GlobalsParam after it, so the offset between them
  // does not carry over.
  Color,
  ColorOn,
  PositionStaticOn
};

// Rows stand in the order of the enum. PositionStaticOn is the one row marked as having no
// default, so code must not count on a starting value from this table.
inline constexpr ParamRow kFractalRows[] = {
    Int(FractalParam::Type, "Type", Dim::NonNegative, Index(FractalType::Gaseous)).Label("Type:"),
    Float(FractalParam::Intensity, "Intensity", Dim::NonNegative, 1).Label("Intensity:"),
    Float(FractalParam::Scale, "Scale", Dim::NonNegative, 2).Label("Scale:"),
    Float(FractalParam::PeakBlend, "Peak Blend", Dim::Default, 2).Label("Peak Blend:").Signed(),
    Float(FractalParam::Detail, "Detail", Dim::AtLeastOne, 4)
        .Label("Detail:")
        .Range(1, norvik::kNoLimit)
        .Step(1),
    Float(FractalParam::Phase, "Phase", Dim::Default, 0).Label("Phase:").Signed(),
    Float(FractalParam::Angle, "Angle", Dim::Default, 90).Label("Angle:").Signed().Step(1),
    Float(FractalParam::Drift, "Drift", Dim::Default, 0).Label("Drift:").Signed(),
    Float(FractalParam::Density, "Density", Dim::NonNegative, 1).Label("Density:"),
    Float(FractalParam::Brightness, "Brightness", Dim::NonNegative, 0).Label("Brightness:"),
    Float(FractalParam::Radius, "Radius", Dim::NonNegative, 1).Label("Radius:"),
    Float(FractalParam::ExpBlend, "Exp.Blend", Dim::Default, 0).Label("Exp. Blend:").Signed(),
    Swatch(FractalParam::Color, "Color", 246, 177, 69),
    Bool(FractalParam::ColorOn, "Color on", false).Label("Color:"),
    Bool(FractalParam::PositionStaticOn, "Position Static on").NoDefault().Label("Static Position"),
};
// Stops the build when a row and its enumerator get out of step.
static_assert(InIdOrder(kFractalRows));
// The value of the argument is ignored; its type alone picks the table.
constexpr ParamRows RowsOf(FractalParam) { return kFractalRows; }

}  // namespace glintfx
