// The messages that the desktop sends to window procedures, and how their arguments are packed.
#pragma once

#include "desktop/types.h"

namespace desktop {

namespace msg {

inline constexpr unsigned kCreate = 0x01;   // A window of a registered class has been made.
inline constexpr unsigned kDestroy = 0x02;  // Sent once, while the window's children still exist.
inline constexpr unsigned kSize = 0x05;     // lParam: width in the low word, height in the high.
inline constexpr unsigned kEnable = 0x0A;   // wParam: whether the window is now enabled.
inline constexpr unsigned kPaint = 0x0F;    // The window has been erased; draw it again.
inline constexpr unsigned kClose = 0x10;    // The user asks to close a top-level window.
inline constexpr unsigned kNotify = 0x4E;   // wParam: control id; lParam: const Notification*.

// The help key; lParam: const HelpInfo*. It goes from the window with the focus to its parents and
// owners until one answers non-zero.
inline constexpr unsigned kHelp = 0x53;

inline constexpr unsigned kInitDialog = 0x110;  // lParam: the dialog's creation parameter.
inline constexpr unsigned kCommand = 0x111;  // wParam: id (low word) and code; lParam: the control.
inline constexpr unsigned kTimer = 0x113;    // wParam: the timer's id.

// Mouse messages. wParam: the `keys` bits; lParam: the client position, see PointOf.
inline constexpr unsigned kMouseMove = 0x200;
inline constexpr unsigned kLeftDown = 0x201;
inline constexpr unsigned kLeftUp = 0x202;
inline constexpr unsigned kLeftDoubleClick = 0x203;
inline constexpr unsigned kRightDown = 0x204;
inline constexpr unsigned kRightUp = 0x205;
inline constexpr unsigned kRightDoubleClick = 0x206;
inline constexpr unsigned kMiddleDown = 0x207;
inline constexpr unsigned kMiddleUp = 0x208;

// To an edit box itself: its text was changed and then confirmed, by Enter or by leaving it.
inline constexpr unsigned kEditEntered = 0x300;
// To a tool button itself: the mouse pulls away with the left button down. Non-zero takes the drag.
inline constexpr unsigned kBeginDrag = 0x301;
// To a file dialog's hook; lParam: const std::string*, the full path that the name field now means.
inline constexpr unsigned kFileNameChanged = 0x302;

// The first number that is free for the host's and the plug-ins' own messages.
inline constexpr unsigned kUser = 0x400;

}  // namespace msg

// What is held down during a mouse message.
namespace keys {
inline constexpr WParam kLeftButton = 0x01;
inline constexpr WParam kRightButton = 0x02;
inline constexpr WParam kShift = 0x04;
inline constexpr WParam kControl = 0x08;
inline constexpr WParam kMiddleButton = 0x10;
inline constexpr WParam kAlt = 0x20;
}  // namespace keys

// The codes of msg::kCommand from the standard controls.
inline constexpr int kClicked = 0;
inline constexpr int kSelectionChanged = 1;

// The ids of a dialog's two standard buttons. Escape and the close box send kIdCancel.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

struct HelpInfo {
  WindowHandle window;  // The control, or else the dialog, that help is wanted for.
};

constexpr int LowWord(WParam value) { return static_cast<int>(value & 0xFFFF); }
constexpr int HighWord(WParam value) { return static_cast<int>(value >> 16 & 0xFFFF); }
constexpr WParam MakeWParam(int low, int high) {
  return static_cast<WParam>(low & 0xFFFF) | static_cast<WParam>(high & 0xFFFF) << 16;
}
constexpr LParam MakeLParam(int low, int high) {
  return static_cast<LParam>(MakeWParam(low, high));
}

// The position in a mouse message, which is negative left of or above a window with the capture.
constexpr Point PointOf(LParam packed) {
  return {static_cast<std::int16_t>(LowWord(packed)), static_cast<std::int16_t>(HighWord(packed))};
}

// Pointers and handles as message arguments, and back.
template <class T>
LParam ToParam(T* pointer) {
  return reinterpret_cast<LParam>(pointer);
}
constexpr LParam ToParam(WindowHandle window) { return static_cast<LParam>(window); }

template <class T>
T* PointerOf(LParam argument) {
  return reinterpret_cast<T*>(argument);
}
constexpr WindowHandle WindowOf(LParam argument) { return static_cast<WindowHandle>(argument); }

}  // namespace desktop
