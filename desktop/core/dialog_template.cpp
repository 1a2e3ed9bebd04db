/*
 * Builds the plain Row values that make up a dialog's layout. The functions in rows fill in one
 * Row each and nest others as its children, while the modifiers answer a changed copy, so that
 * calls can be chained and the original stays as it was. A Field holds its lead first and its
 * control last, and the modifiers depend on that order.
 */
#include "desktop/dialog_template.h"

#include <utility>

namespace desktop {
namespace {

// A copy of the row with a change to its control, which in a field is the second child.
template <class Change>
Row Changed(Row row, Change change) {
  // back() needs a child to be there. Field puts in two, and a Field row made by hand must have
  // its control last as well. Disabled() on Combo("Mode:", 1010) thus greys the combo and not its
  // label.
  change(row.kind == RowKind::Field ? row.children.back() : row);
  return row;
}

Row Arrangement(RowKind kind, std::vector<Row> rows) {
  return {.kind = kind, .children = std::move(rows)};
}

}  // namespace

Row Row::With(Row extra) const {
  // The extra goes to the row itself even for a Field. Further calls append, in the order they are
  // made.
  Row row = *this;
  row.trailing.push_back(std::move(extra));
  return row;
}

Row Row::LabelId(int labelId) const {
  Row row = *this;
  // Any other kind of row comes back unchanged. Where the lead is itself a control, its own id is
  // overwritten.
  if (kind == RowKind::Field) row.children.front().id = labelId;
  return row;
}

Row Row::Size(int width, int height) const {
  return Changed(*this, [=](Row& row) {
    // Size(120, 0) on a canvas of 200 by 80 gives 120 by 80, so a side once set cannot go back to
    // 0.
    row.size = {width ? width : row.size.width, height ? height : row.size.height};
  });
}

Row Row::Style(unsigned bits) const {
  // Replaces the bits of an earlier call and does not add to them.
  return Changed(*this, [=](Row& row) { row.style = bits; });
}

Row Row::Hidden() const {
  return Changed(*this, [](Row& row) { row.hidden = true; });
}

Row Row::Disabled() const {
  return Changed(*this, [](Row& row) { row.disabled = true; });
}

Row Row::Default() const {
  return Changed(*this, [](Row& row) { row.isDefault = true; });
}

namespace rows {

// The braces here fill Row by position, so kind, text, id and, for Group, children must remain its
// first four members in this order.
Row Label(std::string text, int id) { return {RowKind::Label, std::move(text), id}; }
Row Heading(std::string text) { return {RowKind::Heading, std::move(text)}; }
Row Text(std::string text, int id) { return {RowKind::Text, std::move(text), id}; }
Row Image(Picture picture) { return {.kind = RowKind::Image, .picture = std::move(picture)}; }

Row Check(std::string text, int id) { return {RowKind::Check, std::move(text), id}; }
Row Radio(std::string text, int id) { return {RowKind::Radio, std::move(text), id}; }
Row Button(std::string text, int id) { return {RowKind::Button, std::move(text), id}; }
Row ToolButton(std::string text, int id) { return {RowKind::ToolButton, std::move(text), id}; }
Row Edit(int id) { return {RowKind::Edit, {}, id}; }
Row Combo(int id) { return {RowKind::Combo, {}, id}; }
Row Combo(std::string label, int id) { return Field(std::move(label), Combo(id)); }
Row List(int id) { return {RowKind::List, {}, id}; }
Row Tree(int id) { return {RowKind::Tree, {}, id}; }
Row Tabs(int id) { return {RowKind::Tabs, {}, id}; }
Row Panel(int id) { return {RowKind::Panel, {}, id}; }

Row Canvas(int id, int width, int height) {
  return {.kind = RowKind::Canvas, .id = id, .size = {width, height}};
}

Row Custom(std::string className, int id, std::string text) {
  return {.kind = RowKind::Custom,
          .text = std::move(text),
          .id = id,
          .className = std::move(className)};
}

Row Field(std::string label, Row control) {
  // The label has id 0, which GetDlgItem never finds, until LabelId gives it another.
  return Field(Label(std::move(label)), std::move(control));
}

Row Field(Row lead, Row control) {
  return Arrangement(RowKind::Field, {std::move(lead), std::move(control)});
}

Row Line(std::vector<Row> rows) { return Arrangement(RowKind::Line, std::move(rows)); }
Row Joined(std::vector<Row> rows) { return Arrangement(RowKind::Joined, std::move(rows)); }
Row Column(std::vector<Row> rows) { return Arrangement(RowKind::Column, std::move(rows)); }

Row Group(std::string title, std::vector<Row> rows, int id) {
  return {RowKind::Group, std::move(title), id, std::move(rows)};
}

Row Grid(int columns, std::vector<Row> cells) {
  return {.kind = RowKind::Grid, .children = std::move(cells), .columns = columns};
}

Row Stretch() { return {RowKind::Stretch}; }

Row OkCancel() {
  return Line({Stretch(), Button("OK", kIdOk).Default(), Button("Cancel", kIdCancel)});
}

}  // namespace rows

}  // namespace desktop
