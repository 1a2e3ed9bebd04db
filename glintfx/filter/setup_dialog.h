// The filter's set-up dialog and its about box.
#pragma once

#include <memory>
#include <vector>

#include "desktop/dialog_template.h"
#include "desktop/types.h"
#include "glintfx/filter/filter_config.h"
#include "glintfx/namespace.h"
#include "host/sdk/controls.h"

namespace glintfx {

class NVKLensIMF;

// The set-up's controls without OK and Cancel. The render dialog's page shows them too.
std::vector<desktop::Row> SetupRows();
const desktop::DialogTemplate& SetupDialogTemplate();
const desktop::DialogTemplate& AboutDialogTemplate();

// What the set-up's controls do, in a window that shows SetupRows.
class SetupControls {
 public:
  // Fills the controls from the record. A stored view that has gone becomes the perspective view.
  void Open(desktop::WindowHandle window, FilterConfig& config);
  // The colour switch and the choice of view take effect at once.
  void Command(desktop::WindowHandle window, int id, int code, FilterConfig& config);
  // Reads every control into the filter's record, and gives the effects that need one their
  // helper; an effect whose helper cannot be made is switched off.
  void Apply(desktop::WindowHandle window, NVKLensIMF& filter);
  // Lets go of the spinners and the swatch, as the window goes.
  void Close();

 private:
  static void EnableColor(desktop::WindowHandle window);
  static void FillViews(desktop::WindowHandle window, FilterConfig& config);
  static void TakeView(desktop::WindowHandle window, FilterConfig& config);

  std::vector<std::shared_ptr<ISpinnerControl>> spinners_;
  std::shared_ptr<IColorSwatch> swatch_;
};

// True after OK, which also gives the automatic effects their helpers.
bool RunSetupDialog(NVKLensIMF& filter, desktop::WindowHandle parent);
void RunAboutBox(desktop::WindowHandle parent);

}  // namespace glintfx
