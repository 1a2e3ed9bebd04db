#include "norvik/maps/items/items.h"

namespace norvik {

OwnedItem MakeItem(ParamMap& map, const ParamItemDesc& desc) {
  switch (desc.kind) {
    case ItemKind::EditFloat:
    case ItemKind::EditInt:
    case ItemKind::EditTime:
      return MakeSpinnerItem(map, desc);
    case ItemKind::Color:
      return MakeColorItem(map, desc);
    case ItemKind::Gradient:
      return MakeGradientItem(map, desc);
    case ItemKind::Texmap:
      return MakeTexmapItem(map, desc);
    default:
      return MakeChoiceItem(map, desc);
  }
}

}  // namespace norvik
