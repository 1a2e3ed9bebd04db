// What worker threads draw with (pixels, lines, rectangles) writes the pixels itself and so never
// enters Qt; curves and text go through a painter.
#include "desktop/drawing.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "desktop/application.h"
#include "desktop/core/surface.h"
#include "desktop/qt/convert.h"
#include "desktop/qt/peer.h"

namespace desktop {
namespace {

// Sets every pixel of `area` that lies in the picture to colorAt(x, y).
template <class ColorAt>
void Cover(Picture& picture, const Rect& area, ColorAt colorAt) {
  // Clipping happens here once for all callers. colorAt still gets unclipped coordinates, so a run
  // that starts at x = -3 is first read at its element 3.
  const int right = std::min(area.right, picture.Width());
  const int bottom = std::min(area.bottom, picture.Height());
  for (int y = std::max(area.top, 0); y < bottom; ++y) {
    const auto row = picture.Pixels().subspan(static_cast<std::size_t>(y) * picture.Width());
    for (int x = std::max(area.left, 0); x < right; ++x) row[x] = core::ToPixel(colorAt(x, y));
  }
}

// Runs `shape` inside Surface::Write with a painter on the picture's image. An empty picture is
// skipped, as a painter cannot begin on an empty image. The painter is declared after the image
// and so ends before it goes.
template <class Shape>
void Paint(core::Surface& surface, Shape shape) {
  surface.Write([&](Picture& picture) {
    if (picture.Empty()) return;
    QImage image = qt::View(picture);
    QPainter painter(&image);
    shape(painter);
  });
}

// Never returns null: a window without a peer or surface gets an empty surface of its own, on
// which drawing has no effect. The shared pointer keeps a real surface alive as long as the
// context.
std::shared_ptr<core::Surface> SurfaceOf(WindowHandle window) {
  const auto peer = qt::PeerOf(window);
  if (peer && peer->surface) return peer->surface;
  return std::make_shared<core::Surface>(Size{}, colors::kMenu);
}

}  // namespace

DeviceContext::DeviceContext(WindowHandle window) : surface_(SurfaceOf(window)) {}

DeviceContext::DeviceContext(Size size, ColorRef background)
    : surface_(std::make_shared<core::Surface>(size, background)) {}

Rect DeviceContext::Bounds() const {
  return surface_->Read([](const Picture& all) { return Rect{0, 0, all.Width(), all.Height()}; });
}

// The lambda returns by value, so the copy is complete before Read ends and later drawing does not
// change it.
Picture DeviceContext::Snapshot() const {
  return surface_->Read([](const Picture& picture) { return picture; });
}

void DeviceContext::SetPixels(int x, int y, std::span<const ColorRef> run) {
  surface_->Write([&](Picture& picture) {
    // Leaving early also keeps y + 1 from overflowing for a coordinate at the upper limit of int.
    if (x >= picture.Width() || y >= picture.Height()) return;
    Cover(picture, {x, y, x + static_cast<int>(run.size()), y + 1},
          [&](int column, int) { return run[column - x]; });
  });
}

ColorRef DeviceContext::GetPixel(int x, int y) const {
  return surface_->Read([=](const Picture& picture) { return picture.ColorAt(x, y); });
}

void DeviceContext::Erase() { surface_->Erase(); }

void DeviceContext::FillRect(const Rect& rect, ColorRef color) {
  surface_->Write([&](Picture& picture) { Cover(picture, rect, [=](int, int) { return color; }); });
}

// The edge is drawn over the filling, so the order matters. Without a pen, the brush's color
// reaches the outermost pixels too.
void DeviceContext::Rectangle(const Rect& rect) {
  if (brush_) FillRect(rect, *brush_);
  if (pen_) DrawEdge(rect, *pen_, *pen_);
}

void DeviceContext::Ellipse(const Rect& rect) {
  Paint(*surface_, [&](QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen_ ? QPen(qt::ToColor(*pen_)) : QPen(Qt::NoPen));
    painter.setBrush(brush_ ? QBrush(qt::ToColor(*brush_)) : QBrush());
    // Half a pixel inwards puts the middle of the one pixel wide pen on pixel centers: a width of
    // 10 from 0 is outlined from 0.5 to 9.5 and stays within the rectangle.
    painter.drawEllipse(QRectF(qt::ToQt(rect)).adjusted(0.5, 0.5, -0.5, -0.5));
  });
}

void DeviceContext::LineTo(int x, int y) {
  // The position moves even if there is no pen to draw with.
  const Point from = std::exchange(position_, {x, y});
  if (!pen_) return;
  const double dx = static_cast<double>(x) - from.x, dy = static_cast<double>(y) - from.y;
  const double steps = std::max(std::abs(dx), std::abs(dy));
  // The end point is left out, so that joined lines do not draw it twice. From (0, 0) to (4, 2)
  // there are 4 steps, which set (0, 0), (1, 1), (2, 1) and (3, 2). A line of no length never
  // enters the loop, which also avoids dividing by zero.
  for (double step = 0; step < steps; ++step) {
    SetPixelV(static_cast<int>(std::lround(from.x + dx * step / steps)),
              static_cast<int>(std::lround(from.y + dy * step / steps)), *pen_);
  }
}

void DeviceContext::DrawEdge(const Rect& rect, ColorRef topLeft, ColorRef bottomRight) {
  const auto [left, top, right, bottom] = rect;
  // The strips are one pixel thick whatever the rectangle's size, so an empty one would otherwise
  // leave marks.
  if (left >= right || top >= bottom) return;
  FillRect({left, top, right, top + 1}, topLeft);
  FillRect({left, top, left + 1, bottom}, topLeft);
  // Drawn after the top and left strips, so the bottom left and top right corners take the second
  // color.
  FillRect({left, bottom - 1, right, bottom}, bottomRight);
  FillRect({right - 1, top, right, bottom}, bottomRight);
}

void DeviceContext::DrawPicture(const Picture& picture, int x, int y) {
  surface_->Write([&](Picture& target) { target.Draw(picture, {x, y}); });
}

void DeviceContext::DrawDib(const Dib& dib, int x, int y) {
  const int bottom = y + dib.size.height;
  surface_->Write([&](Picture& picture) {
    Cover(picture, {x, y, x + dib.size.width, bottom}, [&](int column, int row) {
      const auto bgr = dib.bytes.subspan(static_cast<std::size_t>(bottom - 1 - row) * dib.stride +
                                         (column - x) * dib.bytesPerPixel);
      return Rgb(bgr[2], bgr[1], bgr[0]);
    });
  });
}

void DeviceContext::TextOut(int x, int y, std::string_view text) {
  // The rectangle has no extent and only marks the top left corner; TextDontClip lets the text run
  // out of it.
  DrawText({x, y, x, y}, false, text);
}

void DeviceContext::DrawCenteredText(const Rect& rect, std::string_view text) {
  DrawText(rect, true, text);
}

void DeviceContext::DrawText(const Rect& rect, bool centered, std::string_view text) {
  // Text is silently left out without a display, whereas Ellipse has no such test.
  if (!HasDisplay()) return;
  QFont font = QGuiApplication::font();
  // Zero or less keeps the application's own font size.
  if (fontPoints_ > 0) font.setPointSize(fontPoints_);
  const int place = centered ? static_cast<int>(Qt::AlignCenter) : Qt::TextDontClip;
  Paint(*surface_, [&](QPainter& painter) {
    painter.setFont(font);
    painter.setPen(qt::ToColor(textColor_));
    painter.drawText(qt::ToQt(rect), place | Qt::TextSingleLine, qt::ToQt(text));
  });
}

}  // namespace desktop
