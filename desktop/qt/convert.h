// The desktop's plain types as Qt's, and back.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <string_view>

#include "desktop/picture.h"
#include "desktop/types.h"

namespace desktop::qt {

// The length is passed along, so the text need not end in a null character.
inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline QPoint ToQt(Point point) { return {point.x, point.y}; }
inline QRect ToQt(const Rect& rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }
inline QColor ToColor(ColorRef color) { return {RedOf(color), GreenOf(color), BlueOf(color)}; }

inline Point FromQt(QPoint point) { return {point.x(), point.y()}; }
inline Size FromQt(QSize size) { return {size.width(), size.height()}; }
// Adds the sizes instead of using QRect::right(), which names the last pixel inside: x 10 and
// width 5 give a right edge of 15, where right() says 14.
inline Rect FromQt(const QRect& rect) {
  return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}
// Drops the alpha.
inline ColorRef FromQt(const QColor& color) {
  return Rgb(color.red(), color.green(), color.blue());
}

// Images that share the picture's pixels. Painting on the first changes the picture.
inline QImage View(Picture& picture) {
  // Nothing is copied, so the picture must outlive the image and keep its size.
  return {reinterpret_cast<uchar*>(picture.Pixels().data()), picture.Width(), picture.Height(),
          QImage::Format_ARGB32_Premultiplied};
}
inline QImage View(const Picture& picture) {
  // Given a const pointer, Qt copies the pixels before it would write to them, so the picture
  // stays unchanged.
  return {reinterpret_cast<const uchar*>(picture.Pixels().data()), picture.Width(),
          picture.Height(), QImage::Format_ARGB32_Premultiplied};
}

}  // namespace desktop::qt
