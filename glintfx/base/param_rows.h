// A parameter is declared once, as a row. A block's layout, its names and dimensions, its defaults
// and the check of a loaded block all come from its table of rows.
#pragma once

#include <span>
#include <type_traits>
#include <vector>

#include "glintfx/namespace.h"
#include "host/sdk/param_block.h"
#include "norvik/params/dimensions.h"
#include "norvik/params/parameter_desc.h"

namespace glintfx {

using norvik::Dim;

// The largest count or id that a spinner offers.
inline constexpr int kMaxCount = 32767;

// Each block numbers its parameters with an enum of its own.
template <class T>
concept ParamId = std::is_enum_v<T>;

template <ParamId Id>
constexpr int Index(Id id) {
  return static_cast<int>(id);
}

struct ParamRow {
  int id;  // Also its position in the table.
  const char* name;
  ParamType type;
  Dim dim;
  Point3 initial;  // A single number lies in x.
  bool animatable = true;
  bool hasDefault = true;
  bool firstUse = false;
  // What a dialog shows: the text beside the control, empty where the control stands bare beside
  // the switch that turns it on, and a spinner's limits and step.
  const char* label = "";
  double min = 0, max = norvik::kNoLimit;
  float step = 0.1f;

  constexpr ParamRow Label(const char* text) const {
    ParamRow row = *this;
    row.label = text;
    return row;
  }
  constexpr ParamRow Range(double low, double high) const {
    ParamRow row = *this;
    row.min = low;
    row.max = high;
    return row;
  }
  // The spinner goes as far below 0 as above.
  constexpr ParamRow Signed() const { return Range(-norvik::kNoLimit, norvik::kNoLimit); }
  constexpr ParamRow Step(float by) const {
    ParamRow row = *this;
    row.step = by;
    return row;
  }

  // It cannot be keyed.
  constexpr ParamRow Fixed() const { return With(&ParamRow::animatable, false); }
  // Writing the defaults leaves it alone.
  constexpr ParamRow NoDefault() const { return With(&ParamRow::hasDefault, false); }
  // A block converted from the older layout has no value for it, and so takes the default.
  constexpr ParamRow FirstUse() const { return With(&ParamRow::firstUse, true); }

 private:
  constexpr ParamRow With(bool ParamRow::*flag, bool value) const {
    ParamRow row = *this;
    row.*flag = value;
    return row;
  }
};

using ParamRows = std::span<const ParamRow>;

constexpr ParamRow Float(ParamId auto id, const char* name, Dim dim, float initial = 0) {
  return {Index(id), name, ParamType::Float, dim, {initial}};
}
constexpr ParamRow Int(ParamId auto id, const char* name, Dim dim, int initial = 0) {
  return {Index(id), name, ParamType::Int, dim, {static_cast<float>(initial)}};
}
constexpr ParamRow Bool(ParamId auto id, const char* name, bool initial = false) {
  return {Index(id), name, ParamType::Bool, Dim::Bool, {initial ? 1.f : 0.f}};
}
// The channels run from 0 to 255.
constexpr ParamRow Swatch(ParamId auto id, const char* name, int r = 255, int g = 255,
                          int b = 255) {
  return {Index(id),
          name,
          ParamType::Color,
          norvik::HostDim(DimType::Color255),
          {r / 255.f, g / 255.f, b / 255.f}};
}

// For a static_assert under each table.
constexpr bool InIdOrder(ParamRows rows) {
  for (int i = 0; i < std::ssize(rows); ++i) {
    if (rows[i].id != i) return false;
  }
  return true;
}

std::vector<ParamBlockDescID> LayoutOf(ParamRows rows);

// Whether a block has at least these parameters, each of its row's type. False for null.
bool Conforms(const IParamBlock* block, ParamRows rows);

// A value of any type in the form of ParamRow::initial.
Point3 ReadValue(IParamBlock& block, const ParamRow& row, TimeValue t);
void WriteValue(IParamBlock& block, const ParamRow& row, TimeValue t, Point3 value);

enum class Defaults { Full, FirstUse };

// At time 0 and never as keys. A null block is ignored.
void WriteDefaults(IParamBlock* block, ParamRows rows, Defaults which = Defaults::Full);

// For the direct owner of a host block: answers its questions for a parameter's name and
// dimension with Stop, and any other message with Succeed.
RefResult AnswerParamQuery(ParamRows rows, PartID part, RefMessage message);

}  // namespace glintfx
