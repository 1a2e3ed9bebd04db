// A small picture with transparency, drawn in code: the face of a button, a tree's icon, a cursor.
// It is a plain value and needs no display.
//
// Shapes are anti-aliased. Pixel (i, j) is the square from (i, j) to (i + 1, j + 1), so a crisp
// line one pixel wide runs along halves.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "desktop/types.h"

namespace desktop {

// A colour and its opacity, each from 0 to 1; what lies outside is clamped.
struct Ink {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Ink(float red, float green, float blue, float alpha = 1)
      : r(red), g(green), b(blue), a(alpha) {}
  constexpr Ink(ColorRef color, float alpha = 1)
      : Ink(RedOf(color) / 255.f, GreenOf(color) / 255.f, BlueOf(color) / 255.f, alpha) {}
};

struct PointF {
  float x = 0, y = 0;
};

class Picture {
 public:
  Picture() = default;
  // Wholly transparent.
  Picture(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }

  // Each of these paints over what is there, and they chain.
  Picture& Fill(Ink ink);
  Picture& FillRect(PointF topLeft, PointF bottomRight, Ink ink, float cornerRadius = 0);
  Picture& StrokeRect(PointF topLeft, PointF bottomRight, Ink ink, float width = 1,
                      float cornerRadius = 0);
  Picture& FillCircle(PointF center, float radius, Ink ink);
  Picture& StrokeCircle(PointF center, float radius, Ink ink, float width = 1);
  Picture& FillPolygon(const std::vector<PointF>& corners, Ink ink);
  Picture& Polyline(const std::vector<PointF>& points, Ink ink, float width = 1);
  Picture& Line(PointF from, PointF to, Ink ink, float width = 1) {
    return Polyline({from, to}, ink, width);
  }
  // Asks for the ink at the centre of every pixel.
  Picture& Shade(const std::function<Ink(float x, float y)>& inkAt);
  Picture& Draw(const Picture& other, Point at = {});

  // A pale grey copy, for a disabled button.
  Picture Greyed() const;

  // 0xAARRGGBB with the colour multiplied by alpha, row by row from the top.
  std::span<const std::uint32_t> Pixels() const { return pixels_; }
  std::span<std::uint32_t> Pixels() { return pixels_; }
  // A pixel without its alpha; black outside.
  ColorRef ColorAt(int x, int y) const;

  bool operator==(const Picture&) const = default;

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// The pictures that a control chooses from by index.
using ImageList = std::vector<Picture>;

}  // namespace desktop
