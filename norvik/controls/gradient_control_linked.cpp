// The fields that a dialog links to the control, which show and edit its one selected key.
#include "norvik/controls/gradient_control_impl.h"

namespace norvik::gradient_control {
namespace {

// The inverse of SwatchColor: a swatch shows the value without its multiplier, so the multiplier
// goes back in here. With a multiplier of 2, a red channel of 255 is stored as 2. UsableMultiplier
// keeps a stored 0 from wiping out the picked colour.
void SetFromSwatch(GradientColorNode& key, ColorRef c) {
  key.value = Color{RedOf(c) / 255.f, GreenOf(c) / 255.f, BlueOf(c) / 255.f} *
              UsableMultiplier(key.multiplier);
}
// An alpha key has one number, taken from the largest channel: (51, 102, 0) gives 102 / 255 = 0.4,
// and a multiplier of 2 stores 0.8.
void SetFromSwatch(GradientAlphaNode& key, ColorRef c) {
  key.value = LargestChannel(c) * UsableMultiplier(key.multiplier);
}
// In double: from the least multiplier to a large one the factor overflows a float, and a black
// channel would become 0 times infinity. The result is held as a loaded key's value is.
float Scaled(float c, double factor) {
  constexpr double kLargest = kGradientValueLimit;
  return static_cast<float>(std::clamp(c * factor, -kLargest, kLargest));
}
void Scale(Color& value, double factor) {
  value = {Scaled(value.r, factor), Scaled(value.g, factor), Scaled(value.b, factor)};
}
void Scale(float& value, double factor) { value = Scaled(value, factor); }

}  // namespace

void GradientControl::EnableLinked(bool on) const {
  for (host::ICustomControl* c : std::initializer_list<host::ICustomControl*>{
           linked_.position, linked_.multiplier, linked_.inTangent, linked_.outTangent,
           linked_.swatch, linked_.type}) {
    if (c) c->Enable(on);
  }
}

void GradientControl::ShowLinked() const {
  WithEdited([&](const auto& list) {
    // Looked up by id; a selected id that the list no longer holds is shown like no selection.
    const auto* key = selection_.size() == 1 ? list.FindKeyID(selection_[0]) : nullptr;
    if (!key) {
      if (linked_.swatch) linked_.swatch->SetColor(colors::kBlack);
      EnableLinked(false);
      return;
    }
    // Comes before the tangent fields are handled, as it enables them too and they are then
    // narrowed one by one.
    EnableLinked(true);
    if (linked_.position) linked_.position->SetValue(key->position);
    if (linked_.multiplier) linked_.multiplier->SetValue(UsableMultiplier(key->multiplier));
    if (linked_.swatch) linked_.swatch->SetColor(SwatchColor(*key));
    const bool smooth = key->type == kSmoothKey;
    if (linked_.type) linked_.type->SetCheck(smooth);
    if (linked_.outTangent) {
      linked_.outTangent->Enable(smooth);
      if (smooth) linked_.outTangent->SetValue(key->outTangent);
    }
    if (linked_.inTangent) {
      // A key's type rules the stretch up to the next key, so the in tangent depends on the
      // previous key's type. The first key has none before it, and the field is disabled.
      const auto* previous = list.FindPrevKey(*key);
      const bool shown = previous && previous->type == kSmoothKey;
      linked_.inTangent->Enable(shown);
      if (shown) linked_.inTangent->SetValue(key->inTangent);
    }
  });
}

// A null pointer unlinks the field, and the set-up calls are skipped for it.
void GradientControl::Link(unsigned message, WParam wParam, LParam lParam) {
  switch (message) {
    case GC_LINKPOSITION:
      linked_.position = PointerOf<ISpinnerControl>(static_cast<LParam>(wParam));
      if (linked_.position) {
        linked_.position->SetLimits(0, 1);
        linked_.position->SetScale(0.01f);
      }
      break;
    case GC_LINKMULTIPLIER:
      linked_.multiplier = PointerOf<ISpinnerControl>(static_cast<LParam>(wParam));
      if (linked_.multiplier) {
        linked_.multiplier->SetLimits(0, 1e30f);
        linked_.multiplier->SetScale(0.1f);
        linked_.multiplier->SetValue(1.f);
      }
      break;
    case GC_LINKTANGENTS:
      linked_.inTangent = PointerOf<ISpinnerControl>(static_cast<LParam>(wParam));
      linked_.outTangent = PointerOf<ISpinnerControl>(lParam);
      for (ISpinnerControl* s : {linked_.inTangent, linked_.outTangent}) {
        if (!s) continue;
        s->SetLimits(-1e30f, 1e30f);
        s->SetScale(0.1f);
      }
      break;
    case GC_LINKSWATCH:
      linked_.swatch = PointerOf<IColorSwatch>(static_cast<LParam>(wParam));
      break;
    case GC_LINKTYPEBUTTON:
      linked_.type = PointerOf<ICustButton>(static_cast<LParam>(wParam));
      if (linked_.type) linked_.type->SetType(host::ButtonType::Check);
      break;
  }
  // Fills a newly linked field from the selected key at once, or disables it.
  ShowLinked();
}

void GradientControl::SpinnerChanged(LParam sender) {
  if (selection_.size() != 1) return;
  const int id = selection_[0];
  Edit([&](auto& list) {
    auto* key = list.FindKeyID(id);
    if (!key) return;
    const auto* spinner = PointerOf<ISpinnerControl>(sender);
    const KeyCodes& codes = CodesOf(list);
    // The null test matters because an unlinked field is null too, and a null sender would match
    // it.
    if (spinner == linked_.position && spinner) {
      if (list.MoveKey(id, Clamp01(spinner->GetFVal())) == KeyMove::Refused) return;
      // Looked up again, since the pointer from before the move may no longer point at this key.
      Notify(codes.moved, ToParam(list.FindKeyID(id)));
    } else if (spinner == linked_.multiplier && spinner) {
      float m = spinner->GetFVal();
      if (m == 0) m = kLeastMultiplier;
      if (m == key->multiplier) return;
      // Rescales by new over old multiplier, so the swatch colour stays the same: going from 2 to
      // 4 takes a value of 0.5 to 1. This must run before the new multiplier is stored, or the
      // factor would be 1.
      Scale(key->value, double{m} / UsableMultiplier(key->multiplier));
      key->multiplier = m;
      Notify(codes.changed, ToParam(key));
    } else if (spinner && (spinner == linked_.inTangent || spinner == linked_.outTangent)) {
      (spinner == linked_.inTangent ? key->inTangent : key->outTangent) = spinner->GetFVal();
      Notify(codes.tangents, ToParam(key));
    } else {
      return;
    }
    Changed();
  });
}

void GradientControl::ColorChanged(WParam wParam, LParam lParam) {
  if (selection_.size() != 1) return;
  const bool fromSwatch = linked_.swatch && lParam == ToParam(linked_.swatch);
  // The picker's message carries this control's id in the low word, as OpenPicker packs it; a
  // colour with another id is ignored.
  if (!fromSwatch && LowWord(wParam) != GetDlgCtrlID(window_)) return;
  const ColorRef color = fromSwatch ? linked_.swatch->GetColor() : static_cast<ColorRef>(lParam);
  Edit([&](auto& list) {
    auto* key = list.FindKeyID(selection_[0]);
    if (!key) return;
    SetFromSwatch(*key, color);
    if (!fromSwatch && linked_.swatch) linked_.swatch->SetColor(color);
    Notify(CodesOf(list).changed, ToParam(key));
    Changed();
  });
}

void GradientControl::TypeButtonPressed() {
  if (selection_.size() != 1 || !linked_.type) return;
  Edit([&](auto& list) {
    auto* key = list.FindKeyID(selection_[0]);
    if (!key) return;
    key->type = linked_.type->IsChecked() ? kSmoothKey : kLinearKey;
    Notify(CodesOf(list).type, ToParam(key));
    // The out tangent field is enabled for a smooth key only, so a new type must reach it.
    ShowLinked();
    Changed();
  });
}

}  // namespace norvik::gradient_control
