// The plain types that every part of the desktop layer speaks in.
#pragma once

#include <cstdint>
#include <functional>

namespace desktop {

// Names a window. Handles are never reused, so one that outlives its window is harmless: every
// operation on it does nothing.
enum class WindowHandle : std::uintptr_t {};
inline constexpr WindowHandle kNoWindow{};

// Message arguments are pointer-sized, since many carry a pointer.
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

using WindowProc = std::function<LResult(WindowHandle, unsigned message, WParam, LParam)>;

// 0x00BBGGRR.
using ColorRef = std::uint32_t;

constexpr ColorRef Rgb(int r, int g, int b) {
  return static_cast<ColorRef>((r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16);
}
constexpr int RedOf(ColorRef c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(ColorRef c) { return static_cast<int>(c >> 8 & 0xFF); }
constexpr int BlueOf(ColorRef c) { return static_cast<int>(c >> 16 & 0xFF); }

struct Point {
  int x = 0, y = 0;

  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0, height = 0;

  bool operator==(const Size&) const = default;
};

// The right and bottom edges lie outside.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool Contains(Point p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  bool operator==(const Rect&) const = default;
};

class DeviceContext;
struct DialogTemplate;

}  // namespace desktop
