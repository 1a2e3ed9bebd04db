// The classes behind the kinds of item, each family in a file of its own.
#pragma once

#include <memory>

#include "norvik/maps/map_item.h"

namespace norvik {

using OwnedItem = std::unique_ptr<ParamMapItem>;

OwnedItem MakeItem(ParamMap& map, const ParamItemDesc& desc);

// Check boxes, check buttons, radio buttons and lists: whatever picks a whole number by a click.
OwnedItem MakeChoiceItem(ParamMap& map, const ParamItemDesc& desc);
OwnedItem MakeSpinnerItem(ParamMap& map, const ParamItemDesc& desc);
OwnedItem MakeColorItem(ParamMap& map, const ParamItemDesc& desc);
OwnedItem MakeGradientItem(ParamMap& map, const ParamItemDesc& desc);
OwnedItem MakeTexmapItem(ParamMap& map, const ParamItemDesc& desc);

}  // namespace norvik
