// The editor of a class whose rollups are fixed pages, each a parameter map made once and then
// pointed at whichever object of the class is being edited.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "glintfx/base/object_editor.h"
#include "norvik/maps/rollup.h"

namespace glintfx {

struct EditorPage {
  norvik::MapLayout layout;
  unsigned flags = kRollupOpen;
  // The arrays of the layout's parts, of the object that is being edited.
  std::function<norvik::MapSet::Arrays(Object&)> arrays;
  // Sets the callbacks of a page that has just been opened, and points them at the object when it
  // is edited again.
  std::function<void(norvik::ParamMap&, Object&, bool opened)> bind = {};
  // The page is shown only for objects for which this holds, when it is given.
  std::function<bool(const Object&)> shows = {};
  // Titled with the object's class name rather than the layout's title.
  bool titledByClass = false;
};

// The arrays of a page over the one block that kBlock gives of a T.
template <class T, auto kBlock>
norvik::MapSet::Arrays BlockOf(Object& object) {
  return {(static_cast<T&>(object).*kBlock)()};
}

class PageEditor : public ObjectEditor {
 public:
  explicit PageEditor(std::vector<EditorPage> pages);
  ~PageEditor() override;

  void BeginEdit(Object& object, Interface& core) override;
  void EndEdit(Object& object, Interface& core, bool removeUI) override;
  void RefreshControls(Object& object) override;
  void SettingChanged(Object& object, int) override { RefreshControls(object); }

 private:
  std::vector<EditorPage> pages_;
  std::vector<norvik::Rollup> rollups_;
  Object* edited_ = nullptr;
};

}  // namespace glintfx
