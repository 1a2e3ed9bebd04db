// The items that show a number in an edit box with a spinner. A whole drag is one undo step.
#include "host/sdk/controls.h"
#include "host/sdk/undo.h"
#include "norvik/maps/items/items.h"

namespace norvik {
namespace {

class SpinnerItem : public ParamMapItem {
 public:
  using ParamMapItem::ParamMapItem;

 protected:
  int EditId() const { return ControlId(0); }
  int SpinnerId() const { return ControlId(1); }

  std::shared_ptr<ISpinnerControl> spinner_;

 private:
  void Unbind() override { spinner_.reset(); }

  bool Handle(const DialogMessage& message) override {
    if (message.Sender() != SpinnerId() && message.Sender() != EditId()) return false;
    switch (message.code) {
      case msg::kSpinnerButtonDown:
        BeginHold();
        return true;
      case msg::kSpinnerChange:
        BeginHold();
        Changed();
        return true;
      case msg::kSpinnerButtonUp:
      case msg::kEditEnter:
        if (!theHold.Holding()) return false;
        EndHold(kParameterChange, message.code == msg::kEditEnter || message.Detail() != 0);
        return true;
      default:
        return false;
    }
  }
};

class EditFloatMap final : public SpinnerItem {
 public:
  using SpinnerItem::SpinnerItem;

 private:
  bool Bind() override {
    const auto& [min, max, step] = Desc().range;
    spinner_ = SetupFloatSpinner(Dialog(), SpinnerId(), EditId(), min, max, 0, step);
    return spinner_ != nullptr;
  }
  void Show() override { spinner_->SetValue(Read<float>()); }
  void Store() override { Write(spinner_->GetFVal()); }
};

// One step of the spinner is `unit` in the parameter: 1, or a frame's ticks.
class EditIntMap final : public SpinnerItem {
 public:
  EditIntMap(ParamMap& map, const ParamItemDesc& desc, int unit)
      : SpinnerItem(map, desc), unit_(unit) {}

 private:
  bool Bind() override {
    const SpinnerRange& range = Desc().range;
    spinner_ = SetupIntSpinner(Dialog(), SpinnerId(), EditId(), TruncToInt(range.min),
                               TruncToInt(range.max), 0);
    return spinner_ != nullptr;
  }
  void Show() override { spinner_->SetValue(Read<int>() / unit_); }
  void Store() override { Write(TruncToInt(static_cast<double>(spinner_->GetIVal()) * unit_)); }

  int unit_;
};

}  // namespace

OwnedItem MakeSpinnerItem(ParamMap& map, const ParamItemDesc& desc) {
  if (desc.kind == ItemKind::EditFloat) return std::make_unique<EditFloatMap>(map, desc);
  const int unit = desc.kind == ItemKind::EditTime ? GetTicksPerFrame() : 1;
  return std::make_unique<EditIntMap>(map, desc, unit);
}

}  // namespace norvik
