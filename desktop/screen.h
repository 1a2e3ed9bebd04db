// Windows on the screen: their classes, place, state, text, repainting and timers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "desktop/window.h"

namespace desktop {

// A kind of window that draws itself at msg::kPaint (see drawing.h) and hears the mouse. A dialog
// template asks for one by its name, with rows::Custom.
struct WindowClass {
  std::string name;
  LResult (*proc)(WindowHandle, unsigned message, WParam, LParam) = DefWindowProc;
  Size size{80, 20};                   // The least that a layout gives it.
  bool stretches = false;              // Whether it takes the spare width of its row.
  bool doubleClicks = false;           // Otherwise a second click is one more button-down message.
  std::optional<ColorRef> background;  // The menu colour when not given.
};

// Neither needs a display. A name that is registered again stands for the newer class.
void RegisterClass(WindowClass windowClass);
void UnregisterClass(std::string_view name);

// A top-level window of a registered class, hidden until ShowWindow.
struct TopLevelOptions {
  std::string title;
  WindowHandle owner = kNoWindow;
  Size size{200, 180};
  std::optional<Point> position;  // The desktop chooses when not given.
  bool topmost = false;
};
WindowHandle CreateWindow(std::string_view className, const TopLevelOptions& options);

// The style bits that the template's row gave the control.
unsigned GetWindowStyle(WindowHandle window);

// Showing a top-level window also raises it.
void ShowWindow(WindowHandle window, bool show = true);
// False also while a window around it is hidden or rolled up.
bool IsWindowVisible(WindowHandle window);
void EnableWindow(WindowHandle window, bool enable = true);
bool IsWindowEnabled(WindowHandle window);

// The caption of a label, button or group, the contents of an edit box, or a window's title.
void SetWindowText(WindowHandle window, std::string_view text);
std::string GetWindowText(WindowHandle window);
// An empty text takes the tooltip away.
void SetToolTip(WindowHandle window, std::string_view text);

// (0, 0, width, height). Any thread may ask.
Rect GetClientRect(WindowHandle window);
// The client area on the screen.
Rect GetWindowRect(WindowHandle window);
// Gives a top-level window a rectangle that GetWindowRect once answered. A dialog keeps its size.
void MoveWindow(WindowHandle window, const Rect& rect);
// Centres a top-level window on another window; nothing for a child, such as a rollup page.
void CenterWindow(WindowHandle window, WindowHandle on);
// Makes a control at least this large.
void SetMinimumSize(WindowHandle window, Size size);
// Whether a top-level window at this rectangle could be seen and reached.
bool IsOnScreen(const Rect& rect);

Point ClientToScreen(WindowHandle window, Point point);
Point ScreenToClient(WindowHandle window, Point point);
// The innermost visible window of this process at a point of the screen.
WindowHandle WindowFromPoint(Point point);

// Has the window erased and sent msg::kPaint, soon and once for any number of calls. That also
// happens when it is first shown and when its size, or a dialog's layout, changes.
void InvalidateRect(WindowHandle window);
// Does so now, if it is due.
void UpdateWindow(WindowHandle window);

// Sends msg::kTimer again and again, until the timer is killed or the window destroyed.
void SetTimer(WindowHandle window, int id, int milliseconds);
void KillTimer(WindowHandle window, int id);

}  // namespace desktop
