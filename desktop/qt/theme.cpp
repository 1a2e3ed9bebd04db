/*
 * Gives the whole application one look: a style on top of Fusion, a palette and a font size.
 * ApplyTheme installs all three on QApplication, and widgets pick them up from there. The style
 * steps in only for group boxes, which it draws and sizes itself, and leaves other controls to
 * Fusion. The palette takes its colours from the desktop's own constants, so widgets match what is
 * drawn with those.
 */
#include "desktop/qt/theme.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include "desktop/drawing.h"
#include "desktop/qt/convert.h"

namespace desktop::qt {
namespace {

constexpr int kFontPixels = 12;
constexpr ColorRef kGroupTitle = Rgb(34, 92, 138);
constexpr ColorRef kGroupOutline = Rgb(205, 205, 205);
constexpr int kTitleIndent = 6;
constexpr int kTitlePadding = 3;

// An outline that the title interrupts. Fusion's own frame has a shade of its own.
void DrawGroup(const QStyleOptionGroupBox& group, QPainter& painter) {
  const QSize text = group.fontMetrics.size(Qt::TextShowMnemonic, group.text);
  const QRect title(kTitleIndent, 0, text.width() + 2 * kTitlePadding, text.height());
  // The outline's top edge runs through the middle of the title. A title 15 pixels high has its
  // centre at 7, so top is 8; without a title the outline starts at the upper edge.
  const int top = group.text.isEmpty() ? 0 : title.center().y() + 1;
  painter.setPen(group.state & QStyle::State_Enabled ? ToColor(kGroupTitle)
                                                     : ToColor(colors::kGrayText));
  painter.drawText(title, Qt::AlignCenter | Qt::TextShowMnemonic, group.text);

  // Leaves the gap for the title. The clip must come after the text is drawn, or it would cut the
  // text away.
  if (!group.text.isEmpty()) painter.setClipRegion(QRegion(group.rect) - title);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(ToColor(kGroupOutline));
  // The half pixels put the one-pixel line on pixel centres, so that antialiasing does not smear
  // it over two rows.
  painter.drawRoundedRect(QRectF(group.rect).adjusted(0.5, top + 0.5, -0.5, -0.5), 3, 3);
}

class Style final : public QProxyStyle {
 public:
  Style() : QProxyStyle("Fusion") {}

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    // The cast gives null for other kinds of option, so the type of the option alone picks out
    // group boxes.
    const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!group) return QProxyStyle::drawComplexControl(control, option, painter, widget);
    // DrawGroup leaves its clip, pen and render hint behind in the painter.
    painter->save();
    DrawGroup(*group, *painter);
    painter->restore();
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override {
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    // Makes room for the indent of the title, 6 pixels on either side.
    return type == CT_GroupBox ? size + QSize(2 * kTitleIndent, 0) : size;
  }
};

QPalette MakePalette() {
  QPalette palette(ToColor(colors::kMenu));
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Highlight, ToColor(colors::kHighlight));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Disabled, QPalette::Base, ToColor(colors::kMenu));
  palette.setColor(QPalette::Disabled, QPalette::Highlight, ToColor(colors::kButtonShadow));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    // Without a group, setColor sets the role for every group, so the disabled colour has to
    // follow it.
    palette.setColor(role, ToColor(colors::kButtonText));
    palette.setColor(QPalette::Disabled, role, ToColor(colors::kGrayText));
  }
  return palette;
}

}  // namespace

void ApplyTheme() {
  // QApplication takes ownership of the style.
  QApplication::setStyle(new Style);
  QApplication::setPalette(MakePalette());
  QFont font = QApplication::font();
  font.setPixelSize(kFontPixels);
  QApplication::setFont(font);
}

}  // namespace desktop::qt
