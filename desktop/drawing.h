// Drawing into a window or into a picture of one's own.
//
// A window keeps what was drawn into it until it is erased (see InvalidateRect), so one may draw at
// any time and not only at msg::kPaint. Any thread may draw, each with a context of its own; text
// alone belongs to the user-interface thread. A context may outlive its window.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "desktop/picture.h"
#include "desktop/types.h"

namespace desktop {

namespace core {
class Surface;
}

// The theme's colours.
namespace colors {
inline constexpr ColorRef kBlack = Rgb(0, 0, 0);
inline constexpr ColorRef kWhite = Rgb(255, 255, 255);
inline constexpr ColorRef kGray = Rgb(128, 128, 128);
inline constexpr ColorRef kMenu = Rgb(239, 239, 239);  // The background of every dialog.
inline constexpr ColorRef kButtonFace = Rgb(226, 226, 226);
inline constexpr ColorRef kButtonText = Rgb(28, 28, 30);
inline constexpr ColorRef kGrayText = Rgb(160, 160, 160);
inline constexpr ColorRef kButtonHighlight = kWhite;
inline constexpr ColorRef kLight = Rgb(232, 232, 232);
inline constexpr ColorRef kButtonShadow = Rgb(171, 171, 171);
inline constexpr ColorRef kDarkShadow = Rgb(105, 105, 105);
inline constexpr ColorRef kHighlight = Rgb(48, 140, 198);  // Selections and drop targets.
}  // namespace colors

class DeviceContext {
 public:
  // Draws into a dialog (under its controls), a canvas or a window of a registered class. For any
  // other window, and one that is gone, it draws nothing.
  explicit DeviceContext(WindowHandle window);
  // Draws into a picture of its own; see Snapshot.
  explicit DeviceContext(Size size, ColorRef background = colors::kMenu);

  Rect Bounds() const;
  // A copy of all that has been drawn.
  Picture Snapshot() const;

  // The pen is one pixel wide and starts black; the brush starts white. Either may be none.
  void SetPen(std::optional<ColorRef> color) { pen_ = color; }
  void SetBrush(std::optional<ColorRef> color) { brush_ = color; }

  void SetPixelV(int x, int y, ColorRef color) { SetPixels(x, y, {&color, 1}); }
  // A run of pixels from (x, y) to the right, for the price of one.
  void SetPixels(int x, int y, std::span<const ColorRef> run);
  // Black outside.
  ColorRef GetPixel(int x, int y) const;

  // Back to the window's background.
  void Erase();
  void FillRect(const Rect& rect, ColorRef color);
  // Outlined with the pen and filled with the brush.
  void Rectangle(const Rect& rect);
  void Ellipse(const Rect& rect);
  // A line leaves out its last pixel.
  void MoveTo(int x, int y) { position_ = {x, y}; }
  void LineTo(int x, int y);
  // The outermost pixels of a rectangle: light and shadow, for a raised or sunken edge.
  void DrawEdge(const Rect& rect, ColorRef topLeft, ColorRef bottomRight);

  void DrawPicture(const Picture& picture, int x, int y);
  // Pixels as blue, green, red and perhaps an unused byte, in rows that start at the bottom.
  struct Dib {
    std::span<const std::uint8_t> bytes;
    Size size;
    int stride;
    int bytesPerPixel;
  };
  void DrawDib(const Dib& dib, int x, int y);

  // Text has a transparent background and is in the dialogs' font; it starts black.
  void SetTextColor(ColorRef color) { textColor_ = color; }
  void SetFontSize(int points) { fontPoints_ = points; }
  // (x, y) is the text's top left corner.
  void TextOut(int x, int y, std::string_view text);
  void DrawCenteredText(const Rect& rect, std::string_view text);

 private:
  void DrawText(const Rect& rect, bool centered, std::string_view text);

  std::shared_ptr<core::Surface> surface_;
  std::optional<ColorRef> pen_ = colors::kBlack;
  std::optional<ColorRef> brush_ = colors::kWhite;
  Point position_;
  ColorRef textColor_ = colors::kBlack;
  int fontPoints_ = 0;
};

}  // namespace desktop
