// Drives the core's current command mode as the viewport does: a press is a point, a move with the
// button down is a move towards the next point, and the release is that next point. A run of
// points ends when the mode's procedure answers false; the next press starts again at point 0.
#pragma once

#include "host/core/core.h"

namespace test {

class ViewportMouse {
 public:
  explicit ViewportMouse(host::Core& core) : core_(core) {}

  host::IPoint2 CursorAt(host::Point3 world) const;

  void Hover(host::Point3 at) { Send(host::MouseMessage::FreeMove, 0, at); }
  void Press(host::Point3 at);
  void DragTo(host::Point3 at);
  void Release(host::Point3 at);
  void Click(host::Point3 at) {
    Hover(at);
    Press(at);
    Release(at);
  }
  void Drag(host::Point3 from, host::Point3 to) {
    Hover(from);
    Press(from);
    DragTo(to);
    Release(to);
  }
  // What Escape or the right button does.
  void Abort();

 private:
  bool Send(host::MouseMessage message, int point, host::Point3 at);
  void Point(host::Point3 at);

  host::Core& core_;
  int point_ = 0;
  bool down_ = false;
  bool inRun_ = false;  // Whether the points since the last press continue a run.
};

}  // namespace test
