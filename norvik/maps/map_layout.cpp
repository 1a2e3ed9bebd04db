/*
 * Builds rows in which a desktop row travels with the descriptions of the items its controls show,
 * so that one expression yields both a dialog template and its list of items. The functions in
 * items make single rows or nest rows in an arrangement, joining their items in the order of the
 * rows. The modifiers answer changed copies, so they can be chained on any row. The constructor of
 * MapLayout puts the rows in one column, drops repeated pins and splits the result into template
 * and items, from which ItemsOf picks those of one part.
 */
#include "norvik/maps/map_layout.h"

#include <algorithm>
#include <set>
#include <utility>

#include "norvik/controls/custom_button.h"

namespace norvik {
namespace {

namespace plain = host::rows;
using desktop::Row;

// The row is taken by value: a modifier that passes *this changes only the copy, and the original
// keeps its items.
template <class Change>
MapRow ForEachItem(MapRow row, Change change) {
  std::ranges::for_each(row.items, change);
  return row;
}

void Append(std::vector<ParamItemDesc>& items, const MapRow& row) {
  items.insert(items.end(), row.items.begin(), row.items.end());
}

// The rows as the children of an arrangement.
MapRow Arrange(Row arrangement, const MapRows& rows) {
  MapRow result(std::move(arrangement));
  for (const MapRow& row : rows) {
    result.row.children.push_back(row.row);
    Append(result.items, row);
  }
  return result;
}

// The set is shared through the whole walk, and a row's own trailing buttons are seen before those
// of its children. If two spinners both name pin 1726, the first insert succeeds and that pin
// stays, while the second fails and its pin is erased. Only the row goes: both items keep 1726 as
// their staticButton. Trailing rows of another class are neither dropped nor recorded.
void DropRepeatedPins(Row& row, std::set<int>& seen) {
  std::erase_if(row.trailing, [&](const Row& extra) {
    return extra.className == kCustButtonClass && !seen.insert(extra.id).second;
  });
  for (Row& child : row.children) DropRepeatedPins(child, seen);
}

MapRow Labelled(std::string label, Row control, ParamItemDesc item) {
  if (!label.empty()) control = plain::Field(std::move(label), std::move(control));
  return {std::move(control), {std::move(item)}};
}

MapRow SpinnerRow(ItemKind kind, Pid pid, std::string label, int editId, int spinnerId,
                  SpinnerRange range) {
  // The order of the controls counts: ControlId(0) is the edit field and ControlId(1) the spinner.
  return Labelled(std::move(label), plain::Spinner(editId, spinnerId),
                  {.kind = kind, .pid = pid, .controls = {editId, spinnerId}, .range = range});
}

SpinnerRange WholeNumbers(double min, double max) { return {min, max, 1}; }

// All the buttons make one item, and a button's place in controls is the value it stands for. With
// Soft as 1262 and Hard as 1263, the list is {1262, 1263} and Hard means 1, so reordering the
// choices changes what stored values mean.
MapRow RadioRow(Row arrangement, Pid pid, const std::vector<items::RadioChoice>& choices) {
  ParamItemDesc item{ItemKind::Radio, pid};
  for (const auto& [text, id] : choices) {
    arrangement.children.push_back(plain::Radio(text, id));
    item.controls.push_back(id);
  }
  return {std::move(arrangement), {std::move(item)}};
}

// Id and tooltip are read from the finished button, so they agree with the row.
MapRow ButtonRow(ItemKind kind, Pid pid, const Row& button) {
  return {button, {{.kind = kind, .pid = pid, .controls = {button.id}, .toolTip = button.text}}};
}

}  // namespace

MapRow MapRow::NotAnimated() const {
  return ForEachItem(*this, [](ParamItemDesc& item) { item.animatable = false; });
}

MapRow MapRow::Redraw() const {
  return ForEachItem(*this, [](ParamItemDesc& item) { item.redraw = true; });
}

// The last call wins. Rows are built from the inside out, so InPart(2) on a group overrides an
// InPart(1) on a row within it.
MapRow MapRow::InPart(int part) const {
  return ForEachItem(*this, [=](ParamItemDesc& item) { item.part = part; });
}

// The pin is a plain row and brings no item of its own; the items only remember its id.
MapRow MapRow::Static(int buttonId) const {
  return ForEachItem(With(CustomButton({}, buttonId)),
                     [=](ParamItemDesc& item) { item.staticButton = buttonId; });
}

MapRow MapRow::Pictures(desktop::ImageList pictures) const {
  return ForEachItem(*this, [&](ParamItemDesc& item) { item.pictures = pictures; });
}

MapRow MapRow::With(const MapRow& extra) const {
  MapRow result(row.With(extra.row), items);
  Append(result.items, extra);
  return result;
}

MapLayout::MapLayout(int dialogId, std::string title, const MapRows& rows) {
  MapRow all = items::Column(rows);
  std::set<int> pins;
  // This must come before the children are moved into the template, which would otherwise get the
  // repeated pins.
  DropRepeatedPins(all.row, pins);
  // Only the children of the outer column are kept; the column itself was just a way to gather
  // them.
  dialog = {dialogId, std::move(title), std::move(all.row.children)};
  items = std::move(all.items);
}

int MapLayout::NumParts() const {
  // The highest part decides, not the number of parts in use: items in parts 0 and 2 give 3, and
  // ItemsOf(1) is then empty. A layout without items counts as one part, which also keeps max from
  // an empty range, where it is undefined.
  return items.empty() ? 1 : std::ranges::max(items, {}, &ParamItemDesc::part).part + 1;
}

std::vector<ParamItemDesc> MapLayout::ItemsOf(int part) const {
  std::vector<ParamItemDesc> result;
  std::ranges::copy_if(items, std::back_inserter(result),
                       [=](const ParamItemDesc& item) { return item.part == part; });
  return result;
}

namespace items {

MapRow FloatSpinner(Pid pid, std::string label, int editId, int spinnerId, SpinnerRange range) {
  return SpinnerRow(ItemKind::EditFloat, pid, std::move(label), editId, spinnerId, range);
}

MapRow IntSpinner(Pid pid, std::string label, int editId, int spinnerId, int min, int max) {
  return SpinnerRow(ItemKind::EditInt, pid, std::move(label), editId, spinnerId,
                    WholeNumbers(min, max));
}

MapRow TimeSpinner(Pid pid, std::string label, int editId, int spinnerId, int minFrame,
                   int maxFrame) {
  // The bounds are passed on in frames, without conversion to ticks.
  return SpinnerRow(ItemKind::EditTime, pid, std::move(label), editId, spinnerId,
                    WholeNumbers(minFrame, maxFrame));
}

MapRow ColorSwatch(Pid pid, std::string label, int id) {
  return Labelled(std::move(label), plain::Swatch(id), {ItemKind::Color, pid, {id}});
}

MapRow ComboBox(Pid pid, std::string label, int id, std::vector<std::string> choices) {
  return Labelled(
      std::move(label), Combo(id),
      {.kind = ItemKind::ComboBox, .pid = pid, .controls = {id}, .choices = std::move(choices)});
}

MapRow ListBox(Pid pid, int id, std::vector<std::string> choices) {
  return {
      plain::List(id),
      {{.kind = ItemKind::ListBox, .pid = pid, .controls = {id}, .choices = std::move(choices)}}};
}

MapRow CheckBox(Pid pid, std::string text, int id) {
  return {Check(std::move(text), id), {{ItemKind::CheckBox, pid, {id}}}};
}

MapRow ImageButton(Pid pid, std::string text, int id) {
  return ButtonRow(ItemKind::ImageButton, pid, CustButton(std::move(text), id));
}

MapRow FlatButton(Pid pid, std::string text, int id) {
  return ButtonRow(ItemKind::CustButton, pid, CustomButton(std::move(text), id));
}

MapRow RadioColumn(Pid pid, const std::vector<RadioChoice>& choices) {
  return RadioRow(plain::Column({}), pid, choices);
}

MapRow RadioLine(Pid pid, const std::vector<RadioChoice>& choices) {
  return RadioRow(plain::Line({}), pid, choices);
}

// The short initializer leaves animatable at its default, so NotAnimated clears it afterwards.
MapRow GradientBar(Pid pid, std::string label, int id, unsigned style) {
  return Labelled(std::move(label), Custom(kGradientControlClass, id).Style(style),
                  {ItemKind::Gradient, pid, {id}})
      .NotAnimated();
}

MapRow TexmapButton(Pid pid, std::string label, int id, bool showName, std::string toolTip) {
  return Labelled(std::move(label), CustButton({}, id),
                  {.kind = ItemKind::Texmap,
                   .pid = pid,
                   .controls = {id},
                   .animatable = false,
                   .toolTip = std::move(toolTip),
                   .showName = showName});
}

MapRow Field(std::string label, const MapRow& control) {
  // The label becomes a row without items, so the field holds just the items of the control.
  return Field(Label(std::move(label)), control);
}

MapRow Field(const MapRow& lead, const MapRow& control) {
  MapRow field = Arrange({desktop::RowKind::Field}, {lead, control});
  // What trails either half belongs at the end of the whole row.
  for (Row& half : field.row.children) {
    // The exchange empties each half as its extras move up, so none appears twice. Those of the
    // lead come before those of the control.
    for (Row& extra : std::exchange(half.trailing, {})) field.row.trailing.push_back(extra);
  }
  return field;
}

// Each of these passes an arrangement without children, which Arrange then fills.
MapRow Line(const MapRows& rows) { return Arrange(plain::Line({}), rows); }
MapRow Joined(const MapRows& rows) { return Arrange(plain::Joined({}), rows); }
MapRow Column(const MapRows& rows) { return Arrange(plain::Column({}), rows); }
MapRow Grid(int columns, const MapRows& cells) { return Arrange(plain::Grid(columns, {}), cells); }

MapRow Group(std::string title, const MapRows& rows, int id) {
  return Arrange(plain::Group(std::move(title), {}, id), rows);
}

}  // namespace items

}  // namespace norvik
