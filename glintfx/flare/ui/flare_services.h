// What the flare dialogs ask of the preview window and of the settings files, which are built
// beside them. The module installs the real ones at attach; until then, and after detach, every
// call does nothing and loads nothing.
//
// The other way round: whoever opens or closes the preview calls
// EditorOf(flare).SettingChanged(flare, kPreviewId), and the dialogs show the switch again.
#pragma once

#include <memory>

#include "desktop/types.h"
#include "glintfx/namespace.h"
#include "host/sdk/time.h"

namespace glintfx {

class LensFlareObject;

class FlareServices {
 public:
  virtual ~FlareServices() = default;

  // Settings files, through the file dialogs, owned by parent. Load answers true when it changed
  // the flare, save when it wrote a file.
  virtual bool LoadFlareFile(LensFlareObject&, desktop::WindowHandle /*parent*/, TimeValue) {
    return false;
  }
  virtual bool SaveFlareFile(LensFlareObject&, desktop::WindowHandle /*parent*/, TimeValue) {
    return false;
  }

  // The preview window. Its object is the flare being edited, or null.
  virtual bool IsPreviewOpen() const { return false; }
  virtual void ShowPreview(LensFlareObject&, bool /*open*/) {}
  virtual void SetPreviewObject(LensFlareObject*) {}
  virtual void SetPreviewTime(TimeValue) {}
  virtual void RedrawPreview() {}
  // Counted through all sets; -1 marks none.
  virtual void MarkPreviewReflection(int /*globalIndex*/) {}
};

// Null puts back the services that do nothing.
void SetFlareServices(std::shared_ptr<FlareServices> services);
FlareServices& Services();

}  // namespace glintfx
