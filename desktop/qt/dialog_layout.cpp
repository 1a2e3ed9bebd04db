/*
 * Turns a tree of rows into nested Qt widgets with grid and box layouts. BuildRows hands the
 * dialog's widget to a Builder, whose FillColumn gives each row a grid line and has Make create
 * its widget. Make picks the widget by kind and comes back through MakeLine, MakeGrid or Filled
 * for rows that hold other rows. Rows with an id, and custom rows in any case, are also attached
 * to the dialog as windows. GrowsDown and GrowsRight decide who takes spare room, and SettleLayout
 * later applies the geometry to a finished tree from the outside in.
 */
#include "desktop/qt/dialog_layout.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "desktop/core/window_classes.h"
#include "desktop/qt/control_widgets.h"
#include "desktop/qt/convert.h"
#include "desktop/qt/peer.h"

namespace desktop::qt {
namespace {

// The gaps leave room for what a dialog draws one pixel outside its controls.
constexpr int kRowGap = 4;
constexpr int kColumnGap = 6;
constexpr int kTrailingGap = 2;
constexpr QMargins kGroupMargins(5, 1, 5, 4);
constexpr int kParagraphWidth = 220;

// Containers grow if anything inside them does; a row without children yields false. Stretch rows
// are not counted here, so FillColumn tests for them itself.
bool RowGrowsDown(const Row& row) {
  switch (row.kind) {
    case RowKind::List:
    case RowKind::Tree:
    case RowKind::Tabs:
    case RowKind::Panel:
      return true;
    default:
      return GrowsDown(row.children);
  }
}

bool GrowsRight(const Row& row) {
  switch (row.kind) {
    case RowKind::Label:
    case RowKind::Image:
    case RowKind::Check:
    case RowKind::Radio:
    case RowKind::Button:
    case RowKind::ToolButton:
    case RowKind::Canvas:
      return false;
    case RowKind::Custom:
      // An unknown class is judged by a default WindowClass, the same fallback that MakeCustom
      // builds from.
      return core::FindClass(row.className).value_or(WindowClass{}).stretches;
    case RowKind::Line:
    case RowKind::Joined:
      return std::ranges::any_of(row.children, GrowsRight);
    default:
      return true;
  }
}

QLabel* MakeLabel(const Row& row) {
  // A label without a buddy shows ampersands as they are, so the doubled ones are folded here:
  // "Cut && Paste" reads "Cut & Paste".
  auto* label = new QLabel(ToQt(row.text).replace("&&", "&"));
  label->setTextFormat(Qt::PlainText);
  if (row.kind != RowKind::Label) label->setAlignment(Qt::AlignCenter);
  if (row.kind == RowKind::Image) label->setPixmap(QPixmap::fromImage(ToImage(row.picture)));
  if (row.kind == RowKind::Text) {
    label->setWordWrap(true);
    label->setMinimumWidth(kParagraphWidth);
  }
  if (row.kind == RowKind::Heading) {
    QFont font = label->font();
    font.setBold(true);
    // Multiplying first keeps the half: 13 pixels give 39 / 2 = 19, whereas 3 / 2 by itself would
    // be 1.
    font.setPixelSize(font.pixelSize() * 3 / 2);
    label->setFont(font);
  }
  return label;
}

// A window that draws itself is as large as its minimum says.
class Blank final : public QWidget {
 public:
  Blank(Size size, bool stretches) {
    setMinimumSize(size.width, size.height);
    resize(minimumSize());
    // The height is fixed in either case; a stretching class may only become wider.
    setSizePolicy(stretches ? QSizePolicy::Preferred : QSizePolicy::Fixed, QSizePolicy::Fixed);
  }

  QSize sizeHint() const override { return minimumSize(); }
};

// Gathers the radio buttons that follow one another in a table.
class RadioRuns {
 public:
  void Add(const Row& row, QWidget* widget) {
    // Any other kind ends the run: Radio, Radio, Label, Radio makes one group of two and one of a
    // single button. The connections of the earlier group keep its list alive after the reset.
    if (row.kind != RowKind::Radio) return run_.reset();
    if (!run_) run_ = std::make_shared<std::vector<QAbstractButton*>>();
    auto* button = static_cast<QAbstractButton*>(widget);
    // The list is shared with the connections, so a button added early also clears those added
    // after it.
    run_->push_back(button);
    // Only the user's click sets a button down, so the program's changes exclude nothing.
    QObject::connect(button, &QAbstractButton::released, [run = run_, button] {
      // A release can leave the button unchecked, as when the mouse slid off it first, and must
      // not clear the others then.
      if (!button->isChecked()) return;
      for (QAbstractButton* other : *run) other->setChecked(other == button);
    });
  }

 private:
  std::shared_ptr<std::vector<QAbstractButton*>> run_;
};

class Builder {
 public:
  explicit Builder(WindowHandle dialog) : dialog_(dialog) {}

  // One row below the other, in the columns label, control and trailing.
  void FillColumn(QWidget* parent, const std::vector<Row>& rows, QMargins margins) {
    const auto any = [&](auto test) { return std::ranges::any_of(rows, test); };
    // With a field and a trailing row somewhere in the column there are 2 main columns and 3 in
    // all. A plain row then spans 3, or 2 if it has trailing controls, which stand in column 2.
    const int mainColumns = any([](const Row& row) { return row.kind == RowKind::Field; }) ? 2 : 1;
    const int allColumns = mainColumns + any([](const Row& row) { return !row.trailing.empty(); });

    QGridLayout* grid = NewGrid(parent, margins);
    grid->setColumnStretch(0, 1);
    RadioRuns radios;
    int line = 0;
    bool stretched = false;
    for (const Row& row : rows) {
      if (row.kind == RowKind::Field) {
        QWidget* lead = Make(row.children.front(), parent);
        // A radio button may serve as a field's label, so the leading widget counts towards the
        // run, and such buttons exclude one another across lines.
        radios.Add(row.children.front(), lead);
        grid->addWidget(lead, line, 0);
        grid->addWidget(Make(row.children.back(), parent), line, 1);
      } else {
        QWidget* widget = Make(row, parent);
        radios.Add(row, widget);
        grid->addWidget(widget, line, 0, 1, row.trailing.empty() ? allColumns : mainColumns,
                        row.kind == RowKind::Canvas ? Qt::AlignHCenter : Qt::Alignment());
      }
      if (!row.trailing.empty()) {
        grid->addWidget(MakeLine(row.trailing, parent, kTrailingGap), line, mainColumns);
      }
      // A Stretch row becomes an empty widget whose grid line takes spare height.
      const bool grows = row.kind == RowKind::Stretch || RowGrowsDown(row);
      grid->setRowStretch(line++, grows);
      stretched |= grows;
    }
    // If no row grows, an empty line below the last one takes the spare height, which keeps the
    // rows together at the top.
    if (!stretched) grid->setRowStretch(line, 1);
  }

 private:
  static QGridLayout* NewGrid(QWidget* parent, QMargins margins) {
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(margins);
    grid->setHorizontalSpacing(kColumnGap);
    grid->setVerticalSpacing(kRowGap);
    return grid;
  }

  // Outside a column, a row's label and trailing controls simply stand beside it.
  QWidget* MakeCell(const Row& row, QWidget* parent) {
    if (row.trailing.empty()) return Make(row, parent);
    return Make(rows::Column({row}), parent);
  }

  QWidget* MakeLine(const std::vector<Row>& rows, QWidget* parent, int gap) {
    auto* widget = new QWidget(parent);
    auto* line = new QHBoxLayout(widget);
    line->setContentsMargins({});
    line->setSpacing(gap);
    RadioRuns radios;
    for (const Row& row : rows) {
      QWidget* cell = MakeCell(row, widget);
      // A cell with trailing controls is a wrapper and not the button itself, and Add casts
      // without checking. The column inside the wrapper tracks its own radio buttons.
      if (row.trailing.empty()) radios.Add(row, cell);
      line->addWidget(cell, GrowsRight(row));
    }
    // Without a growing cell, the stretch at the end keeps the cells packed to the left.
    if (std::ranges::none_of(rows, GrowsRight)) line->addStretch(1);
    return widget;
  }

  QWidget* MakeGrid(const Row& row, QWidget* parent) {
    auto* widget = new QWidget(parent);
    QGridLayout* grid = NewGrid(widget, {});
    const int columns = std::max(row.columns, 1);
    RadioRuns radios;
    for (int index = 0; const Row& cellRow : row.children) {
      QWidget* cell = MakeCell(cellRow, widget);
      if (cellRow.trailing.empty()) radios.Add(cellRow, cell);
      grid->addWidget(cell, index / columns, index % columns);
      ++index;
    }
    for (int column = 0; column < columns; ++column) grid->setColumnStretch(column, 1);
    return widget;
  }

  QWidget* MakeCustom(const Row& row, QWidget* parent) {
    const auto found = core::FindClass(row.className);
    // An unknown class is only reported; the dialog still gets a widget in that place.
    if (!found) std::fprintf(stderr, "The window class \"%s\" is unknown\n", row.className.c_str());
    const WindowClass windowClass = found.value_or(WindowClass{});
    // Width and height fall back to the class separately: a row of 0 x 40 with a class of 100 x 20
    // gives 100 x 40.
    auto* widget = new Blank({row.size.width ? row.size.width : windowClass.size.width,
                              row.size.height ? row.size.height : windowClass.size.height},
                             windowClass.stretches);
    widget->setParent(parent);
    widget->setWindowTitle(ToQt(row.text));
    ApplyState(row, *widget);
    // Unlike Make, this attaches the widget without looking at whether the id is 0.
    AttachClass(widget, windowClass, dialog_, row.id, row.style);
    return widget;
  }

  // Besides returning the widget, this fills in `options` for the Attach in Make: tabs and panels
  // report the layout that takes their content, a canvas its way of painting. Some widgets come
  // back without a parent, which Make then supplies.
  QWidget* MakeBare(const Row& row, QWidget* parent, PeerOptions& options) {
    switch (row.kind) {
      case RowKind::Label:
      case RowKind::Heading:
      case RowKind::Text:
      case RowKind::Image:
        return MakeLabel(row);
      case RowKind::Check:
      case RowKind::Radio:
      case RowKind::Button:
      case RowKind::ToolButton:
        return MakeButton(row);
      case RowKind::Edit:
        return MakeEdit();
      case RowKind::Combo:
        return MakeCombo();
      case RowKind::List:
        return MakeList();
      case RowKind::Tree:
        return MakeTree();
      case RowKind::Tabs:
        return MakeTabs(options.room);
      case RowKind::Panel:
        options.room = NewGrid(new QWidget, {});
        return options.room->parentWidget();
      case RowKind::Canvas:
        options.painting = Painting::Canvas;
        return new Blank(row.size, false);
      case RowKind::Line:
        return MakeLine(row.children, parent, kColumnGap);
      case RowKind::Joined:
        return MakeLine(row.children, parent, 0);
      case RowKind::Grid:
        return MakeGrid(row, parent);
      case RowKind::Group:
        return Filled(new QGroupBox(ToQt(row.text), parent), row.children, kGroupMargins);
      case RowKind::Column:
        return Filled(new QWidget(parent), row.children, {});
      case RowKind::Field:
        // Reached for a field inside a line or a grid, as FillColumn lays out its own fields. A
        // column of one row puts label and control side by side.
        return Filled(new QWidget(parent), {rows::Field(row.children[0], row.children[1])}, {});
      default:
        return new QWidget;
    }
  }

  QWidget* Filled(QWidget* widget, const std::vector<Row>& rows, QMargins margins) {
    FillColumn(widget, rows, margins);
    return widget;
  }

  static void ApplyState(const Row& row, QWidget& widget) {
    // A minimum that is set replaces what the widget knows that it needs, so it must not be less.
    const QSize least = widget.minimumSizeHint().expandedTo({row.size.width, row.size.height});
    if (row.size.width > 0) widget.setMinimumWidth(least.width());
    if (row.size.height > 0) widget.setMinimumHeight(least.height());
    if (row.hidden) widget.hide();
    if (row.disabled) widget.setEnabled(false);
  }

  QWidget* Make(const Row& row, QWidget* parent) {
    if (row.kind == RowKind::Custom) return MakeCustom(row, parent);
    PeerOptions options{.style = row.style};
    QWidget* widget = MakeBare(row, parent, options);
    if (!widget->parent()) widget->setParent(parent);
    ApplyState(row, *widget);
    // A row without an id remains a mere widget that no window handle refers to, and its options
    // are dropped.
    if (row.id != 0) Attach(widget, {.parent = dialog_, .id = row.id}, options);
    return widget;
  }

  // Parent window of each attached control, however deeply its widget is nested in lines and
  // groups.
  WindowHandle dialog_;
};

}  // namespace

// The Builder can go at the end of the call: the widgets belong to their Qt parents, and the radio
// connections hold their own lists.
void BuildRows(WindowHandle dialog, const std::vector<Row>& rows, int margin) {
  Builder(dialog).FillColumn(WidgetOf(dialog), rows, {margin, margin, margin, margin});
}

bool GrowsDown(const std::vector<Row>& rows) { return std::ranges::any_of(rows, RowGrowsDown); }

void SettleLayout(QWidget& widget) {
  if (QLayout* layout = widget.layout()) {
    // Qt skips activate() on a layout that it believes to be up to date, so it is marked stale
    // first.
    layout->invalidate();
    layout->activate();
  }
  // Runs after this widget's layout and before the children's, since a parent's layout sets the
  // sizes that the children divide up further.
  if (const auto peer = PeerOf(&widget)) peer->FollowSize();
  for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Children that are windows of their own take no part in this layout.
    if (!child->isWindow()) SettleLayout(*child);
  }
}

}  // namespace desktop::qt
