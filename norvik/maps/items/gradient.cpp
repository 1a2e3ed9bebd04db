// The item that shows a gradient in a gradient control, and takes over the control's edits.
#include "norvik/gradient/gradient.h"

#include "norvik/controls/gradient_messages.h"
#include "norvik/maps/items/items.h"
#include "norvik/params/parameter_block.h"

namespace norvik {
namespace {

bool IsKeyEdit(int code) {
  constexpr int kUnusedColorCode = 3, kUnusedAlphaCode = 10;
  return code >= GCN_COLORKEYCHANGED && code <= GCN_ALPHAKEYTYPECHANGED &&
         code != kUnusedColorCode && code != kUnusedAlphaCode;
}

class GradientMap final : public ParamMapItem {
 public:
  using ParamMapItem::ParamMapItem;

 private:
  // Asked for each time: an undo or the static toggle puts another object in its place.
  AColorGradient* Gradient() const {
    return Block() ? dynamic_cast<AColorGradient*>(Block()->GetParameter(getPID())) : nullptr;
  }

  void Show() override {
    if (Gradient()) Send(GC_LOADGRADIENT, desktop::ToParam(Gradient()));
  }

  void Store() override {
    if (!Gradient()) return;
    Send(GC_STOREGRADIENT, desktop::ToParam(Gradient()));
    Block()->ParameterChanged(getPID());
  }

  // Even one key's edit stores the whole control. Repeating just that edit on the gradient would
  // lose a key's multiplier, and give a duplicate neither its source's type nor its tangents.
  bool Handle(const DialogMessage& message) override {
    if (message.code != desktop::msg::kCommand || message.Sender() != ControlId()) return false;
    const int code = message.Detail();
    if (IsKeyEdit(code) || code == GCN_GRADIENTREPLACED || code == GCN_GRADIENTSWAPPED) Changed();
    return true;
  }
};

}  // namespace

OwnedItem MakeGradientItem(ParamMap& map, const ParamItemDesc& desc) {
  return std::make_unique<GradientMap>(map, desc);
}

}  // namespace norvik
