// A scrolling column of sections that roll up.
#include <QAbstractButton>
#include <QEvent>
#include <QGridLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "desktop/application.h"
#include "desktop/dialog.h"
#include "desktop/drawing.h"
#include "desktop/qt/convert.h"
#include "desktop/qt/peer.h"

namespace desktop {
namespace {

// The least width of the sections, without the scroll bar; wider content overrides it in FitWidth.
constexpr int kColumnWidth = 260;
constexpr int kColumnHeight = 420;
constexpr int kGap = 3;

// The checked state of this button is the one record of whether its section is open. The arrow,
// IsSectionOpen and SetSectionOpen all go by it.
class TitleBar final : public QAbstractButton {
 public:
  TitleBar() {
    setCheckable(true);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
  }

  QSize sizeHint() const override {
    // The arrow takes a square of kHeight at the left, and kGap stays free behind the text. A text
    // 100 pixels wide asks for 100 + 22 + 3 = 125.
    return {fontMetrics().horizontalAdvance(text()) + kHeight + kGap, kHeight};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(qt::ToColor(kFace));
    painter.drawRoundedRect(rect(), 3, 3);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect().adjusted(kHeight, 0, 0, 0), Qt::AlignVCenter | Qt::TextShowMnemonic,
                     text());

    // An arrowhead that points right while the section is rolled up, and down while it is open.
    painter.translate(kHeight / 2.0, kHeight / 2.0);
    // The origin is now the middle of the arrow's square, (11, 11), so the arrowhead turns in
    // place. A quarter turn clockwise takes its tip from (3.5, 0) to (0, 3.5), which is down.
    painter.rotate(isChecked() ? 90 : 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(qt::ToColor(colors::kDarkShadow));
    painter.drawPolygon(QPolygonF({{-2.5, -4}, {3.5, 0}, {-2.5, 4}}));
  }

 private:
  static constexpr int kHeight = 22;
  static constexpr ColorRef kFace = Rgb(212, 218, 225);
};

class Section final : public QWidget {
 public:
  Section() {
    auto* body = new QWidget;
    room = new QGridLayout(body);
    room->setContentsMargins({});
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(bar);
    column->addWidget(body);
    // The bar starts unchecked and toggled comes only with a change, so the body has to start
    // hidden for the two to agree.
    body->hide();
    connect(bar, &QAbstractButton::toggled, body, &QWidget::setVisible);
    // The bar takes its text from the window title, so whoever renames the section need not know
    // of the bar.
    connect(this, &QWidget::windowTitleChanged, bar, &QAbstractButton::setText);
  }

  TitleBar* const bar = new TitleBar;
  QGridLayout* room;
};

// It scrolls only up and down: a section that needs more width widens the column.
class Column final : public QScrollArea {
 public:
  explicit Column(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(NoFrame);
    setMinimumHeight(kColumnHeight / 2);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* content = new QWidget;
    sections_ = new QVBoxLayout(content);
    sections_->setContentsMargins(kGap, kGap, kGap, kGap);
    sections_->setSpacing(kGap);
    // The stretch takes the spare height and so keeps the sections together at the top. It has to
    // stay the last entry, which Append relies on.
    sections_->addStretch(1);
    setWidget(content);
    FitWidth();
  }

  void Append(Section* section) {
    // Goes in just before the stretch: with two sections the count is 3, and the new one gets
    // index 2.
    sections_->insertWidget(sections_->count() - 1, section);
    section->show();
  }

  QSize sizeHint() const override { return {minimumWidth(), kColumnHeight}; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // QScrollArea installs itself as a filter on its content. A LayoutRequest arrives there when a
    // section is added, opened or changed inside, which is when the needed width may differ.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) FitWidth();
    return QScrollArea::eventFilter(watched, event);
  }

 private:
  void FitWidth() {
    // The vertical bar always shows, so its width is always added. With a bar of 14, content that
    // needs 200 gives 260 + 14 = 274, and content that needs 300 gives 314.
    setMinimumWidth(std::max(kColumnWidth, sections_->minimumSize().width()) +
                    verticalScrollBar()->sizeHint().width());
  }

  QVBoxLayout* sections_;
};

}  // namespace

WindowHandle CreateScrollColumn(WindowHandle parent) {
  if (!HasDisplay()) return kNoWindow;
  const auto holder = qt::PeerOf(parent);
  auto* column = new Column(holder ? holder->widget : nullptr);
  if (holder && holder->room) holder->room->addWidget(column);
  const WindowHandle window = qt::Attach(column, {.parent = parent});
  column->show();
  return window;
}

WindowHandle CreateSection(WindowHandle window, std::string_view title, bool open) {
  auto* column = qt::WidgetAs<Column>(window);
  if (!column) return kNoWindow;
  auto* section = new Section;
  section->setWindowTitle(qt::ToQt(title));
  // The constructor has already connected the bar, so checking it here also shows the body, before
  // the section joins the column.
  section->bar->setChecked(open);
  column->Append(section);
  // The grid goes along as the window's room, which is where CreateScrollColumn puts a column
  // whose parent has one.
  return qt::Attach(section, {.parent = window}, {.room = section->room});
}

bool IsSectionOpen(WindowHandle window) {
  const auto* section = qt::WidgetAs<Section>(window);
  return section && section->bar->isChecked();
}

void SetSectionOpen(WindowHandle window, bool open) {
  if (auto* section = qt::WidgetAs<Section>(window)) section->bar->setChecked(open);
}

}  // namespace desktop
