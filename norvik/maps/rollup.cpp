/*
 * Opens, rebinds and closes the maps of a layout, one for each part, while holding only weak
 * pointers to them. Other methods reach a map through Map(part), which gives null once the map or
 * its window has gone. Show makes the page with part 0, and AddMaps then puts the remaining parts
 * on the same window.
 */
#include "norvik/maps/rollup.h"

#include <ranges>
#include <utility>

namespace norvik {
namespace {

// A list shorter than the layout is filled up with null: given one array, parts 1 and 2 get none.
IParamArray* ArrayOf(const MapSet::Arrays& arrays, int part) {
  return part < std::ssize(arrays) ? arrays[part] : nullptr;
}

}  // namespace

void MapSet::Attach(desktop::WindowHandle window, const Arrays& arrays) {
  Close();
  AddMaps(window, arrays);
}

void MapSet::AddMaps(desktop::WindowHandle window, const Arrays& arrays) {
  ParamMapManager* manager = GetParamMapManager();
  if (!manager || !desktop::IsWindow(window)) return;
  // Goes on from the parts already there: at 0 after Attach, at 1 after Show has adopted the
  // page's own map.
  for (int part = std::ssize(maps_); part < layout_.NumParts(); ++part) {
    Adopt(manager->CreateParamMap(layout_.ItemsOf(part), ArrayOf(arrays, part), window));
  }
}

void MapSet::Adopt(ParamMap* map) { maps_.push_back(map->weak_from_this()); }

void MapSet::Rebind(const Arrays& arrays) {
  for (int part = 0; part < std::ssize(maps_); ++part) {
    if (ParamMap* map = Map(part)) map->setIPBlock(ArrayOf(arrays, part));
  }
}

void MapSet::Refresh() {
  for (int part = 0; part < std::ssize(maps_); ++part) {
    if (ParamMap* map = Map(part)) map->map();
  }
}

void MapSet::Enable(bool on) {
  for (int part = 0; part < std::ssize(maps_); ++part) {
    if (ParamMap* map = Map(part)) map->enable(on);
  }
}

void MapSet::Close() {
  // The list is emptied first, so a callback that runs during the destruction finds the set
  // closed. The maps go in reverse, part 0 last.
  const auto maps = std::exchange(maps_, {});
  for (const auto& weak : std::views::reverse(maps)) {
    if (const auto map = weak.lock()) map->Manager().DestroyParamMap(map.get());
  }
}

desktop::WindowHandle MapSet::Window() const {
  return Map() ? Map()->getHWnd() : desktop::kNoWindow;
}

ParamMap* MapSet::Map(int part) const {
  ParamMap* map = part < std::ssize(maps_) ? maps_[part].lock().get() : nullptr;
  return map && map->getHWnd() != desktop::kNoWindow ? map : nullptr;
}

bool Rollup::Show(const Arrays& arrays, const std::string& title) {
  if (IsOpen()) {
    Rebind(arrays);
    return false;
  }
  // Clears out entries whose maps or windows have gone; left in place, they would make AddMaps
  // start at too high a part.
  Close();
  ParamMapManager* manager = GetParamMapManager();
  if (!manager) return false;
  place_.title = title;
  Adopt(manager->CreateParamMap(Layout().ItemsOf(0), ArrayOf(arrays, 0), Layout().dialog, place_));
  AddMaps(Window(), arrays);
  return IsOpen();
}

}  // namespace norvik
