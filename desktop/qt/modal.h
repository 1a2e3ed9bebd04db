// Runs Qt's dialogs modally. Private to the desktop layer.
#pragma once

#include <QDialog>

#include "desktop/mouse.h"

namespace desktop::qt {

inline int RunModal(QDialog& dialog) {
  // The window with the capture is blocked now and would swallow the dialog's clicks.
  ReleaseCapture();
  return dialog.exec();
}

}  // namespace desktop::qt
