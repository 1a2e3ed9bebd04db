/*
 * Registers the window classes of the spinner and the swatch; the button is a desktop tool button
 * and needs none.
 */
#include "host/core/controls/control_window.h"

namespace host {

void InitCustomControls() {
  desktop::RegisterClass(SpinnerClass());
  desktop::RegisterClass(SwatchClass());
}

}  // namespace host
