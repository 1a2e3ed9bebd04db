/*
 * Draws shapes and images into a picture's own pixels. The drawing methods choose a pen, a brush
 * and a shape and leave the rest to Paint, which opens a QPainter on a view of the pixels; they
 * return the picture, so calls can be chained. Shade, Greyed and ColorAt handle pixels directly
 * and rely on colors being stored premultiplied by their alpha.
 */
#include "desktop/picture.h"

#include <QPainter>
#include <algorithm>

#include "desktop/qt/convert.h"
#include "desktop/qt/widgets.h"

namespace desktop {
namespace {

// NaN becomes 0.
float Unit(float value) { return value > 0 ? std::min(value, 1.f) : 0; }

// Channels are limited to the range 0 to 1, so an ink that computes to 1.2 paints as 1.
QColor ToColor(Ink ink) {
  return QColor::fromRgbF(Unit(ink.r), Unit(ink.g), Unit(ink.b), Unit(ink.a));
}

QPointF ToQt(PointF point) { return {point.x, point.y}; }

QPolygonF ToPolygon(const std::vector<PointF>& points) {
  QPolygonF polygon;
  for (const PointF point : points) polygon << ToQt(point);
  return polygon;
}

QPen Stroke(Ink ink, float width) {
  return {ToColor(ink), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

// Shape is any callable that takes the painter; it finds the pen, the brush and antialiasing
// already set.
template <class Shape>
Picture& Paint(Picture& picture, const QPen& pen, const QBrush& brush, Shape shape) {
  // QPainter cannot begin on an image without pixels, so an empty picture is returned unchanged.
  if (picture.Empty()) return picture;
  // The image shares the picture's memory, so what is painted needs no copying back.
  QImage image = qt::View(picture);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(pen);
  painter.setBrush(brush);
  shape(painter);
  return picture;
}

auto RoundedRect(PointF topLeft, PointF bottomRight, float radius) {
  return [=](QPainter& painter) {
    painter.drawRoundedRect(QRectF(ToQt(topLeft), ToQt(bottomRight)), radius, radius);
  };
}

auto Circle(PointF center, float radius) {
  return [=](QPainter& painter) { painter.drawEllipse(ToQt(center), radius, radius); };
}

}  // namespace

// Negative sizes count as 0. The cast comes before the multiplication, which could overflow an
// int.
Picture::Picture(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_) {}

// Blends like any other shape: a translucent ink tints what is there and does not replace it.
Picture& Picture::Fill(Ink ink) {
  return FillRect({0, 0}, {static_cast<float>(width_), static_cast<float>(height_)}, ink);
}

Picture& Picture::FillRect(PointF topLeft, PointF bottomRight, Ink ink, float cornerRadius) {
  return Paint(*this, Qt::NoPen, ToColor(ink), RoundedRect(topLeft, bottomRight, cornerRadius));
}

Picture& Picture::StrokeRect(PointF topLeft, PointF bottomRight, Ink ink, float width,
                             float cornerRadius) {
  return Paint(*this, Stroke(ink, width), Qt::NoBrush,
               RoundedRect(topLeft, bottomRight, cornerRadius));
}

Picture& Picture::FillCircle(PointF center, float radius, Ink ink) {
  return Paint(*this, Qt::NoPen, ToColor(ink), Circle(center, radius));
}

Picture& Picture::StrokeCircle(PointF center, float radius, Ink ink, float width) {
  return Paint(*this, Stroke(ink, width), Qt::NoBrush, Circle(center, radius));
}

// Unlike Polyline, this joins the last corner to the first by itself.
Picture& Picture::FillPolygon(const std::vector<PointF>& corners, Ink ink) {
  return Paint(*this, Qt::NoPen, ToColor(ink),
               [&](QPainter& painter) { painter.drawPolygon(ToPolygon(corners)); });
}

Picture& Picture::Polyline(const std::vector<PointF>& points, Ink ink, float width) {
  return Paint(*this, Stroke(ink, width), Qt::NoBrush,
               [&](QPainter& painter) { painter.drawPolyline(ToPolygon(points)); });
}

// Asks for an ink at each pixel's center, row by row, starting at (0.5, 0.5). The inks go to a
// separate layer that is drawn on top at the end, so translucent ones blend, and inkAt can still
// read the unchanged picture.
Picture& Picture::Shade(const std::function<Ink(float x, float y)>& inkAt) {
  Picture layer(width_, height_);
  auto pixel = layer.pixels_.begin();
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      *pixel++ = qPremultiply(ToColor(inkAt(x + 0.5f, y + 0.5f)).rgba());
    }
  }
  return Draw(layer);
}

Picture& Picture::Draw(const Picture& other, Point at) {
  return Paint(*this, Qt::NoPen, Qt::NoBrush,
               [&](QPainter& painter) { painter.drawImage(qt::ToQt(at), qt::View(other)); });
}

Picture Picture::Greyed() const {
  constexpr int kOpacityPercent = 40;
  Picture grey = *this;
  for (std::uint32_t& pixel : grey.pixels_) {
    // Gray level and alpha shrink alike, which keeps the pixel validly premultiplied: opaque
    // white, 255 in both, becomes 102 in both.
    const int level = qGray(pixel) * kOpacityPercent / 100;
    pixel = qRgba(level, level, level, qAlpha(pixel) * kOpacityPercent / 100);
  }
  return grey;
}

ColorRef Picture::ColorAt(int x, int y) const {
  // Outside the picture the answer is 0. Inside, the alpha is divided out and dropped: red stored
  // as 128 with alpha 128 reads as 255.
  if (!Rect{0, 0, width_, height_}.Contains({x, y})) return 0;
  const QRgb pixel = qUnpremultiply(pixels_[static_cast<std::size_t>(y) * width_ + x]);
  return Rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// The copy has its own memory, so the image may outlive the picture.
QImage qt::ToImage(const Picture& picture) { return View(picture).copy(); }

Picture qt::ToPicture(const QImage& image) {
  Picture picture(image.width(), image.height());
  // Painting converts the image from whatever format it has, and the explicit target rectangle
  // maps it pixel for pixel.
  return Paint(picture, Qt::NoPen, Qt::NoBrush,
               [&](QPainter& painter) { painter.drawImage(image.rect(), image); });
}

}  // namespace desktop
