// The floating Properties window, where every setting of a flare can be edited on twelve tabbed
// pages, and the viewport menu entry that opens it. There is one window, which shows the flare
// being edited, or nothing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "glintfx/flare/ui/flare_dialogs.h"
#include "glintfx/flare/ui/reflection_tree.h"
#include "glintfx/flare/ui/star_list.h"
#include "glintfx/flare/ui/tab_pages.h"
#include "host/sdk/viewport.h"
#include "norvik/maps/rollup.h"

namespace glintfx {

class PropertiesWindow {
 public:
  PropertiesWindow();
  PropertiesWindow(const PropertiesWindow&) = delete;
  PropertiesWindow& operator=(const PropertiesWindow&) = delete;
  ~PropertiesWindow();

  // Makes the window when it is not open, and raises it.
  void Open(desktop::WindowHandle parent);
  // Null disables every control. Another flare is shown from its first star and reflection on.
  void SetObject(LensFlareObject* flare);
  LensFlareObject* Object() const { return flare_.get(); }
  // Shows the flare's values again, its lists of stars and reflections too.
  void Refresh();
  void Close();

  bool IsOpen() const { return window_ != desktop::kNoWindow; }
  desktop::WindowHandle Window() const { return window_; }
  desktop::WindowHandle Page(int index) const { return tabs_.PageWindow(index); }
  // Null while the window is closed.
  norvik::ParamMap* Map(int page, int part) const;

 private:
  desktop::LResult Proc(desktop::WindowHandle window, unsigned message, desktop::WParam wParam,
                        desktop::LParam lParam);
  void Init(desktop::WindowHandle window);
  void CreateMaps();
  void Bind();
  void Enable(bool on);
  void LoadFile();
  void SaveFile();

  Weak<LensFlareObject> flare_;
  desktop::WindowHandle window_ = desktop::kNoWindow;
  TabPageHelper tabs_;
  norvik::MapSet windowMaps_;
  std::vector<norvik::MapSet> pageMaps_;
  std::shared_ptr<ShowUseDlgProc> showUse_;
  std::shared_ptr<StarListDlgProc> stars_;
  std::shared_ptr<ReflectionGroupDlgProc> reflections_;
};

// "Properties..." in the viewport's menu.
class PropertiesMenu final : public RightClickMenu {
 public:
  using Opener = std::function<void(LensFlareObject*, desktop::WindowHandle parent)>;

  PropertiesMenu(LensFlareObject* flare, Opener open) : flare_(flare), open_(std::move(open)) {}

  void SetObject(LensFlareObject* flare) { flare_ = flare; }
  desktop::WindowHandle Parent() const { return parent_; }
  void SetParent(desktop::WindowHandle parent) { parent_ = parent; }

  void Init(RightClickMenuManager& manager, desktop::WindowHandle parent) override;
  void Selected(int id) override;

 private:
  Weak<LensFlareObject> flare_;
  Opener open_;
  desktop::WindowHandle parent_ = desktop::kNoWindow;
};

}  // namespace glintfx
