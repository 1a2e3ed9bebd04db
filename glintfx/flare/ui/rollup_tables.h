// The command-panel pages of the flare objects: one layout a page, each row a control and its
// parameter. Which block a page shows, and whether the preview follows it, stands beside it.
#pragma once

#include <string>
#include <vector>

#include "glintfx/base/param_items.h"
#include "glintfx/flare/model/flare_object.h"
#include "norvik/maps/map_layout.h"

namespace glintfx {

// Control ids that the dialogs' own code uses.
namespace flare_ids {
inline constexpr int kProperties = 1311;
inline constexpr int kSelectableLabel = 1124;
inline constexpr int kShowAttenuation = 1050;
inline constexpr int kUseAttenuation = 1062;
inline constexpr int kShowRadius = 1293;
inline constexpr int kUseRadius = 1084;
inline constexpr int kSelectable = 1082;
}  // namespace flare_ids

struct FlareRollupPage {
  FlareRollup bit;
  FlareBlock block;
  // The preview redraws when a value of the page changes.
  bool previewFollows;
  norvik::MapLayout layout;
};

// "Lensflare Globals": part 0 shows the Globals, part 1 the flare itself.
const norvik::MapLayout& MainRollupLayout();
// Shown for a HighLight only, over the flare itself.
const norvik::MapLayout& ChannelsRollupLayout();
// Every other page, in the order in which the panel shows them.
const std::vector<FlareRollupPage>& FlareRollupPages();

// Shared with the effect helpers, whose pages show the same settings.
norvik::MapRows ChannelsItemDescs();
norvik::MapRows FractalItemDescs();

// What the Properties window shares with the command panel.

// The radio buttons of a fade type, in its order, whose ids follow on from the first.
norvik::MapRow FadeTypeRadio(norvik::Pid pid, int firstButton);
const std::vector<std::string>& FractalTypeNames();

// An atmosphere's group of "Fade in Atmospheric": its switch and its two factors.
enum class Medium { Fog, VolumeLight, Combustion, Other };
struct MediumIds {
  int fadeIn;
  param_items::SpinnerIds color, transparency;
};
norvik::MapRow MediumGroup(Medium medium, const MediumIds& ids);

// A random streak's value that may spread between a least and a most: its switch and its two
// bounds.
enum class Spread { Density, Brightness, Radius, Width };
enum class SpreadShape { MinAndMaxInLine, Stacked };
struct SpreadIds {
  int random;
  param_items::SpinnerIds min, max;
};
norvik::MapRow SpreadGroup(Spread spread, const SpreadIds& ids,
                           SpreadShape shape = SpreadShape::MinAndMaxInLine);

}  // namespace glintfx
