// What a parameter map knows about one of its controls. It is a plain value, which any number of
// maps may share; map_layout.h makes one together with its place in the dialog.
#pragma once

#include <string>
#include <vector>

#include "desktop/picture.h"
#include "norvik/params/parameter_desc.h"

namespace norvik {

// The id of an item that has no parameter and only runs its callbacks.
inline constexpr int kNoPid = -1;

enum class ItemKind {
  CheckBox,
  CustButton,   // The library's own button.
  ImageButton,  // The host's.
  Texmap,
  EditFloat,
  EditInt,
  EditTime,
  Color,
  Gradient,
  Radio,
  ComboBox,
  ListBox,
};

// A spinner's limits and step. A time's are in frames.
struct SpinnerRange {
  double min = 0, max = kNoLimit;
  float step = 0.1f;
};

struct ParamItemDesc {
  ItemKind kind = ItemKind::CheckBox;
  int pid = kNoPid;
  // One id; a spinner's edit box and then its arrows; radio buttons in the order of their values.
  std::vector<int> controls;
  int staticButton = 0;
  // It shows key brackets and follows the time.
  bool animatable = true;
  // Writing it redraws the viewports.
  bool redraw = false;
  // Which of the maps that share the dialog it belongs to.
  int part = 0;

  SpinnerRange range;
  std::vector<std::string> choices;
  std::string toolTip;
  // A button's: unchecked, checked and perhaps, for the host's button, disabled.
  desktop::ImageList pictures;
  // A texmap button shows its map's name, and not just "M".
  bool showName = false;
};

}  // namespace norvik
