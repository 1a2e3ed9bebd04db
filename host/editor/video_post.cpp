/*
 * Shows the scene's filter queue as a list and lets the user add, remove and set up filters. The
 * scene's queue is the only record: the window keeps no copy, and Refresh rebuilds the list from
 * it after each change made here. A list row is also the index into the queue, which is how
 * Current and Remove find the filter. Code that changes the queue elsewhere, or opens another
 * scene, has to call Refresh for the list to follow.
 */
#include "host/editor/video_post.h"

#include <QCursor>
#include <QGridLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "desktop/common_dialogs.h"
#include "desktop/qt/widgets.h"

namespace host {
namespace {

QPushButton* Button(const char* text, const char* name) {
  auto* button = new QPushButton(text);
  button->setObjectName(name);
  return button;
}

}  // namespace

VideoPostWindow::VideoPostWindow(Core& core, QWidget* owner)
    : QWidget(owner, Qt::Window),
      core_(core),
      list_(new QListWidget),
      setup_(Button("Setup...", "setup")),
      about_(Button("About...", "about")),
      remove_(Button("Remove", "remove")) {
  setObjectName("videopost");
  setWindowTitle("Video Post");
  list_->setObjectName("filters");
  QPushButton* add = Button("Add...", "add");
  auto* layout = new QGridLayout(this);
  layout->addWidget(list_, 0, 0, 5, 1);
  layout->addWidget(add, 0, 1);
  layout->addWidget(remove_, 1, 1);
  layout->addWidget(setup_, 2, 1);
  layout->addWidget(about_, 3, 1);
  layout->setRowStretch(4, 1);
  // Room for a few filters' names beside the buttons.
  list_->setMinimumSize(220, 140);
  // Filters take a desktop window handle as the owner of their dialogs, so this widget needs one.
  // The procedure handles no messages and returns 0 for each.
  handle_ = desktop::qt::WrapWidget(
      this, [](desktop::WindowHandle, unsigned, desktop::WParam, desktop::LParam) { return 0; });

  connect(list_, &QListWidget::currentRowChanged, this, [this] { Refresh(); });
  connect(add, &QPushButton::clicked, this, [this] { Add(); });
  connect(remove_, &QPushButton::clicked, this, [this] { Remove(); });
  connect(setup_, &QPushButton::clicked, this, [this] {
    if (ImageFilter* filter = Current()) filter->ShowControl(handle_);
    // Lists the filters again, since the set-up may have changed the description that a row shows.
    Refresh();
  });
  connect(about_, &QPushButton::clicked, this, [this] {
    if (ImageFilter* filter = Current()) filter->ShowAbout(handle_);
  });
  // Fills the list from the scene and sets the buttons' first state.
  Refresh();
}

// Null when no row is chosen or when the row lies past the end of the queue, as it can while the
// list is older than the queue.
ImageFilter* VideoPostWindow::Current() const {
  const std::vector<ImageFilter*>& filters = core_.GetScene().Filters().Items();
  const int row = list_->currentRow();
  return row >= 0 && row < static_cast<int>(filters.size()) ? filters[row] : nullptr;
}

void VideoPostWindow::Refresh() {
  const std::vector<ImageFilter*>& filters = core_.GetScene().Filters().Items();
  // Clearing the list and setting its row would emit currentRowChanged, which is connected to this
  // very method.
  const QSignalBlocker quiet(list_);
  const int row = list_->currentRow();
  list_->clear();
  for (const ImageFilter* filter : filters) {
    list_->addItem(QString::fromStdString(filter->Description()));
  }
  // Keeps the row where it can. After the last of three filters is removed, row 2 becomes min(2,
  // 1) = 1; an empty list gives -1.
  list_->setCurrentRow(std::min(row, list_->count() - 1));
  // A list that had no current row, such as one just filled for the first time, starts at its
  // first filter.
  if (list_->currentRow() < 0 && list_->count() > 0) list_->setCurrentRow(0);
  const bool chosen = Current() != nullptr;
  setup_->setEnabled(chosen);
  about_->setEnabled(chosen);
  remove_->setEnabled(chosen);
}

void VideoPostWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return QWidget::keyPressEvent(event);
  close();
}

void VideoPostWindow::Add() {
  std::vector<ClassDesc*> kinds;
  std::vector<desktop::MenuItem> items;
  for (ClassDesc* desc : core_.Classes()) {
    if (desc->SuperClassID() != kFilterSuperClass) continue;
    // A filter is offered under the name that the queue will show for it, which only an instance
    // can tell.
    const Ref<ReferenceTarget> sample = core_.CreateInstance(desc->SuperClassID(), desc->ClassID());
    const auto* filter = dynamic_cast<const ImageFilter*>(sample.get());
    if (!filter) continue;
    kinds.push_back(desc);
    // Taken after the push, so the menu's ids start at 1 and id n stands for kinds[n - 1].
    items.push_back({filter->Description(), static_cast<int>(kinds.size())});
  }
  if (items.empty()) return;
  const QPoint at = QCursor::pos();
  const std::optional<int> chosen = desktop::TrackPopupMenu(items, {at.x(), at.y()});
  // No choice, or an id outside the menu's own, adds nothing.
  if (!chosen || *chosen < 1 || *chosen > static_cast<int>(kinds.size())) return;
  ClassDesc& desc = *kinds[*chosen - 1];
  // The static cast relies on the loop above, which offered only classes whose sample passed the
  // dynamic cast.
  auto* filter =
      static_cast<ImageFilter*>(core_.CreateInstance(desc.SuperClassID(), desc.ClassID()));
  if (!filter) return;
  Scene& scene = core_.GetScene();
  scene.Filters().Append(filter);
  // Adding a filter also switches the queue on for the scene. Remove leaves this setting as it is.
  scene.settings.useVideoPost = true;
  Refresh();
  // Must follow Refresh, which creates the new row. Signals are live again here, so a change of
  // row refreshes the buttons too.
  list_->setCurrentRow(list_->count() - 1);
}

// The row is passed to the queue only after Current has confirmed that it is in range.
void VideoPostWindow::Remove() {
  const int row = list_->currentRow();
  if (!Current()) return;
  core_.GetScene().Filters().Remove(row);
  Refresh();
}

}  // namespace host
