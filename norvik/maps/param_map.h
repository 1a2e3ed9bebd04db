// Keeps the controls of one window and the parameters of one array in step, in both directions,
// and tells the plug-in's own code what happened. The manager owns it (see map_manager.h); rollup.h
// has the owners that most dialogs want. All of it belongs to the user-interface thread.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "host/sdk/rollups.h"
#include "norvik/maps/map_item.h"

namespace norvik {

class ParamMapManager;
struct MapPolicy;

enum class MapType { Rollup = 1, Modeless = 3, ExistingWindow = 4 };

// An operation that takes a PID acts on every item that has it.
class NORVIK_API ParamMap : public std::enable_shared_from_this<ParamMap> {
 public:
  ParamMap(ParamMapManager& manager, std::span<const ParamItemDesc> items, IParamArray* array);

  // Shows another array, or none. One that has been deleted counts as none.
  void setIPBlock(IParamArray* array);
  IParamArray* getIPBlock() const { return arrayLifetime_.expired() ? nullptr : array_; }
  // kNoWindow when there was nowhere to show it, or the window has gone.
  desktop::WindowHandle getHWnd() const { return window_; }
  TimeValue getTime() const;
  ParamMapManager& Manager() const { return manager_; }
  const std::vector<std::unique_ptr<ParamMapItem>>& Items() const { return items_; }

  // From the parameters to the controls.
  void map() { Map({}); }
  void map(Pid pid) { Map(pid); }
  // From the controls to the parameters, and on to the other maps of the array.
  void remap() { Remap({}); }
  void remap(Pid pid) { Remap(pid); }

  void enable(bool on = true);
  void disable() { enable(false); }
  void enable(Pid pid, bool on);
  void enable(Pid pid) { enable(pid, true); }
  void disable(Pid pid) { enable(pid, false); }
  // Without this a bare number would be taken for the switch.
  void enable(int pid) { enable(Pid(pid)); }
  void setRedraw(bool on);
  void setRedraw(Pid pid, bool on);

  // The dialog procedure and the dialog object get msg::kInitDialog when they are set, and
  // msg::kDestroy when they are replaced or unset or the map loses its window.
  void setUserDlgProc(UserDlgProc proc);
  void unsetUserDlgProc();
  void setUserDlgClass(std::shared_ptr<ParamMapUserDlg> object);
  void unsetUserDlgClass();
  void setUserValProc(UserValProc proc) { userValProc_ = std::move(proc); }
  // Runs after every map and remap of the item.
  void setValItemProc(Pid pid, const ValItemProc& proc);
  void unsetValItemProc(Pid pid) { setValItemProc(pid, {}); }

  void setTime(TimeValue t);
  // Repaints the key brackets.
  void setAnimState(bool animating);
  bool helpRequest(int controlId);

 private:
  friend class ParamMapItem;
  friend class ParamMapManager;

  const MapPolicy& Policy() const;
  void SetArray(IParamArray* array);
  void Bind(desktop::WindowHandle window);
  // The window is going, or the map is leaving it.
  void Unbind();
  // Forgets the array and the callbacks; what is left of a running message finds nothing to do.
  void Retire();
  // True when an item took the message, which then goes to no other map.
  bool Dispatch(const DialogMessage& message);
  void ForwardMouse(const DialogMessage& message) const;
  void PaintBrackets();

  // Each acts on one parameter, or on all.
  void Map(std::optional<int> pid);
  void Remap(std::optional<int> pid);
  // Shows what another map has changed.
  void Follow(std::optional<int> pid);
  // Shows what an item has changed wherever else its parameter appears.
  void Spread(const ParamMapItem& source);

  // The callbacks. Each answers what its procedure did, or kIgnored without one.
  int TellProc(const DialogMessage& message, TimeValue t);
  int TellObject(const DialogMessage& message, TimeValue t, ParamMap* map);
  int TellValueProc(unsigned code);
  void Announce(unsigned code, unsigned valueCode, TimeValue t);
  void RedrawIfAsked(std::initializer_list<int> answers) const;

  template <class Action>
  void ForEachItem(std::optional<int> pid, Action action);

  ParamMapManager& manager_;
  std::vector<std::unique_ptr<ParamMapItem>> items_;
  IParamArray* array_ = nullptr;
  std::weak_ptr<void> arrayLifetime_;

  desktop::WindowHandle window_ = desktop::kNoWindow;
  MapType type_ = MapType::ExistingWindow;
  RollupHost* owner_ = nullptr;

  UserDlgProc userDlgProc_;
  UserValProc userValProc_;
  std::shared_ptr<ParamMapUserDlg> userDlg_;
};

}  // namespace norvik
