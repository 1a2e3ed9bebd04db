// The item that shows a colour in a swatch. Only the picker's final change reaches the parameter.
#include "host/sdk/controls.h"
#include "norvik/maps/items/items.h"

namespace norvik {
namespace {

class ColorMap final : public ParamMapItem {
 public:
  using ParamMapItem::ParamMapItem;

 private:
  bool Bind() override {
    swatch_ = GetIColorSwatch(Control(), 0, "Color");
    return swatch_ != nullptr;
  }
  void Unbind() override { swatch_.reset(); }

  void Show() override {
    // A colour brighter than white would wrap around to a dark one.
    Color color = ToColor(Read<Point3>());
    color.ClampMinMax();
    swatch_->SetColor(ToColorRef(color));
  }
  void Store() override { Write(ToPoint3(FromColorRef(swatch_->GetColor()))); }

  bool Handle(const DialogMessage& message) override {
    if (message.code != msg::kColorChange || message.Sender() != ControlId()) return false;
    BeginHold();
    if (message.Detail() == 0) return false;
    Changed();
    EndHold("Color Change");
    return true;
  }

  std::shared_ptr<IColorSwatch> swatch_;
};

}  // namespace

OwnedItem MakeColorItem(ParamMap& map, const ParamItemDesc& desc) {
  return std::make_unique<ColorMap>(map, desc);
}

}  // namespace norvik
