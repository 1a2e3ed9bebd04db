/*
 * Moves values both ways between the items of one window and a parameter array, and reports each
 * pass to the plug-in's callbacks. Window messages enter at Dispatch, which offers them to the
 * items, then tells the value procedure, the dialog procedure and the dialog object. Map and Remap
 * start a pass for this map, while Follow and Spread carry a change to other items that show the
 * same parameter. Callbacks may rebind or destroy the map, so methods that go on after one hold a
 * shared_from_this, which needs a shared_ptr to own the map already.
 */
#include "norvik/maps/param_map.h"

#include <algorithm>
#include <utility>

#include "desktop/drawing.h"
#include "host/sdk/controls.h"
#include "norvik/maps/items/items.h"
#include "norvik/maps/map_manager.h"

namespace norvik {
namespace {

constexpr desktop::ColorRef kMagenta = desktop::Rgb(255, 0, 255);
constexpr desktop::ColorRef kRed = desktop::Rgb(255, 0, 0);
constexpr desktop::ColorRef kBlue = desktop::Rgb(0, 0, 255);

// Gives a colour in all four cases, so a frame is painted over even when an item has left its key:
// with animating off and no key it takes the menu colour.
desktop::ColorRef BracketColor(bool animating, bool onKey) {
  if (animating) return onKey ? kMagenta : kRed;
  return onKey ? kBlue : desktop::colors::kMenu;
}

// Dispatch uses this to hold back the value procedure while a spinner is still being turned.
bool IsSpinnerInMotion(unsigned code) {
  return code == msg::kSpinnerChange || code == msg::kSpinnerButtonDown;
}

}  // namespace

ParamMap::ParamMap(ParamMapManager& manager, std::span<const ParamItemDesc> items,
                   IParamArray* array)
    : manager_(manager) {
  // Not setIPBlock, whose shared_from_this would throw here, as no shared_ptr owns the map during
  // construction.
  SetArray(array);
  for (const ParamItemDesc& desc : items) items_.push_back(MakeItem(*this, desc));
}

const MapPolicy& ParamMap::Policy() const { return manager_.Policy(); }
TimeValue ParamMap::getTime() const { return manager_.getTime(); }

// An empty pid matches every item. The loop does not stop at the first match, as several items may
// share a PID.
template <class Action>
void ParamMap::ForEachItem(std::optional<int> pid, Action action) {
  for (const auto& item : items_) {
    if (!pid || item->getPID() == *pid) action(*item);
  }
}

void ParamMap::SetArray(IParamArray* array) {
  array_ = array;
  // An empty weak_ptr counts as expired, so getIPBlock answers null for no array and for a deleted
  // one alike.
  arrayLifetime_ = array ? array->Lifetime() : std::weak_ptr<void>();
}

void ParamMap::Bind(desktop::WindowHandle window) {
  window_ = window;
  // All the controls are created before the first is mapped, so a callback that runs on mapping
  // finds the others in place.
  for (const auto& item : items_) item->create(window, getTime());
  for (const auto& item : items_) item->map();
  PaintBrackets();
}

void ParamMap::Unbind() {
  // window_ is cleared first, so TellProc and TellObject stay silent from here on; the old handle
  // lives on in a local for the two kDestroy calls.
  const desktop::WindowHandle window = std::exchange(window_, desktop::kNoWindow);
  for (const auto& item : items_) item->destroy();
  // Copied before the procedure runs, since that may unset the object. With window_ gone,
  // unsetUserDlgClass sends nothing, so the object still gets its kDestroy once, from here.
  const auto object = userDlg_;
  if (const UserDlgProc proc = userDlgProc_) {
    proc(getTime(), this, window, desktop::msg::kDestroy, 0, 0);
  }
  if (object) object->DlgProc(getTime(), this, window, desktop::msg::kDestroy, 0, 0);
}

// Drops the callbacks directly, without the kDestroy that the unset methods send.
void ParamMap::Retire() {
  SetArray(nullptr);
  userDlgProc_ = {};
  userValProc_ = {};
  userDlg_.reset();
  for (const auto& item : items_) item->unsetValItemProc();
}

void ParamMap::setIPBlock(IParamArray* array) {
  // Compares through getIPBlock, so a new array that happens to lie at a deleted one's address is
  // not mistaken for it.
  if (array == getIPBlock()) return;
  const auto kept = shared_from_this();
  // The items give up their controls while the old array is still set; Bind then creates them
  // afresh for the new one.
  for (const auto& item : items_) item->destroy();
  SetArray(array);
  if (window_ != desktop::kNoWindow) Bind(window_);
  // Announce would reach the value procedure under any policy, so this test keeps the older maps
  // quiet altogether.
  if (Policy().notifiesDialogs) Announce(PM_MAPPED, PM_MAPPED, getTime());
}

void ParamMap::Map(std::optional<int> pid) {
  const auto kept = shared_from_this();
  ForEachItem(pid, [&](ParamMapItem& item) {
    if (!item.busy_ || !Policy().skipsBusyItems) item.map();
  });
  PaintBrackets();
  Announce(PM_MAPPED, Policy().mappedCode, getTime());
}

void ParamMap::Remap(std::optional<int> pid) {
  const auto kept = shared_from_this();
  // Stays false in a pass over everything, because the exchange below runs only when there is a
  // PID. With two items of PID 3, Remap(3) remaps the first and skips the second.
  bool found = false;
  ForEachItem(pid, [&](ParamMapItem& item) {
    // Of two items of one parameter, the first speaks for both.
    if (!pid || !std::exchange(found, true)) item.remap();
  });
  if (!pid || found) Announce(PM_REMAPPED, Policy().remappedCode, getTime());
  manager_.notifyRemap(this, pid);
}

// Unlike Map, it maps busy items too and tells only the value procedure. It does not call
// notifyRemap, so the change is not sent back round the maps.
void ParamMap::Follow(std::optional<int> pid) {
  ForEachItem(pid, [](ParamMapItem& item) { item.map(); });
  PaintBrackets();
  TellValueProc(Policy().mappedCode);
}

void ParamMap::Spread(const ParamMapItem& source) {
  // Items with kNoPid share no parameter, so there is nothing to show in the others.
  if (source.getPID() != kNoPid) {
    ForEachItem(source.getPID(), [&](ParamMapItem& item) {
      if (&item != &source) item.map();
    });
  }
  PaintBrackets();
  manager_.notifyRemap(this, source.getPID());
}

void ParamMap::enable(bool on) {
  for (const auto& item : items_) item->enable(on);
}

void ParamMap::enable(Pid pid, bool on) {
  ForEachItem(pid, [=](ParamMapItem& item) { item.enable(on); });
}

void ParamMap::setRedraw(bool on) {
  for (const auto& item : items_) item->setRedraw(on);
}

void ParamMap::setRedraw(Pid pid, bool on) {
  ForEachItem(pid, [=](ParamMapItem& item) { item.setRedraw(on); });
}

void ParamMap::setValItemProc(Pid pid, const ValItemProc& proc) {
  ForEachItem(pid, [&](ParamMapItem& item) { item.setValItemProc(proc); });
}

void ParamMap::setUserDlgProc(UserDlgProc proc) {
  // The old procedure gets its kDestroy before the new one is stored and initialised. Without a
  // window neither message is sent.
  const auto kept = shared_from_this();
  unsetUserDlgProc();
  userDlgProc_ = std::move(proc);
  TellProc({desktop::msg::kInitDialog}, getTime());
}

void ParamMap::unsetUserDlgProc() {
  const auto kept = shared_from_this();
  const UserDlgProc proc = std::exchange(userDlgProc_, {});
  if (proc && window_ != desktop::kNoWindow) {
    proc(getTime(), this, window_, desktop::msg::kDestroy, 0, 0);
  }
}

void ParamMap::setUserDlgClass(std::shared_ptr<ParamMapUserDlg> object) {
  const auto kept = shared_from_this();
  unsetUserDlgClass();
  userDlg_ = object;
  const int answer = TellObject({desktop::msg::kInitDialog}, getTime(), this);
  // The object may have installed a successor while it was initialised, so only itself is dropped.
  // Without a window TellObject answers kIgnored, so the object is not kept then either.
  if (answer == kIgnored && userDlg_ == object) userDlg_.reset();
  RedrawIfAsked({answer});
}

void ParamMap::unsetUserDlgClass() {
  const auto kept = shared_from_this();
  const auto object = std::exchange(userDlg_, {});
  if (object && window_ != desktop::kNoWindow) {
    RedrawIfAsked({object->DlgProc(getTime(), this, window_, desktop::msg::kDestroy, 0, 0)});
  }
}

void ParamMap::setTime(TimeValue t) {
  const auto kept = shared_from_this();
  // Every item gets the new time before any is mapped, so callbacks do not meet items at two
  // different times.
  for (const auto& item : items_) item->time_ = t;
  for (const auto& item : items_) {
    if (item->Desc().animatable || Policy().timeMapsEveryItem) item->map();
  }
  PaintBrackets();
  Announce(PM_TIME_CHANGED, Policy().timeChangedCode, t);
}

void ParamMap::setAnimState(bool animating) {
  desktop::DeviceContext dc(window_);
  for (const auto& item : items_) {
    if (!item->Desc().animatable) continue;
    dc.SetPen(BracketColor(animating, item->isKeyAtTime()));
    item->paintFrame(dc);
  }
}

void ParamMap::PaintBrackets() { setAnimState(manager_.getAnimState()); }

bool ParamMap::helpRequest(int controlId) {
  const auto kept = shared_from_this();
  const DialogMessage request{PM_HELP_REQUEST, static_cast<desktop::WParam>(controlId)};
  const int fromProc = TellProc(request, getTime());
  // Both are asked: the procedure has answered already, and the object's call stands left of the
  // ||, where it cannot be skipped.
  return TellObject(request, getTime(), this) != kIgnored || fromProc != kIgnored;
}

bool ParamMap::Dispatch(const DialogMessage& message) {
  if (message.code == desktop::msg::kPaint) PaintBrackets();
  ForwardMouse(message);

  const bool claimed =
      std::ranges::any_of(items_, [&](const auto& item) { return item->proc(message); });
  const bool settled = claimed && !IsSpinnerInMotion(message.code);
  // A braced list is evaluated from left to right, so the value procedure hears of a settled
  // change before the dialog procedure and the object get the message. These two hear it whether
  // or not an item took it.
  RedrawIfAsked({settled ? TellValueProc(Policy().remappedCode) : kIgnored,
                 TellProc(message, getTime()), TellObject(message, getTime(), this)});
  return claimed;
}

void ParamMap::ForwardMouse(const DialogMessage& message) const {
  using namespace desktop::msg;
  if (!Policy().forwardsMouse || type_ != MapType::Rollup) return;
  if (message.code != kMouseMove && message.code != kLeftDown && message.code != kLeftUp) return;
  // The cursor is set here only when the host's main interface owns the page. A map of type Rollup
  // must have an owner_, as it is used below without a test.
  if (message.code == kMouseMove && owner_ == GetCOREInterface()) {
    GetCOREInterface()->SetRollupCursor();
  }
  owner_->RollupMouseMessage(window_, message.code, message.wParam, message.lParam);
}

// Each calls a copy, since the callback may replace itself.
int ParamMap::TellProc(const DialogMessage& message, TimeValue t) {
  const UserDlgProc proc = userDlgProc_;
  if (!proc || window_ == desktop::kNoWindow) return kIgnored;
  return proc(t, this, window_, message.code, message.wParam, message.lParam);
}

int ParamMap::TellObject(const DialogMessage& message, TimeValue t, ParamMap* map) {
  const auto object = userDlg_;
  if (!object || window_ == desktop::kNoWindow) return kIgnored;
  return object->DlgProc(t, map, window_, message.code, message.wParam, message.lParam);
}

// Has no test for a window, unlike the two above, so the value procedure is also called for a map
// that is not shown.
int ParamMap::TellValueProc(unsigned code) {
  const UserValProc proc = userValProc_;
  return proc ? proc(*this, code) : kIgnored;
}

void ParamMap::Announce(unsigned code, unsigned valueCode, TimeValue t) {
  if (Policy().notifiesDialogs) {
    TellProc({code}, t);
    TellObject({code}, t, this);
  }
  TellValueProc(valueCode);
}

void ParamMap::RedrawIfAsked(std::initializer_list<int> answers) const {
  // Counts the answers, so several requests lead to one redraw.
  if (std::ranges::count(answers, kRedrawViews) > 0) GetCOREInterface()->RedrawViews(getTime());
}

}  // namespace norvik
