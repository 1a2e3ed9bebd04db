// The command-panel pages of the four flare classes, which they share: the maps are made once and
// then pointed at whichever flare is being edited. The Properties window and its menu entry belong
// here too.
#pragma once

#include <memory>
#include <vector>

#include "glintfx/base/object_editor.h"
#include "glintfx/flare/ui/flare_dialogs.h"
#include "glintfx/flare/ui/properties_window.h"
#include "norvik/maps/rollup.h"

namespace glintfx {

class FlareEditor final : public ObjectEditor {
 public:
  FlareEditor();
  ~FlareEditor() override;

  void BeginEdit(Object& object, Interface& core) override;
  void EndEdit(Object& object, Interface& core, bool removeUI) override;
  void SettingChanged(Object& object, int id) override;
  void RefreshControls(Object& object) override;
  bool IsPreviewOpen() const override;
  void ShowPreview(Object& object, bool open) override;

  // Opens the Properties window on a flare, or raises it.
  void OpenProperties(LensFlareObject* flare, desktop::WindowHandle parent);

  LensFlareObject* Edited() const { return edited_.get(); }
  PropertiesWindow& Properties() { return properties_; }

 private:
  // Makes the open pages match the flare's rollup mask and class.
  void UpdateRollups(LensFlareObject& flare);
  void Rebind(LensFlareObject& flare);
  void CloseAll();
  static norvik::MapSet::Arrays ArraysOf(LensFlareObject& flare, FlareBlock block);

  Interface* core_ = nullptr;
  Weak<LensFlareObject> edited_;
  norvik::Rollup main_;
  norvik::Rollup channels_;
  std::vector<norvik::Rollup> pages_;
  std::shared_ptr<FlareMainDlgProc> mainDialog_;
  std::shared_ptr<ShowUseDlgProc> attenuationDialog_, radiusDialog_;
  std::unique_ptr<PropertiesMenu> menu_;
  PropertiesWindow properties_;
};

// Registers the editor for the four classes; the module calls it at attach.
void RegisterFlareEditor();

}  // namespace glintfx
