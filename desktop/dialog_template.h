// A dialog's layout, as a table of rows without coordinates:
//
//   using namespace host::rows;  // These and the host's own controls.
//   const DialogTemplate kGlow{102, "Glow", {
//       Spinner("Size:", 1003, 1009),
//       Swatch("Color:", 1005).With(Custom("CustomButton", 1726)),
//       Group("Fade", {Line({Radio("Soft", 1262), Radio("Hard", 1263)})}),
//       OkCancel(),
//   }};
//
// The rows of a dialog, group or column stand one below the other in three aligned columns: label,
// control, and whatever With adds. Rows are plain values, so a table of items can generate them. In
// a text, "&&" shows as "&". A rollup page has room for about 240 pixels, or 36 characters.
#pragma once

#include <string>
#include <vector>

#include "desktop/messages.h"
#include "desktop/picture.h"
#include "desktop/types.h"

namespace desktop {

enum class RowKind {
  // Controls.
  Label,
  Heading,
  Text,
  Image,
  Check,
  Radio,
  Button,
  ToolButton,
  Edit,
  Combo,
  List,
  Tree,
  Tabs,
  Panel,
  Canvas,
  Custom,
  // Arrangements.
  Field,
  Line,
  Joined,
  Column,
  Group,
  Grid,
  Stretch,
};

struct Row {
  RowKind kind = RowKind::Label;
  std::string text;
  int id = 0;
  std::vector<Row> children;
  std::vector<Row> trailing;
  std::string className;
  Picture picture;
  desktop::Size size;
  unsigned style = 0;
  int columns = 1;
  bool hidden = false, disabled = false, isDefault = false;

  // Each answers a changed copy. On a Field, all but With and LabelId go to its control.
  Row With(Row extra) const;              // A small control at the right end of the row.
  Row LabelId(int labelId) const;         // Lets the dialog reach a field's label.
  Row Size(int width, int height) const;  // At least this many pixels; 0 leaves a side as it is.
  Row Style(unsigned bits) const;         // For GetWindowStyle.
  Row Hidden() const;
  Row Disabled() const;
  Row Default() const;  // The button that Enter presses.
};

struct DialogTemplate {
  int id = 0;
  std::string title;
  std::vector<Row> rows;
};

namespace rows {

Row Label(std::string text, int id = 0);
// Centred: a large bold line, a paragraph that wraps, a picture.
Row Heading(std::string text);
Row Text(std::string text, int id = 0);
Row Image(Picture picture);

Row Check(std::string text, int id);
// Radio buttons that follow one another in a table exclude each other.
Row Radio(std::string text, int id);
Row Button(std::string text, int id);
// A compact button that can latch and show pictures; see controls.h.
Row ToolButton(std::string text, int id);
Row Edit(int id);
Row Combo(int id);
Row Combo(std::string label, int id);
Row List(int id);
Row Tree(int id);
// Its pages are child dialogs, and it is as large as the largest.
Row Tabs(int id);
// Room for a child dialog or a scrolling column.
Row Panel(int id);
// An area of a fixed size that its dialog draws into, as a preview does.
Row Canvas(int id, int width, int height);
// A window of a registered class; `text` is its window text.
Row Custom(std::string className, int id, std::string text = {});

// A control in the second column, with a label or another control in the first.
Row Field(std::string label, Row control);
Row Field(Row lead, Row control);
// Side by side. Groups and columns share the width and line up at the top.
Row Line(std::vector<Row> rows);
// Side by side without a gap.
Row Joined(std::vector<Row> rows);
Row Column(std::vector<Row> rows);
Row Group(std::string title, std::vector<Row> rows, int id = 0);
// Cells of equal width, filled row by row.
Row Grid(int columns, std::vector<Row> cells);
// Takes up the spare room of a line or column.
Row Stretch();
// "OK" (the default) and "Cancel", at the right.
Row OkCancel();

}  // namespace rows

}  // namespace desktop
