// The owner of a module's parameter maps. It passes on the host's time, Animate mode, undo and help
// key, and keeps the maps of one array in step. A module makes its manager at attach.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/sdk/interface.h"
#include "norvik/maps/main_window_hook.h"
#include "norvik/maps/map_policy.h"
#include "norvik/maps/param_map.h"

namespace norvik {

// Where a map that makes its own window puts it.
struct MapPlace {
  MapType type = MapType::Rollup;
  unsigned rollupFlags = kRollupOpen;
  // The render dialog or the material editor; the command panel when null.
  RollupHost* owner = nullptr;
  // The template's when empty.
  std::string title;
};

class NORVIK_API ParamMapManager final : private TimeChangeCallback, private NotificationCallback {
 public:
  explicit ParamMapManager(const MapPolicy& policy);
  ParamMapManager(const ParamMapManager&) = delete;
  ParamMapManager& operator=(const ParamMapManager&) = delete;
  ~ParamMapManager() override;

  ParamMap* CreateParamMap(std::span<const ParamItemDesc> items, IParamArray* array,
                           const desktop::DialogTemplate& dialog, const MapPlace& place = {});
  // On a window that exists. Of several maps on one window the newest hears a message first.
  ParamMap* CreateParamMap(std::span<const ParamItemDesc> items, IParamArray* array,
                           desktop::WindowHandle window);
  // Also removes a window that the map made. A map that is not alive is ignored.
  void DestroyParamMap(ParamMap* map);

  bool checkPMPointer(const ParamMap* map) const;
  // The oldest map on the window, or null.
  ParamMap* getParamMap(desktop::WindowHandle window) const;
  std::vector<ParamMap*> MapsOn(desktop::WindowHandle window) const;

  // Shows one parameter, or all, in the other maps of this map's array, or in every map of an
  // array.
  void notifyRemap(const ParamMap* changed, std::optional<Pid> pid = {});
  void notifyRemap(const IParamArray* array, std::optional<Pid> pid = {});

  void setTime(TimeValue t);
  TimeValue getTime() const { return time_; }
  void setAnimState(bool animating);
  bool getAnimState() const { return animating_; }
  // For a map's window or one of its controls. True when the map's user code answered.
  bool helpRequest(desktop::WindowHandle window);

  const MapPolicy& Policy() const { return policy_; }

 private:
  using Maps = std::vector<std::shared_ptr<ParamMap>>;

  void TimeChanged(TimeValue t) override { setTime(t); }
  void Notify(Notification what) override;
  desktop::LResult HookProc(const DialogMessage& message, const MainWindowHook::Next& next);

  ParamMap* Add(std::span<const ParamItemDesc> items, IParamArray* array,
                desktop::WindowHandle window, MapType type, RollupHost* owner);
  void Attach(ParamMap& map, desktop::WindowHandle window);
  void Detach(ParamMap& map);
  desktop::LResult ParamMapDlgProc(desktop::WindowHandle window, const DialogMessage& message);
  void Follow(const IParamArray* array, std::optional<Pid> pid, const ParamMap* except);

  const MapPolicy policy_;
  Interface& core_;
  // Oldest first. Loops run over a copy, since a callback may create or destroy any map.
  Maps maps_;
  // The procedure that each window had before its first map.
  std::map<desktop::WindowHandle, desktop::WindowProc> ownProcs_;
  TimeValue time_;
  bool animating_;
  MainWindowHook hook_;
};

// The manager of the module that this code is linked into; null while that is not attached.
NORVIK_API ParamMapManager* GetParamMapManager();

}  // namespace norvik
