// The three controls that offer a choice among texts: combo box, list box and tabs.
#include <QBoxLayout>
#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QTabBar>

#include "desktop/drawing.h"
#include "desktop/qt/control_widgets.h"
#include "desktop/qt/convert.h"
#include "desktop/qt/peer.h"

namespace desktop {
namespace {

// Indices are in range, except that the current one may be -1.
class Choices {
 public:
  virtual void Append(const QString& text) = 0;
  virtual void Remove(int index) = 0;
  virtual int Count() const = 0;
  virtual QString TextAt(int index) const = 0;
  virtual int Current() const = 0;
  virtual void SetCurrent(int index) = 0;

  // The functions at the end of the file test an index with this first, which is why the overrides
  // do not check it. It is false for -1.
  bool Has(int index) const { return index >= 0 && index < Count(); }

  // Makes a change that the dialog does not hear of, since it is the dialog's own.
  template <class Change>
  void Quietly(Change change) {
    // The signal handlers read this flag while the change runs. Calls must not be nested, since
    // the inner one would clear the flag for the rest of the outer.
    quiet_ = true;
    change();
    quiet_ = false;
  }

 protected:
  // Protected, so nobody can delete a control through this interface; it is destroyed as a widget.
  ~Choices() = default;

  bool quiet_ = false;
};

class Combo final : public QComboBox, public Choices {
 public:
  Combo() {
    setSizeAdjustPolicy(AdjustToContents);
    setFixedHeight(qt::kControlHeight + 2);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
      if (!quiet_) qt::Command(this, kSelectionChanged);
    });
  }

  void Append(const QString& text) override {
    // Qt would choose the first entry by itself.
    const int chosen = currentIndex();
    addItem(text);
    // If nothing was chosen, this sets -1 again; otherwise the index still fits, since the new
    // text went to the end.
    setCurrentIndex(chosen);
  }
  void Remove(int index) override { removeItem(index); }
  int Count() const override { return count(); }
  QString TextAt(int index) const override { return itemText(index); }
  int Current() const override { return currentIndex(); }
  void SetCurrent(int index) override { setCurrentIndex(index); }

 protected:
  // Scrolling a column of rollups must not change what passes under the mouse.
  void wheelEvent(QWheelEvent* event) override { QWidget::wheelEvent(event); }
};

class List final : public QListWidget, public Choices {
 public:
  List() {
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
      if (!quiet_) qt::Command(this, kSelectionChanged);
    });
  }

  // Also serves as the minimum hint, so a dialog row that asks for less than 120 x 90 still gets
  // this much.
  QSize sizeHint() const override { return {120, 90}; }
  QSize minimumSizeHint() const override { return sizeHint(); }

  void Append(const QString& text) override { addItem(text); }
  void Remove(int index) override {
    // Qt would select a neighbor in place of the removed entry; this leaves nothing selected.
    if (index == Current()) setCurrentRow(-1);
    // takeItem hands the item over to the caller, who has to delete it.
    delete takeItem(index);
  }
  int Count() const override { return count(); }
  QString TextAt(int index) const override { return item(index)->text(); }
  // Asks for the selection and not for Qt's current row, which can exist without being selected.
  // With no selection, value(0) is null and row() answers -1.
  int Current() const override { return row(selectedItems().value(0)); }
  void SetCurrent(int index) override { setCurrentRow(index, QItemSelectionModel::ClearAndSelect); }
};

// Tabs down the left side with level text, since a dozen long labels fit in no row.
class SideTabBar final : public QTabBar {
 public:
  SideTabBar() {
    setShape(RoundedWest);
    setExpanding(false);
    setUsesScrollButtons(false);
    setDrawBase(false);
  }

 protected:
  QSize tabSizeHint(int index) const override {
    // Measured for level text, although Qt treats a bar on the west side as turned: a text of 80 x
    // 16 gives a tab of 100 x 26.
    return fontMetrics().size(Qt::TextShowMnemonic, tabText(index)) + QSize(2 * kPadding, kPadding);
  }

  // Replaces Qt's painting entirely, as that would turn the text by 90 degrees. The highlight has
  // to be drawn before the text that stands on it.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int index = 0; index < count(); ++index) {
      const bool chosen = index == currentIndex();
      painter.setPen(Qt::NoPen);
      painter.setBrush(palette().highlight());
      if (chosen) painter.drawRoundedRect(tabRect(index), 3, 3);
      painter.setPen(palette().color(chosen ? QPalette::HighlightedText : QPalette::WindowText));
      painter.drawText(tabRect(index).adjusted(kPadding, 0, 0, 0),
                       Qt::AlignVCenter | Qt::TextShowMnemonic, tabText(index));
    }
  }

 private:
  static constexpr int kPadding = 10;
};

// A tab bar, a dividing line and one grid for the content of all tabs. Nothing here switches
// pages: that is left to whoever receives TabChanged.
class Tabs final : public QWidget, public Choices {
 public:
  Tabs() {
    auto* divider = new QFrame;
    divider->setFrameStyle(QFrame::VLine | QFrame::Plain);
    divider->setForegroundRole(QPalette::Mid);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins({});
    line->setSpacing(4);
    line->addWidget(bar_, 0, Qt::AlignTop);
    line->addWidget(divider);
    line->addLayout(pages_, 1);
    // Appending the first tab or removing the current one also changes the current index, so
    // quiet_ is needed for more than SetCurrent.
    connect(bar_, &QTabBar::currentChanged, this, [this] {
      if (!quiet_) qt::Notify(this, NotifyCode::TabChanged);
    });
  }

  QLayout* Pages() const { return pages_; }

  void Append(const QString& text) override { bar_->addTab(text); }
  void Remove(int index) override { bar_->removeTab(index); }
  int Count() const override { return bar_->count(); }
  QString TextAt(int index) const override { return bar_->tabText(index); }
  int Current() const override { return bar_->currentIndex(); }
  void SetCurrent(int index) override { bar_->setCurrentIndex(index); }

 private:
  // Created before the constructor's body runs; adding them to the line there gives both an owner.
  QTabBar* bar_ = new SideTabBar;
  QGridLayout* pages_ = new QGridLayout;
};

// Null if the window is none of these controls, which the functions below have to test.
Choices* ChoicesOf(WindowHandle window) { return qt::WidgetAs<Choices>(window); }

}  // namespace

QWidget* qt::MakeCombo() { return new Combo; }
QWidget* qt::MakeList() { return new List; }

// `pages` is an output: the builder of dialogs passes it on as the room for the tabs' content.
QWidget* qt::MakeTabs(QLayout*& pages) {
  auto* tabs = new Tabs;
  pages = tabs->Pages();
  return tabs;
}

int AddString(WindowHandle list, std::string_view text) {
  if (Choices* choices = ChoicesOf(list))
    choices->Quietly([&] { choices->Append(qt::ToQt(text)); });
  // New texts go to the end, so the last index is that of the new one. For a window that is no
  // list the count is 0 and the result -1.
  return GetCount(list) - 1;
}

void DeleteString(WindowHandle list, int index) {
  Choices* choices = ChoicesOf(list);
  if (choices && choices->Has(index)) choices->Quietly([&] { choices->Remove(index); });
}

void ResetContent(WindowHandle list) {
  // Goes backwards, so that the indices still to come stay valid while the list shrinks.
  for (int index = GetCount(list) - 1; index >= 0; --index) DeleteString(list, index);
}

int GetCount(WindowHandle list) {
  const Choices* choices = ChoicesOf(list);
  return choices ? choices->Count() : 0;
}

std::string GetString(WindowHandle list, int index) {
  const Choices* choices = ChoicesOf(list);
  // An index out of range gives an empty text, which callers cannot tell from an empty entry.
  return choices && choices->Has(index) ? choices->TextAt(index).toStdString() : "";
}

int GetCurSel(WindowHandle list) {
  const Choices* choices = ChoicesOf(list);
  return choices ? choices->Current() : -1;
}

void SetCurSel(WindowHandle list, int index) {
  Choices* choices = ChoicesOf(list);
  // An index out of range clears the choice: 7 in a list of 3 becomes -1. The dialog gets no
  // notice of either change.
  if (choices) choices->Quietly([&] { choices->SetCurrent(choices->Has(index) ? index : -1); });
}

}  // namespace desktop
