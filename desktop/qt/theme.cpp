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

class Style final : public QProxyStyle {
 public:
  Style() : QProxyStyle("Fusion") {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_FrameGroupBox) {
      return QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(ToColor(kGroupOutline));
    painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter->restore();
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!group || !(option->state & State_Enabled)) {
      return QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    QStyleOptionGroupBox tinted = *group;
    tinted.palette.setColor(QPalette::WindowText, ToColor(kGroupTitle));
    QProxyStyle::drawComplexControl(control, &tinted, painter, widget);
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
    palette.setColor(role, ToColor(colors::kButtonText));
    palette.setColor(QPalette::Disabled, role, ToColor(colors::kGrayText));
  }
  return palette;
}

}  // namespace

void ApplyTheme() {
  QApplication::setStyle(new Style);
  QApplication::setPalette(MakePalette());
  QFont font = QApplication::font();
  font.setPixelSize(kFontPixels);
  QApplication::setFont(font);
}

}  // namespace desktop::qt
