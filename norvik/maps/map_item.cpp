#include "norvik/maps/map_item.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "desktop/dialog.h"
#include "desktop/drawing.h"
#include "host/sdk/undo.h"
#include "norvik/controls/custom_button.h"
#include "norvik/maps/map_manager.h"
#include "norvik/maps/push_pin.h"
#include "norvik/maps/write_key.h"
#include "norvik/params/parameter_block.h"

namespace norvik {
namespace {

constexpr int kBracketArm = 5;

desktop::Rect Union(const desktop::Rect& a, const desktop::Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

}  // namespace

IParamArray* ParamMapItem::Array() const { return map_.getIPBlock(); }

ParameterBlock* ParamMapItem::Block() const { return dynamic_cast<ParameterBlock*>(Array()); }

bool ParamMapItem::isKeyAtTime() const {
  const IParamBlock* block = desc_.animatable && Array() ? Array()->GetParamBlock() : nullptr;
  const host::Control* control = block ? block->GetController(desc_.pid) : nullptr;
  return control && control->GetKeyIndex(time_) != -1;
}

void ParamMapItem::create(desktop::WindowHandle dialog, TimeValue t) {
  dialog_ = dialog;
  time_ = t;
  bound_ = Bind();
  SetUpPushPin(StaticButton());
}

void ParamMapItem::destroy() {
  if (holding_) EndHold(kParameterChange);
  if (std::exchange(bound_, false)) Unbind();
  dialog_ = desktop::kNoWindow;
}

void ParamMapItem::map() {
  if (!IsLive()) return;
  if (desc_.pid != kNoPid) Show();
  ShowStatic();
  RunCallbacks(PM_ITEM_MAPPED);
}

void ParamMapItem::remap() {
  if (!IsLive()) return;
  const auto kept = map_.shared_from_this();
  if (desc_.pid != kNoPid) Store();
  RunCallbacks(PM_ITEM_REMAPPED);
  if (desc_.redraw) GetCOREInterface()->RedrawViews(map_.getTime(), kRedrawEnd);
}

void ParamMapItem::RunCallbacks(unsigned code) {
  const auto kept = map_.shared_from_this();
  if (const ValItemProc proc = valItemProc_) proc(*this);
  if (!map_.Policy().notifiesDialogs) return;
  map_.TellObject({code, static_cast<desktop::WParam>(desc_.pid)}, time_, nullptr);
}

template <class T>
void ParamMapItem::Write(T value) {
  IParamBlock* block = Array()->GetParamBlock();
  const bool writesKey = map_.Policy().itemsWriteKeys && desc_.animatable && Animating();
  if (writesKey && block && WriteKey(*block, desc_.pid, time_, value)) return;
  Array()->SetValue(desc_.pid, time_, value);
}

template void ParamMapItem::Write(int);
template void ParamMapItem::Write(float);
template void ParamMapItem::Write(Point3);

template <class Work>
void ParamMapItem::WhileBusy(Work work) {
  const bool wasBusy = std::exchange(busy_, true);
  work();
  map_.Spread(*this);
  busy_ = wasBusy;
}

void ParamMapItem::Changed() {
  WhileBusy([this] { remap(); });
}

bool ParamMapItem::proc(const DialogMessage& message) {
  if (!IsLive()) return false;
  // Nobody claims this one, so that every item that shares the pin hears it.
  if (desc_.staticButton != 0 && message.IsCommand(desc_.staticButton, CUSTBTN_LEFTUP)) {
    ToggleStatic();
    return false;
  }
  return Handle(message);
}

desktop::WindowHandle ParamMapItem::StaticButton() const {
  return desc_.staticButton ? desktop::GetDlgItem(dialog_, desc_.staticButton) : desktop::kNoWindow;
}

void ParamMapItem::ShowStatic() const {
  // While its own pin is being handled, the pin still has to speak to the items that share it.
  if (busy_ || !Block()) return;
  desktop::SendMessage(StaticButton(), CUSTBTN_SETCHECK, Block()->IsStatic(desc_.pid));
}

void ParamMapItem::ToggleStatic() {
  if (!Block()) return;
  WhileBusy([this] {
    Block()->SetStatic(desc_.pid, 0, desktop::SendMessage(StaticButton(), CUSTBTN_GETCHECK));
    map();
  });
}

void ParamMapItem::BeginHold() {
  holding_ |= !theHold.Holding();
  theHold.Begin();
}

void ParamMapItem::EndHold(const char* name, bool accept) {
  holding_ = false;
  if (accept) {
    theHold.Accept(name);
  } else {
    theHold.Cancel();
  }
}

void ParamMapItem::enable(bool on) {
  for (const int id : desc_.controls) desktop::EnableDlgItem(dialog_, id, on);
}

void ParamMapItem::paintFrame(desktop::DeviceContext& dc) const {
  std::optional<desktop::Rect> frame;
  for (const int id : desc_.controls) {
    const desktop::Rect rect = desktop::GetDlgItemRect(dialog_, id);
    if (rect.Width() > 0) frame = Union(frame.value_or(rect), rect);
  }
  if (!frame) return;

  for (const auto& [x, inwardX] : {std::pair(frame->left - 1, 1), {frame->right, -1}}) {
    for (const auto& [y, inwardY] : {std::pair(frame->top - 1, 1), {frame->bottom, -1}}) {
      dc.MoveTo(x, y + inwardY * kBracketArm);
      dc.LineTo(x, y);
      dc.LineTo(x + inwardX * kBracketArm, y);
    }
  }
}

}  // namespace norvik
