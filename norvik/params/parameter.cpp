/*
 * Moves values between the alternatives of ParameterValue and the three floats a controller works
 * with, and lets the timed calls of a controller reach the untimed virtual ones.
 */
#include "norvik/params/parameter.h"

#include <cmath>

namespace norvik {

Point3 Parameter::GetValue(TimeValue, Interval&) {
  // The alternative set here tells the getter to answer as a point, and std::get relies on it
  // staying one.
  ParameterValue value = Point3{};
  GetValue(value);
  return std::get<Point3>(value);
}

void Parameter::SetValue(TimeValue, Point3 value) { SetValue(ParameterValue(value)); }

void ToControlValue(const ParameterValue& value, Point3& control) {
  if (const auto* number = std::get_if<float>(&value)) control.x = *number;
  if (const auto* whole = std::get_if<int>(&value)) control.x = static_cast<float>(*whole);
  if (const auto* color = std::get_if<AColor>(&value)) control = ToPoint3(color->Rgb());
  if (const auto* point = std::get_if<Point3>(&value)) control = *point;
  if (const auto* color = std::get_if<Color>(&value)) control = ToPoint3(*color);
}

// The alternative already in value chooses the conversion. A controller has no alpha, so an AColor
// keeps its own.
bool FromControlValue(Point3 control, ParameterValue& value) {
  if (auto* number = std::get_if<float>(&value)) {
    *number = control.x;
  } else if (auto* whole = std::get_if<int>(&value)) {
    *whole = TruncToInt(control.x);
  } else if (auto* withAlpha = std::get_if<AColor>(&value)) {
    *withAlpha = {control.x, control.y, control.z, withAlpha->a};
  } else if (auto* point = std::get_if<Point3>(&value)) {
    *point = control;
  } else if (auto* color = std::get_if<Color>(&value)) {
    *color = ToColor(control);
  } else {
    return false;
  }
  return true;
}

bool IsFiniteNumber(const ParameterValue& value) {
  // ToControlValue writes nothing for a pointer, so there would be no components to test.
  if (std::visit([](auto held) { return std::is_pointer_v<decltype(held)>; }, value)) return false;
  Point3 components;
  ToControlValue(value, components);
  const auto* withAlpha = std::get_if<AColor>(&value);
  return IsFinite(components) && (!withAlpha || std::isfinite(withAlpha->a));
}

}  // namespace norvik
