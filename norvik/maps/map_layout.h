// A dialog whose controls show parameters. One row says both where a control stands and what the
// map does with it:
//
//   using namespace norvik::items;
//   const MapLayout kGlow{102, "Glow", {
//       FloatSpinner(Id::Size, "Size:", 1003, 1009),
//       FloatSpinner(Id::Depth, "Depth:", 1004, 1010, {0, 1, 0.01f}).Static(1726).Redraw(),
//       Field(CheckBox(Id::UseColor, "Color:", 1164), ColorSwatch(Id::Color, "", 1005)),
//       Group("Fade", {RadioLine(Id::Fade, {{"Soft", 1262}, {"Hard", 1263}})}),
//       IntSpinner(kChannelId, "Channel:", 1158, 1160, 0, 32767).NotAnimated().InPart(1),
//       Button("Properties", 1311),
//   }};
//
// Any desktop::Row is a row too; it is left to the dialog's own code. See rollup.h for showing it.
#pragma once

#include <string>
#include <vector>

#include "desktop/dialog_template.h"
#include "host/sdk/controls.h"
#include "norvik/controls/gradient_messages.h"
#include "norvik/maps/item_desc.h"

namespace norvik {

struct NORVIK_API MapRow {
  MapRow(desktop::Row plain, std::vector<ParamItemDesc> bound = {})
      : row(std::move(plain)), items(std::move(bound)) {}

  // Each answers a changed copy. These apply to every item in the row, be it a whole group.
  MapRow NotAnimated() const;
  MapRow Redraw() const;
  MapRow InPart(int part) const;
  // Adds the push pin that makes the parameters static. Where several rows of a layout name the
  // same pin, it stands beside the first and serves them all.
  MapRow Static(int buttonId) const;
  // Unchecked, checked and perhaps disabled. They stand in for the text, which stays the tooltip.
  MapRow Pictures(desktop::ImageList pictures) const;

  // As for a desktop::Row.
  MapRow With(const MapRow& extra) const;
  MapRow LabelId(int labelId) const { return {row.LabelId(labelId), items}; }
  MapRow Size(int width, int height) const { return {row.Size(width, height), items}; }
  MapRow Hidden() const { return {row.Hidden(), items}; }
  MapRow Disabled() const { return {row.Disabled(), items}; }

  desktop::Row row;
  std::vector<ParamItemDesc> items;
};

using MapRows = std::vector<MapRow>;

struct NORVIK_API MapLayout {
  MapLayout(int dialogId, std::string title, const MapRows& rows);

  // The number of maps that share the dialog, and the items of one, in the order of their rows.
  int NumParts() const;
  std::vector<ParamItemDesc> ItemsOf(int part) const;

  desktop::DialogTemplate dialog;
  std::vector<ParamItemDesc> items;
};

// Use this namespace in place of host::rows, not beside it: the arrangements have the same names.
namespace items {

// An empty label leaves a control bare, for a Field, a Line or a Grid. Items are animatable unless
// they say otherwise; a gradient and a texmap never are.
NORVIK_API MapRow FloatSpinner(Pid pid, std::string label, int editId, int spinnerId,
                               SpinnerRange range = {});
NORVIK_API MapRow IntSpinner(Pid pid, std::string label, int editId, int spinnerId, int min,
                             int max);
// Shows ticks as frames.
NORVIK_API MapRow TimeSpinner(Pid pid, std::string label, int editId, int spinnerId, int minFrame,
                              int maxFrame);
NORVIK_API MapRow ColorSwatch(Pid pid, std::string label, int id);
NORVIK_API MapRow ComboBox(Pid pid, std::string label, int id, std::vector<std::string> choices);
NORVIK_API MapRow ListBox(Pid pid, int id, std::vector<std::string> choices);
NORVIK_API MapRow CheckBox(Pid pid, std::string text, int id);
// Check buttons: the host's, and the library's flat one.
NORVIK_API MapRow ImageButton(Pid pid, std::string text, int id);
NORVIK_API MapRow FlatButton(Pid pid, std::string text, int id);

// The buttons stand for 0, 1, 2 and so on, one below the other or side by side.
struct RadioChoice {
  std::string text;
  int id;
};
NORVIK_API MapRow RadioColumn(Pid pid, const std::vector<RadioChoice>& choices);
NORVIK_API MapRow RadioLine(Pid pid, const std::vector<RadioChoice>& choices);

// These two, like Static, need the map's array to be a ParameterBlock.
NORVIK_API MapRow GradientBar(Pid pid, std::string label, int id,
                              unsigned style = GCS_COLOR | GCS_ALPHA);
NORVIK_API MapRow TexmapButton(Pid pid, std::string label, int id, bool showName,
                               std::string toolTip = {});

NORVIK_API MapRow Field(std::string label, const MapRow& control);
NORVIK_API MapRow Field(const MapRow& lead, const MapRow& control);
NORVIK_API MapRow Line(const MapRows& rows);
NORVIK_API MapRow Joined(const MapRows& rows);
NORVIK_API MapRow Column(const MapRows& rows);
NORVIK_API MapRow Group(std::string title, const MapRows& rows, int id = 0);
NORVIK_API MapRow Grid(int columns, const MapRows& cells);

using desktop::rows::Button, desktop::rows::Canvas, desktop::rows::Check, desktop::rows::Combo,
    desktop::rows::Custom, desktop::rows::Heading, desktop::rows::Image, desktop::rows::Label,
    desktop::rows::List, desktop::rows::OkCancel, desktop::rows::Panel, desktop::rows::Radio,
    desktop::rows::Stretch, desktop::rows::Tabs, desktop::rows::Text, desktop::rows::Tree,
    host::rows::CustButton, host::rows::Spinner;

}  // namespace items

}  // namespace norvik
