// Brings surfaces to the screen. Private to the desktop layer.
//
// msg::kPaint is never sent from inside Qt's paint event, which only copies the surface: a
// procedure is then free to move or destroy windows, and a worker's drawing does not ask for itself
// again.
#pragma once

#include <QSocketNotifier>
#include <QTimer>

#include "desktop/qt/peer.h"

namespace desktop::qt {

// One exists while there is a display.
class Repainter {
 public:
  Repainter();
  ~Repainter();

  // Sends msg::kPaint where it is due and has Qt show the surfaces that were written.
  static void Flush();
  static void FlushSoon();

  // The answer to Qt's paint event.
  static void Show(const Peer& peer);

 private:
  QTimer timer_;
  QSocketNotifier wake_;
};

}  // namespace desktop::qt
