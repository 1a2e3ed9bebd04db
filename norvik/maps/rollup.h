// Owners of parameter maps, for dialogs that are made once and then pointed at whatever is edited:
//
//   Rollup glow_{kGlow, kRollupClosed};
//   if (glow_.Show({block, &helper})) glow_->setUserDlgClass(std::make_shared<GlowDialog>());
//   ...
//   glow_.Close();
#pragma once

#include <memory>
#include <vector>

#include "norvik/maps/map_layout.h"
#include "norvik/maps/map_manager.h"

namespace norvik {

// The maps of one layout, one for each of its parts. They go with it, or before it with their
// window or their manager.
class NORVIK_API MapSet {
 public:
  // One for each part; any may be null.
  using Arrays = std::vector<IParamArray*>;

  explicit MapSet(MapLayout layout) : layout_(std::move(layout)) {}
  MapSet(MapSet&&) = default;
  ~MapSet() { Close(); }

  const MapLayout& Layout() const { return layout_; }

  // Puts the maps on a window that was made from Layout().dialog, in place of any that it has.
  void Attach(desktop::WindowHandle window, const Arrays& arrays);
  // These three do nothing while it is closed.
  void Rebind(const Arrays& arrays);
  // Shows the parameters again.
  void Refresh();
  void Enable(bool on);
  void Close();

  bool IsOpen() const { return Window() != desktop::kNoWindow; }
  desktop::WindowHandle Window() const;
  // Null while it is closed.
  ParamMap* Map(int part = 0) const;
  ParamMap* operator->() const { return Map(); }

 protected:
  void Adopt(ParamMap* map);
  // Makes the maps of the parts that have none yet.
  void AddMaps(desktop::WindowHandle window, const Arrays& arrays);

 private:
  MapLayout layout_;
  std::vector<std::weak_ptr<ParamMap>> maps_;
};

// A MapSet with a rollup page of its own.
class NORVIK_API Rollup : public MapSet {
 public:
  explicit Rollup(MapLayout layout, unsigned flags = kRollupOpen, RollupHost* owner = nullptr)
      : MapSet(std::move(layout)), place_{.rollupFlags = flags, .owner = owner} {}

  // Opens the page, under the layout's title unless another is given, or rebinds the one that is
  // open. True when it has just been opened, which is the time to set its callbacks. Where there is
  // no panel it stays closed.
  bool Show(const Arrays& arrays, const std::string& title = {});

 private:
  MapPlace place_;
};

}  // namespace norvik
