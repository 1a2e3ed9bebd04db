/*
 * Turns world points into cursor positions and numbered messages for the running command mode.
 * Presses and releases share one counter, which the mode's answers advance or reset; moves only
 * read it.
 */
#include "tests/support/viewport_mouse.h"

#include <gtest/gtest.h>

namespace test {

using namespace host;

IPoint2 ViewportMouse::CursorAt(Point3 world) const {
  const Point2 screen = core_.GetActiveViewport().WorldToScreen(world);
  return {TruncToInt(screen.x), TruncToInt(screen.y)};
}

bool ViewportMouse::Send(MouseMessage message, int point, Point3 at) {
  CommandMode* mode = core_.GetCommandMode();
  if (!mode) {
    ADD_FAILURE() << "no command mode runs";
    return false;
  }
  int points = 0;
  return mode->MouseProc(points)->proc(core_.GetActiveViewport().GetHWnd(), message, point,
                                       CursorAt(at));
}

void ViewportMouse::Point(host::Point3 at) {
  inRun_ = Send(MouseMessage::Point, point_, at);
  // If the press and release are both accepted as points 0 and 1, the next press is point 2.
  point_ = inRun_ ? point_ + 1 : 0;
}

void ViewportMouse::Press(host::Point3 at) {
  down_ = true;
  Point(at);
}

void ViewportMouse::DragTo(host::Point3 at) {
  if (down_ && inRun_) {
    Send(MouseMessage::Move, point_, at);
  } else {
    Hover(at);
  }
}

void ViewportMouse::Release(host::Point3 at) {
  down_ = false;
  // A press that was refused leaves its release unsent.
  if (inRun_) Point(at);
}

void ViewportMouse::Abort() {
  Send(MouseMessage::Abort, point_, {});
  point_ = 0;
  inRun_ = false;
}

}  // namespace test
