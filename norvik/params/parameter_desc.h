// One row that declares a parameter: its id, name, type, limits and default. A block is built from
// a table of them:
//
//   inline constexpr ParameterDesc kGlobals[] = {
//       FloatRow(Id::Radius, "Radius", {0, kNoLimit}, 10),
//       BoolRow(Id::Preview, "Preview on", true).Fixed(),
//   };
//   inline constexpr ParameterDesc kRoot[] = {BlockRow(Id::Globals, "Globals", kGlobals, 19)};
#pragma once

#include <span>
#include <type_traits>

#include "host/sdk/color.h"
#include "norvik/api.h"

namespace norvik {

// The codes are stored in files.
enum class ParameterType {
  Float = 0,
  Int = 1,
  AColor = 2,
  Point3 = 3,
  Bool = 4,
  Texmap = 5,
  Gradient = 6,
  Block = 7,
  Color = 8
};

// A parameter's id, given as a number or as the owner's own enumeration.
struct Pid {
  int value;

  constexpr Pid(int pid) : value(pid) {}
  template <class Enum>
  requires std::is_enum_v<Enum>
  constexpr Pid(Enum pid) : value(static_cast<int>(pid)) {}
  constexpr operator int() const { return value; }
};

inline constexpr float kNoLimit = 1e30f;

// They bind what a controller answers, not a value that is merely stored.
struct ParameterLimits {
  float min = 0, max = 1000000;
};

struct ParameterDesc {
  ParameterType type = ParameterType::Float;
  int pid = -1;
  const char* name = nullptr;
  ParameterLimits limits;
  Point3 initial;  // A single number lies in x.
  bool animatable = false;
  bool isStatic = false;
  // Of a nested block.
  std::span<const ParameterDesc> desc;
  int version = 0;
  // What a dialog shows beside the control, and what its spinner steps by.
  const char* label = "";
  float step = 0.1f;

  // The same row, but not animatable.
  constexpr ParameterDesc Fixed() const {
    ParameterDesc row = *this;
    row.animatable = false;
    return row;
  }
  constexpr ParameterDesc Label(const char* text) const {
    ParameterDesc row = *this;
    row.label = text;
    return row;
  }
  constexpr ParameterDesc Step(float by) const {
    ParameterDesc row = *this;
    row.step = by;
    return row;
  }
};

using ParameterDescs = std::span<const ParameterDesc>;

constexpr ParameterDesc FloatRow(Pid pid, const char* name, ParameterLimits limits,
                                 float initial = 0) {
  return {ParameterType::Float, pid, name, limits, {initial}, true};
}
constexpr ParameterDesc IntRow(Pid pid, const char* name, ParameterLimits limits, int initial = 0) {
  return {ParameterType::Int, pid, name, limits, {static_cast<float>(initial)}, true};
}
constexpr ParameterDesc BoolRow(Pid pid, const char* name, bool initial = false) {
  return {ParameterType::Bool, pid, name, {0, 1}, {initial ? 1.f : 0.f}, true};
}
// The type is AColor or Color; both hold an alpha.
constexpr ParameterDesc ColorRow(Pid pid, const char* name, Color initial = kBlack,
                                 ParameterType type = ParameterType::AColor) {
  return {type, pid, name, {}, ToPoint3(initial), true};
}
constexpr ParameterDesc Point3Row(Pid pid, const char* name, Point3 initial = {}) {
  return {ParameterType::Point3, pid, name, {}, initial, true};
}
constexpr ParameterDesc TexmapRow(Pid pid, const char* name) {
  return {ParameterType::Texmap, pid, name, {}, {}, true};
}
constexpr ParameterDesc GradientRow(Pid pid, const char* name) {
  return {ParameterType::Gradient, pid, name, {}, {}, true};
}
constexpr ParameterDesc BlockRow(Pid pid, const char* name, ParameterDescs rows, int version) {
  return {ParameterType::Block,
          pid,
          name,
          {0, static_cast<float>(version)},
          {},
          false,
          false,
          rows,
          version};
}

// The first row with that id, also among the rows of nested blocks; null when there is none.
constexpr const ParameterDesc* FindRow(ParameterDescs rows, Pid pid) {
  for (const ParameterDesc& row : rows) {
    if (row.pid == pid) return &row;
    if (const ParameterDesc* nested = FindRow(row.desc, pid)) return nested;
  }
  return nullptr;
}

}  // namespace norvik
