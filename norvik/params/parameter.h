// What keeps the value of a parameter that is not animated. It is a controller only so that the
// tree of tracks can show it; blocks own it, and nothing refers to it.
#pragma once

#include <memory>
#include <variant>

#include "host/sdk/color.h"
#include "host/sdk/control.h"
#include "norvik/api.h"

namespace host {
class Texmap;
}

namespace norvik {

class AColorGradient;
class ParameterBlock;

// A value of any parameter type; a bool is an int. A getter fills the alternative that it is given.
using ParameterValue =
    std::variant<float, int, AColor, Point3, Color, Texmap*, AColorGradient*, ParameterBlock*>;

class NORVIK_API Parameter : public Control {
 public:
  // Both convert, and answer false for a type that they cannot convert.
  virtual bool GetValue(ParameterValue& value) const = 0;
  virtual bool SetValue(const ParameterValue& value) = 0;
  // The whole value, in its own type.
  virtual ParameterValue Value() = 0;
  virtual std::unique_ptr<Parameter> Clone() const = 0;
  using Control::Clone;
  // What takes its place when the user animates it; null when nothing can.
  virtual Control* CreateController() const = 0;

  Point3 GetValue(TimeValue, Interval&) final;
  void SetValue(TimeValue, Point3 value) final;
  void AutoDelete() final {}
};

// A number as a controller takes it, and back. A single number lies in x, and what the value does
// not cover stays as it was.
void ToControlValue(const ParameterValue& value, Point3& control);
bool FromControlValue(Point3 control, ParameterValue& value);

inline bool IsSingleNumber(const ParameterValue& value) {
  return std::holds_alternative<float>(value) || std::holds_alternative<int>(value);
}

// Whether it is a number, a point or a colour without a NaN or an infinity in it.
bool IsFiniteNumber(const ParameterValue& value);

}  // namespace norvik
