// The command-panel pages of the flare objects: one layout a page, each row a control and its
// parameter. Which block a page shows, and whether the preview follows it, stands beside it.
#pragma once

#include <vector>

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

// The radio buttons of a fade type, in its order.
norvik::MapRow FadeTypeRadio(int pid, int none, int offScreen, int offLens);

}  // namespace glintfx
