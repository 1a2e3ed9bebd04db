// The mouse capture and the cursor.
#pragma once

#include "desktop/picture.h"
#include "desktop/types.h"

namespace desktop {

// Sends every mouse message to one window, wherever the mouse is. The capture also ends when that
// window is hidden, disabled or destroyed, and when a modal dialog opens.
void SetCapture(WindowHandle window);
void ReleaseCapture();
WindowHandle GetCapture();

enum class Cursor { Arrow, Cross, Forbidden, Picture };

// The cursor keeps this shape until the mouse leaves the window that it is in.
void SetCursor(Cursor shape);
void SetCursor(const Picture& picture, Point hotSpot);
Cursor GetCursor();

// While it lives, the cursor is an arrow that carries a picture, held at `grip`.
class DragImage {
 public:
  DragImage(const Picture& picture, Point grip);
  DragImage(const DragImage&) = delete;
  DragImage& operator=(const DragImage&) = delete;
  ~DragImage();
};

}  // namespace desktop
