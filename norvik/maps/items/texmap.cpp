// The item that shows a texture map as a button: a click browses for another, and a map can be
// dragged from one such button onto the next.
#include "host/sdk/controls.h"
#include "host/sdk/interface.h"
#include "host/sdk/material.h"
#include "norvik/maps/items/items.h"
#include "norvik/maps/param_map.h"
#include "norvik/params/parameter_block.h"

namespace norvik {
namespace {

constexpr int kSlotOwnedByScene = 2;

class TexmapMap final : public ParamMapItem, private DADMgr {
 public:
  using ParamMapItem::ParamMapItem;

 private:
  bool Bind() override {
    button_ = GetICustButton(Control());
    if (!button_) return false;
    button_->SetType(ButtonType::Push);
    button_->SetTooltip(Desc().toolTip);
    button_->SetDADMgr(this);
    return true;
  }

  void Unbind() override {
    button_->SetDADMgr(nullptr);
    button_.reset();
    texmap_ = {};
  }

  void Show() override {
    texmap_ = Block() ? Block()->GetTexmap(getPID()) : nullptr;
    if (Desc().showName) {
      button_->SetText(texmap_ ? texmap_->GetFullName() : "NONE");
    } else {
      button_->SetText(texmap_ ? "M" : "");
    }
  }

  void Store() override {
    if (Block()) Block()->SetValue(getPID(), 0, getTime(), texmap_.get());
    if (button_) Show();
  }

  bool Handle(const DialogMessage& message) override {
    if (!message.IsCommand(ControlId())) return false;
    if (const auto chosen = GetCOREInterface()->DoMaterialBrowseDlg(Dialog())) Take(*chosen);
    return true;
  }

  void Take(Texmap* texmap) {
    const auto keptMap = getParamMap().shared_from_this();
    // A new map that the parameter does not take is deleted here.
    const Ref<Texmap> kept = texmap;
    texmap_ = texmap;
    Changed();
  }

  std::uint32_t GetDragType(desktop::WindowHandle) override {
    return texmap_ ? kTexmapSuperClass : 0;
  }
  ReferenceTarget* GetInstance(desktop::WindowHandle, std::uint32_t) override {
    return texmap_.get();
  }
  bool OkToDrop(ReferenceTarget*, desktop::WindowHandle, desktop::WindowHandle,
                std::uint32_t type) override {
    return type == kTexmapSuperClass;
  }
  void Drop(ReferenceTarget* dropped, desktop::WindowHandle, std::uint32_t) override {
    Take(dynamic_cast<Texmap*>(dropped));
  }
  int SlotOwner() override { return kSlotOwnedByScene; }

  std::shared_ptr<ICustButton> button_;
  Weak<Texmap> texmap_;
};

}  // namespace

OwnedItem MakeTexmapItem(ParamMap& map, const ParamItemDesc& desc) {
  return std::make_unique<TexmapMap>(map, desc);
}

}  // namespace norvik
