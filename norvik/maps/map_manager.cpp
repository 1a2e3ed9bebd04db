/*
 * Owns the parameter maps and stands between them and their windows. Add stores a map, and Attach
 * replaces the window's procedure with one that offers messages to the maps on it, newest first,
 * before the window's own procedure. Detach undoes this, either when a map is destroyed or when
 * its window is. Changes of time, restored state and changed parameters are passed on to the maps,
 * while the main window's hook deals with help, render commands and the Animate button. Most of
 * these calls can run callbacks that change the list of maps, so the order of the steps matters.
 */
#include "norvik/maps/map_manager.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "desktop/dialog.h"
#include "host/sdk/control.h"

namespace norvik {

using desktop::kNoWindow;
using desktop::WindowHandle;

namespace {

// A program that links two modules' objects has two; the one attached last counts.
std::vector<ParamMapManager*> managers;

// The commands that render, the first also as an accelerator sends it.
constexpr desktop::WParam kRenderCommands[] = {kCommandRender, kCommandQuickRender,
                                               kCommandRenderLast, kCommandRenderScene,
                                               desktop::MakeWParam(kCommandRender, 1)};

// Puts a wrapper in place of each of the host's renderers, and each renderer back at the end.
class WrappedRenderers {
 public:
  WrappedRenderers(Interface& core, RendererWrap wrap) : core_(core) {
    for (Place& place : places_) {
      // The replaced renderer is kept even when wrap answers null; the slot is then left as it
      // was, and the destructor passes over it.
      place.wrapped = core.GetRenderer(place.slot);
      place.wrapper = wrap(place.wrapped.get());
      if (place.wrapper) core.AssignRenderer(place.slot, place.wrapper.get());
    }
  }
  WrappedRenderers(const WrappedRenderers&) = delete;
  WrappedRenderers& operator=(const WrappedRenderers&) = delete;
  // A slot that no longer holds the wrapper is left alone, so a renderer assigned during the
  // command stays.
  ~WrappedRenderers() {
    for (const Place& place : places_) {
      // The user's own renderer, even if a wrapper could not hold it, unless the scene has gone.
      if (place.wrapper && core_.GetRenderer(place.slot) == place.wrapper.get()) {
        core_.AssignRenderer(place.slot, place.wrapped.get());
      }
    }
  }

 private:
  struct Place {
    RendererSlot slot;
    Ref<Renderer> wrapped, wrapper;
  };

  Interface& core_;
  Place places_[2] = {{RendererSlot::Production}, {RendererSlot::Draft}};
};

// The window is made first, and the map then takes it over as it would any other.
desktop::LResult NoProc(WindowHandle, unsigned, desktop::WParam, desktop::LParam) { return 0; }

}  // namespace

ParamMapManager* GetParamMapManager() { return managers.empty() ? nullptr : managers.back(); }

// The host's interface must exist by now, since it is dereferenced here. The members are built in
// the order of their declaration: core_ comes before time_, which reads it, and hook_ comes last,
// so that it is also destroyed before the members that HookProc uses.
ParamMapManager::ParamMapManager(const MapPolicy& policy)
    : policy_(policy),
      core_(*GetCOREInterface()),
      time_(core_.GetTime()),
      animating_(Animating()),
      hook_(std::bind_front(&ParamMapManager::HookProc, this)) {
  core_.RegisterTimeChangeCallback(this);
  core_.RegisterNotification(this);
  managers.push_back(this);
}

// The registrations end first, so the host does not call a manager that is taking its maps apart.
// The maps go newest first, and the last one is looked up afresh each time because a callback may
// have destroyed others.
ParamMapManager::~ParamMapManager() {
  core_.UnRegisterNotification(this);
  core_.UnRegisterTimeChangeCallback(this);
  while (!maps_.empty()) DestroyParamMap(maps_.back().get());
  // Erasing by value lets managers go in any order. Until this line GetParamMapManager can still
  // answer this one.
  std::erase(managers, this);
}

ParamMap* ParamMapManager::CreateParamMap(std::span<const ParamItemDesc> items, IParamArray* array,
                                          const desktop::DialogTemplate& dialog,
                                          const MapPlace& place) {
  RollupHost* owner = place.owner ? place.owner : &core_;
  const std::string& title = place.title.empty() ? dialog.title : place.title;
  // Any other type makes no window here, and the map is then added without one.
  WindowHandle window = kNoWindow;
  if (place.type == MapType::Rollup) {
    window = owner->AddRollupPage(dialog, NoProc, title, 0, place.rollupFlags);
  } else if (place.type == MapType::Modeless) {
    window = desktop::CreateDialogParam(dialog, core_.GetMAXHWnd(), NoProc);
  }
  return Add(items, array, window, place.type, owner);
}

ParamMap* ParamMapManager::CreateParamMap(std::span<const ParamItemDesc> items, IParamArray* array,
                                          WindowHandle window) {
  return Add(items, array, window, MapType::ExistingWindow, &core_);
}

ParamMap* ParamMapManager::Add(std::span<const ParamItemDesc> items, IParamArray* array,
                               WindowHandle window, MapType type, RollupHost* owner) {
  // The reference is to the map and not to its place in the vector, so it stays good if maps_
  // grows while Attach runs.
  ParamMap& map = *maps_.emplace_back(std::make_shared<ParamMap>(*this, items, array));
  // Type and owner must be set before Attach, which reads the type.
  map.type_ = type;
  map.owner_ = owner;
  if (desktop::IsWindow(window)) Attach(map, window);
  return &map;
}

void ParamMapManager::Attach(ParamMap& map, WindowHandle window) {
  // Only the first map on a window replaces the procedure. A second replacement would record the
  // manager's own procedure as the window's, and ParamMapDlgProc would then call itself without
  // end.
  if (!ownProcs_.contains(window)) {
    ownProcs_[window] = desktop::SetWindowProc(window, [this](WindowHandle to, auto... message) {
      return ParamMapDlgProc(to, {message...});
    });
  }
  // Detach unregisters under the same condition, so the type must not change while the map has a
  // window.
  if (map.type_ != MapType::Rollup) core_.RegisterDlgWnd(window);
  map.Bind(window);
}

void ParamMapManager::Detach(ParamMap& map) {
  // Read before Unbind, since the handle is still needed to look for other maps on the window.
  const WindowHandle window = map.getHWnd();
  if (window == kNoWindow) return;
  if (map.type_ != MapType::Rollup) core_.UnRegisterDlgWnd(window);
  map.Unbind();
  // With two maps on a dialog, the first to leave stops here and the second gives the window its
  // own procedure back.
  if (getParamMap(window)) return;
  if (auto own = ownProcs_.extract(window)) desktop::SetWindowProc(window, std::move(own.mapped()));
}

// The pointer is only compared until it is found, so one to a map that is already gone does no
// harm. Erasing the entry first turns a second call from a callback into a no-op, and kept holds
// the map until the function returns.
void ParamMapManager::DestroyParamMap(ParamMap* map) {
  const auto found = std::ranges::find(maps_, map, &Maps::value_type::get);
  if (found == maps_.end()) return;
  const std::shared_ptr<ParamMap> kept = *found;
  maps_.erase(found);

  const WindowHandle window = map->getHWnd();
  Detach(*map);
  map->Retire();
  // The window may have died before its map, and then there is nothing to remove. A window that
  // existed before the map is left standing.
  if (!desktop::IsWindow(window)) return;
  if (map->type_ == MapType::Rollup) map->owner_->DeleteRollupPage(window);
  if (map->type_ == MapType::Modeless) desktop::DestroyWindow(window);
}

desktop::LResult ParamMapManager::ParamMapDlgProc(WindowHandle window,
                                                  const DialogMessage& message) {
  const auto found = ownProcs_.find(window);
  if (found == ownProcs_.end()) return 0;
  // A copy, because Detach removes the entry when the last map leaves, and the procedure must
  // still get the destroy message after that.
  const desktop::WindowProc ownProc = found->second;

  // The copied pointers also keep a map alive if it is destroyed during its own Dispatch.
  const Maps maps = maps_;
  for (const auto& map : std::views::reverse(maps)) {
    if (map->getHWnd() != window) continue;
    if (message.code == desktop::msg::kDestroy) {
      Detach(*map);
    } else if (map->Dispatch(message)) {
      // A handled message reaches neither the older maps nor the window's own procedure. The
      // destroy message goes to all of them.
      return 1;
    }
  }
  // A callback may have destroyed the window, and its procedure has heard its last message then.
  if (message.code != desktop::msg::kDestroy && !desktop::IsWindow(window)) return 0;
  return ownProc(window, message.code, message.wParam, message.lParam);
}

bool ParamMapManager::checkPMPointer(const ParamMap* map) const {
  return std::ranges::count(maps_, map, &Maps::value_type::get) > 0;
}

std::vector<ParamMap*> ParamMapManager::MapsOn(WindowHandle window) const {
  std::vector<ParamMap*> found;
  for (const auto& map : maps_) {
    // Without the test for kNoWindow, a search for no window would find the maps that have none.
    if (window != kNoWindow && map->getHWnd() == window) found.push_back(map.get());
  }
  return found;
}

ParamMap* ParamMapManager::getParamMap(WindowHandle window) const {
  const std::vector<ParamMap*> found = MapsOn(window);
  return found.empty() ? nullptr : found.front();
}

void ParamMapManager::notifyRemap(const ParamMap* changed, std::optional<Pid> pid) {
  Follow(changed->getIPBlock(), pid, changed);
}

void ParamMapManager::notifyRemap(const IParamArray* array, std::optional<Pid> pid) {
  Follow(array, pid, nullptr);
}

void ParamMapManager::Follow(const IParamArray* array, std::optional<Pid> pid,
                             const ParamMap* except) {
  // Maps without an array would otherwise count as sharing one.
  if (!array) return;
  for (const auto& map : Maps(maps_)) {
    if (map.get() != except && map->getIPBlock() == array) map->Follow(pid);
  }
}

void ParamMapManager::setTime(TimeValue t) {
  // Set before the loop, so that a callback asking getTime gets the new time.
  time_ = t;
  for (const auto& map : Maps(maps_)) map->setTime(t);
}

void ParamMapManager::setAnimState(bool animating) {
  if (std::exchange(animating_, animating) == animating) return;
  for (const auto& map : maps_) map->setAnimState(animating);
}

void ParamMapManager::Notify(Notification what) {
  // Restored state may have changed any parameter, so every map shows all of its items again.
  if (what != Notification::StateRestored) return;
  for (const auto& map : Maps(maps_)) map->map();
}

bool ParamMapManager::helpRequest(WindowHandle window) {
  // A window of a map asks with id 0, a control with its own id. For control 1003 the first search
  // finds nothing, and its parent's map is asked about 1003. Only the direct parent is tried.
  if (ParamMap* map = getParamMap(window)) return map->helpRequest(0);
  ParamMap* map = getParamMap(desktop::GetParent(window));
  return map && map->helpRequest(desktop::GetDlgCtrlID(window));
}

desktop::LResult ParamMapManager::HookProc(const DialogMessage& message,
                                           const MainWindowHook::Next& next) {
  if (message.code == desktop::msg::kHelp && policy_.notifiesDialogs &&
      helpRequest(desktop::PointerOf<const desktop::HelpInfo>(message.lParam)->window)) {
    return 0;
  }
  if (message.code == desktop::msg::kCommand && policy_.wrapRenderer &&
      std::ranges::find(kRenderCommands, message.wParam) != std::end(kRenderCommands)) {
    // The wrappers stay in place until next has returned, and are taken out as this scope ends.
    const WrappedRenderers wrapped(core_, policy_.wrapRenderer);
    return next();
  }
  // The host must handle the toggle first, or Animating would still report the old state.
  const desktop::LResult result = next();
  // Asking the host keeps the brackets right whatever state its button started in.
  if (message.code == desktop::msg::kCommand && message.Sender() == kCommandAnimateToggle) {
    setAnimState(Animating());
  }
  return result;
}

}  // namespace norvik
