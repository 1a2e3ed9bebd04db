// The dialog rows of parameters that are declared as ParamRows. A row's label, limits and step come
// from the parameter's own row, so that a page names only the parameter and the ids of its
// controls:
//
//   Spin(GlowParam::Radius, {.edit = 1002, .spinner = 1006}),
//   Switch(GlobalsParam::ColorOn, 1074, ColorBox(GlobalsParam::Color, 1007)),
//
// Each table of rows makes itself known to these with a RowsOf overload beside it, which is found
// through its parameters' enum.
#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "glintfx/base/param_rows.h"
#include "norvik/maps/map_layout.h"

namespace glintfx::param_items {

struct SpinnerIds {
  int edit, spinner;
};

template <ParamId Id>
constexpr const ParamRow& RowOf(Id id) {
  return RowsOf(id)[Index(id)];
}

// A limit of an int spinner: a row without limits of its own reaches as far as an int does.
constexpr int IntLimit(double limit) {
  constexpr double kLeast = std::numeric_limits<int>::min(),
                   kMost = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(limit, kLeast, kMost));
}

// A float spinner or, for an Int row, an int spinner.
template <ParamId Id>
norvik::MapRow Spin(Id id, SpinnerIds ids) {
  const ParamRow& row = RowOf(id);
  if (row.type == ParamType::Int) {
    return norvik::items::IntSpinner(id, row.label, ids.edit, ids.spinner, IntLimit(row.min),
                                     IntLimit(row.max));
  }
  return norvik::items::FloatSpinner(id, row.label, ids.edit, ids.spinner,
                                     {row.min, row.max, row.step});
}

template <ParamId Id>
norvik::MapRow Toggle(Id id, int box) {
  return norvik::items::CheckBox(id, RowOf(id).label, box);
}

template <ParamId Id>
norvik::MapRow ColorBox(Id id, int swatch) {
  return norvik::items::ColorSwatch(id, RowOf(id).label, swatch);
}

template <ParamId Id>
norvik::MapRow Choice(Id id, int combo, std::vector<std::string> choices) {
  return norvik::items::ComboBox(id, RowOf(id).label, combo, std::move(choices));
}

// The host's check button, which shows the label as its text or, with pictures, as its tooltip.
template <ParamId Id>
norvik::MapRow PictureToggle(Id id, int button) {
  return norvik::items::ImageButton(id, RowOf(id).label, button);
}

// A check box with the control that it switches beside it.
template <ParamId Id>
norvik::MapRow Switch(Id on, int box, const norvik::MapRow& control) {
  return norvik::items::Field(Toggle(on, box), control);
}

}  // namespace glintfx::param_items
