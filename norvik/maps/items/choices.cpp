// The items that pick a whole number by a click.
#include "desktop/controls.h"
#include "host/sdk/controls.h"
#include "norvik/controls/custom_button.h"
#include "norvik/maps/items/items.h"

namespace norvik {
namespace {

// An item with one control, which announces a change by one command code.
class CommandItem : public ParamMapItem {
 public:
  CommandItem(ParamMap& map, const ParamItemDesc& desc, int changeCode = desktop::kClicked)
      : ParamMapItem(map, desc), changeCode_(changeCode) {}

 private:
  bool Handle(const DialogMessage& message) override {
    if (!message.IsCommand(ControlId(), changeCode_)) return false;
    Changed();
    return true;
  }

  int changeCode_;
};

class CheckBoxMap : public CommandItem {
 public:
  using CommandItem::CommandItem;

 private:
  void Show() override { desktop::SetChecked(Control(), Read<int>() != 0); }
  void Store() override { Write<int>(desktop::IsChecked(Control())); }
};

// Once it latches, the host's button is checked and read as a check box is.
class ImageButtonMap final : public CheckBoxMap {
 public:
  using CheckBoxMap::CheckBoxMap;

 private:
  bool Bind() override {
    const auto button = GetICustButton(Control());
    if (!button) return false;
    button->SetType(ButtonType::Check);
    button->SetTooltip(Desc().toolTip);
    const desktop::ImageList& pictures = Desc().pictures;
    if (pictures.empty()) {
      button->SetHighlightColor(kCheckedHighlight);
    } else if (pictures.size() > 2) {
      button->SetImage(pictures, 0, 1, 2, 2);
    } else {
      button->SetImage(pictures, 0, 1, 0, 1);
    }
    return true;
  }
};

class CustButtonMap final : public CommandItem {
 public:
  CustButtonMap(ParamMap& map, const ParamItemDesc& desc)
      : CommandItem(map, desc, CUSTBTN_LEFTUP) {}

 private:
  bool Bind() override {
    Send(CUSTBTN_SETTYPE, kCustButtonCheck);
    Send(CUSTBTN_SETHIGHLIGHT, 0, kCheckedHighlight);
    if (!Desc().pictures.empty()) {
      Send(CUSTBTN_SETIMAGES, CustButtonImages(1, 0, 1, 0), desktop::ToParam(&Desc().pictures));
      Send(CUSTBTN_SETTOOLTIP, 0, desktop::ToParam(Desc().toolTip.c_str()));
    }
    return IsCustButton(Control());
  }
  void Show() override { Send(CUSTBTN_SETCHECK, Read<int>() != 0); }
  void Store() override { Write<int>(Send(CUSTBTN_GETCHECK) != 0); }
};

class RadioMap final : public ParamMapItem {
 public:
  using ParamMapItem::ParamMapItem;

 private:
  int Count() const { return std::ssize(Desc().controls); }

  void Select(int selected) const {
    for (int i = 0; i < Count(); ++i) desktop::SetChecked(Control(i), i == selected);
  }

  void Show() override { Select(Read<int>()); }

  void Store() override {
    for (int i = 0; i < Count(); ++i) {
      if (desktop::IsChecked(Control(i))) return Write(i);
    }
  }

  bool Handle(const DialogMessage& message) override {
    for (int i = 0; i < Count(); ++i) {
      if (!message.IsCommand(ControlId(i))) continue;
      Select(i);
      Changed();
      return true;
    }
    return false;
  }
};

// A combo box or a list box: the desktop treats them alike.
class ListMap final : public CommandItem {
 public:
  ListMap(ParamMap& map, const ParamItemDesc& desc)
      : CommandItem(map, desc, desktop::kSelectionChanged) {}

 private:
  bool Bind() override {
    for (const std::string& choice : Desc().choices) desktop::AddString(Control(), choice);
    return ParamMapItem::Bind();
  }
  void Unbind() override { desktop::ResetContent(Control()); }
  void Show() override { desktop::SetCurSel(Control(), Read<int>()); }
  void Store() override {
    if (const int selected = desktop::GetCurSel(Control()); selected != -1) Write(selected);
  }
};

}  // namespace

OwnedItem MakeChoiceItem(ParamMap& map, const ParamItemDesc& desc) {
  switch (desc.kind) {
    case ItemKind::CheckBox:
      return std::make_unique<CheckBoxMap>(map, desc);
    case ItemKind::ImageButton:
      return std::make_unique<ImageButtonMap>(map, desc);
    case ItemKind::CustButton:
      return std::make_unique<CustButtonMap>(map, desc);
    case ItemKind::Radio:
      return std::make_unique<RadioMap>(map, desc);
    default:
      return std::make_unique<ListMap>(map, desc);
  }
}

}  // namespace norvik
