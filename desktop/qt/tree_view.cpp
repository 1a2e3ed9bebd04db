/*
 * Implements the tree control on a QTreeWidget whose items the callers know only by handle. An
 * operation first looks up the Tree behind the window and then the item in that tree's map; if
 * either is missing, it does nothing or answers an empty value. Each item also carries its handle
 * as data, which leads back from Qt's pointers to handles. In the other direction, the tree and
 * its label editor report selection, editing and dragging through qt::Notify. The map has to
 * change together with the items, which is the work of Append and DeleteChildren.
 */
#include "desktop/tree_view.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <unordered_map>
#include <utility>

#include "desktop/drawing.h"
#include "desktop/qt/control_widgets.h"
#include "desktop/qt/convert.h"
#include "desktop/qt/peer.h"

namespace desktop {
namespace {

constexpr int kHandleRole = Qt::UserRole;
// Holds the caller's own value, which is stored and handed back without being interpreted.
constexpr int kValueRole = Qt::UserRole + 1;
constexpr int kDropHighlightAlpha = 90;

TreeItem HandleIn(const QVariant& data) { return static_cast<TreeItem>(data.toULongLong()); }

TreeItem HandleOf(const QTreeWidgetItem* item) {
  return item ? HandleIn(item->data(0, kHandleRole)) : kNoItem;
}

// Reports the editing of a label and leaves it to the dialog to change the item.
class LabelEditor final : public QStyledItemDelegate {
 public:
  explicit LabelEditor(QWidget* tree) : QStyledItemDelegate(tree), tree_(tree) {}

  // Remembers the item, because destroyEditor reports the end of the edit under the same handle. A
  // limit of 0 leaves QLineEdit's own maximum in place.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex& index) const override {
    auto* edit = new QLineEdit(parent);
    if (limit > 0) edit->setMaxLength(limit);
    edited_ = HandleIn(index.data(kHandleRole));
    qt::Notify(tree_, NotifyCode::TreeBeginEdit, edited_);
    return edit;
  }

  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const override {
    const auto* edit = static_cast<QLineEdit*>(editor);
    // The model is deliberately left alone; the text only waits here for destroyEditor. Accepting
    // a label without having typed leaves entered_ empty.
    if (edit->isModified()) entered_ = edit->text().toStdString();
  }

  void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
    QStyledItemDelegate::destroyEditor(editor, index);
    // Runs after setModelData when the edit is accepted, and without it when the edit is
    // cancelled. The notification therefore carries a text only if the user changed and accepted
    // it. The exchange empties entered_, so that the next edit cannot report this text again.
    qt::Notify(tree_, NotifyCode::TreeEndEdit, edited_, std::exchange(entered_, std::nullopt));
  }

  int limit = 0;

 private:
  QWidget* tree_;
  // Mutable because Qt declares the delegate's functions const, while an edit has to be remembered
  // from one call to the next.
  mutable TreeItem edited_ = kNoItem;
  mutable std::optional<std::string> entered_;
};

class Tree final : public QTreeWidget {
 public:
  Tree() {
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setIndentation(14);
    // A double click starts editing the label, so it must not expand the item as well.
    setExpandsOnDoubleClick(false);
    setEditTriggers(DoubleClicked | EditKeyPressed);
    setItemDelegate(editor);
    // Selection changes made by code under a QSignalBlocker do not come through here. Select
    // therefore notifies by itself.
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { NotifySelection(); });
  }

  QSize sizeHint() const override { return {170, 150}; }
  QSize minimumSizeHint() const override { return sizeHint(); }

  QTreeWidgetItem* Find(TreeItem handle) const {
    const auto found = items_.find(handle);
    return found == items_.end() ? nullptr : found->second;
  }

  QTreeWidgetItem* FindParent(TreeItem handle) const {
    // Top-level items are children of Qt's invisible root, so kNoItem as a parent needs no special
    // case in the callers.
    return handle == kNoItem ? invisibleRootItem() : Find(handle);
  }

  QTreeWidgetItem* Append(QTreeWidgetItem* parent) {
    // Shared by all trees, so a handle from one tree finds nothing in another. The first handle is
    // 1.
    static qulonglong lastHandle = 0;
    auto* item = new QTreeWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    item->setData(0, kHandleRole, ++lastHandle);
    parent->addChild(item);
    return items_[HandleOf(item)] = item;
  }

  void DeleteChildren(QTreeWidgetItem* parent) {
    const QSignalBlocker quiet(this);
    // Has to come first, while the children can still be reached through their parent. After that
    // takeChildren hands them over, and deleting each one deletes its descendants too.
    Forget(parent);
    qDeleteAll(parent->takeChildren());
  }

  TreeItem Selection() const { return HandleOf(selectedItems().value(0)); }
  void NotifySelection() { qt::Notify(this, NotifyCode::TreeSelectionChanged, Selection()); }

  LabelEditor* const editor = new LabelEditor(this);
  std::vector<QPixmap> images;
  TreeItem dropHighlight = kNoItem;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    pressedAt_ = event->position().toPoint();
    // Pressing on empty space gives kNoItem, and then no drag can begin.
    pressed_ = HandleOf(itemAt(pressedAt_));
    QTreeWidget::mousePressEvent(event);
  }

  // Qt would sweep the selection along with the mouse.
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!(event->buttons() & Qt::LeftButton)) return QTreeWidget::mouseMoveEvent(event);
    const int distance = (event->position().toPoint() - pressedAt_).manhattanLength();
    if (pressed_ != kNoItem && distance >= QApplication::startDragDistance()) {
      // Clearing pressed_ limits this to one notification per press. With a drag distance of 10, a
      // move from (20, 20) to (26, 25) counts as 6 + 5 = 11 and begins the drag.
      qt::Notify(this, NotifyCode::TreeBeginDrag, std::exchange(pressed_, kNoItem));
    }
  }

 private:
  // Takes the whole subtree out of the map, since deleting a child frees its descendants and their
  // entries would be left pointing at freed items.
  void Forget(const QTreeWidgetItem* parent) {
    for (int index = 0; index < parent->childCount(); ++index) {
      const QTreeWidgetItem* child = parent->child(index);
      // Qt would move the selection to a neighbour.
      if (child == currentItem()) setCurrentItem(nullptr);
      Forget(child);
      items_.erase(HandleOf(child));
    }
  }

  std::unordered_map<TreeItem, QTreeWidgetItem*> items_;
  QPoint pressedAt_;
  TreeItem pressed_ = kNoItem;
};

Tree* TreeOf(WindowHandle window) { return qt::WidgetAs<Tree>(window); }

QTreeWidgetItem* ItemOf(WindowHandle window, TreeItem handle) {
  const Tree* tree = TreeOf(window);
  return tree ? tree->Find(handle) : nullptr;
}

QTreeWidgetItem* ParentOf(WindowHandle window, TreeItem handle) {
  const Tree* tree = TreeOf(window);
  return tree ? tree->FindParent(handle) : nullptr;
}

QIcon IconOf(const Tree& tree, int image, int openImage) {
  QIcon icon;
  // Qt draws an expanded item's icon in the On state. An index outside the list, such as the
  // default -1, adds nothing; with only the closed image given, QIcon uses that for both states.
  for (const auto& [index, state] : {std::pair{image, QIcon::Off}, {openImage, QIcon::On}}) {
    if (index >= 0 && index < std::ssize(tree.images)) {
      icon.addPixmap(tree.images[index], QIcon::Normal, state);
    }
  }
  return icon;
}

}  // namespace

QWidget* qt::MakeTree() { return new Tree; }

void TreeView::SetImageList(const ImageList& images) const {
  Tree* tree = TreeOf(window_);
  if (!tree) return;
  tree->images.clear();
  for (const Picture& image : images)
    tree->images.push_back(QPixmap::fromImage(qt::ToImage(image)));
  // The first image sets the icon size for the whole tree.
  if (!images.empty()) tree->setIconSize(tree->images.front().size());
}

void TreeView::SetEditLimit(int characters) const {
  if (Tree* tree = TreeOf(window_)) tree->editor->limit = characters;
}

TreeItem TreeView::Insert(TreeItem parent, std::string_view text, LParam value, int image,
                          int openImage) const {
  QTreeWidgetItem* parentItem = ParentOf(window_, parent);
  if (!parentItem) return kNoItem;
  // A parent item was found, so the tree exists.
  Tree& tree = *TreeOf(window_);
  QTreeWidgetItem* item = tree.Append(parentItem);
  item->setText(0, qt::ToQt(text));
  item->setData(0, kValueRole, static_cast<qlonglong>(value));
  item->setIcon(0, IconOf(tree, image, openImage));
  return HandleOf(item);
}

void TreeView::DeleteChildren(TreeItem parent) const {
  if (QTreeWidgetItem* item = ParentOf(window_, parent)) TreeOf(window_)->DeleteChildren(item);
}

std::vector<TreeItem> TreeView::Children(TreeItem parent) const {
  const QTreeWidgetItem* item = ParentOf(window_, parent);
  std::vector<TreeItem> children;
  for (int index = 0; item && index < item->childCount(); ++index) {
    children.push_back(HandleOf(item->child(index)));
  }
  return children;
}

LParam TreeView::Value(TreeItem handle) const {
  const QTreeWidgetItem* item = ItemOf(window_, handle);
  return item ? item->data(0, kValueRole).toLongLong() : 0;
}

std::string TreeView::Text(TreeItem handle) const {
  const QTreeWidgetItem* item = ItemOf(window_, handle);
  return item ? item->text(0).toStdString() : "";
}

void TreeView::SetText(TreeItem handle, std::string_view text) const {
  if (QTreeWidgetItem* item = ItemOf(window_, handle)) item->setText(0, qt::ToQt(text));
}

TreeItem TreeView::Selection() const {
  const Tree* tree = TreeOf(window_);
  return tree ? tree->Selection() : kNoItem;
}

void TreeView::Select(TreeItem handle) const {
  Tree* tree = TreeOf(window_);
  if (!tree) return;
  {
    // Holds back Qt's own signal, so that the call below is the one notification. It is sent even
    // if the item was selected already.
    const QSignalBlocker quiet(tree);
    tree->setCurrentItem(tree->Find(handle), 0, QItemSelectionModel::ClearAndSelect);
  }
  tree->scrollToItem(tree->Find(handle));
  tree->NotifySelection();
}

TreeItem TreeView::HitTest(Point point) const {
  const Tree* tree = TreeOf(window_);
  if (!tree || !tree->viewport()->geometry().contains(qt::ToQt(point))) return kNoItem;
  // The point counts from the control's corner, but itemAt counts from the viewport's, which lies
  // inside the frame. With a frame of 1 pixel, (11, 31) becomes (10, 30).
  return HandleOf(tree->itemAt(qt::ToQt(point) - tree->viewport()->pos()));
}

void TreeView::SetDropHighlight(TreeItem handle) const {
  Tree* tree = TreeOf(window_);
  if (!tree) return;
  // Stores the new handle and clears the old item's tint in one step. Find gives null if the old
  // item has been deleted meanwhile.
  if (auto* old = tree->Find(std::exchange(tree->dropHighlight, handle))) old->setBackground(0, {});
  QColor tint = qt::ToColor(colors::kHighlight);
  tint.setAlpha(kDropHighlightAlpha);
  if (QTreeWidgetItem* item = tree->Find(handle)) item->setBackground(0, tint);
}

TreeItem TreeView::DropHighlight() const {
  const Tree* tree = TreeOf(window_);
  // Goes through Find, so a highlighted item that has since been deleted reads as kNoItem.
  return tree ? HandleOf(tree->Find(tree->dropHighlight)) : kNoItem;
}

Picture TreeView::CreateDragImage(TreeItem handle) const {
  const QTreeWidgetItem* item = ItemOf(window_, handle);
  if (!item) return {};
  const Tree& tree = *TreeOf(window_);
  // Grabs the row from the viewport as it is painted, so a selection or drop tint is in the
  // picture too.
  return qt::ToPicture(tree.viewport()->grab(tree.visualItemRect(item)).toImage());
}

TreeItem TreeView::FirstVisible() const {
  const Tree* tree = TreeOf(window_);
  return tree ? HandleOf(tree->itemAt(0, 0)) : kNoItem;
}

TreeItem TreeView::LastVisible() const {
  TreeItem last = kNoItem;
  for (TreeItem row = FirstVisible(); row != kNoItem; row = Below(row)) {
    const Tree& tree = *TreeOf(window_);
    // QRect's bottom is the last row of pixels inside. In a viewport 100 high with rows of 20, the
    // fifth row ends at 99 and counts, while the sixth ends at 119 and stops the walk. If not even
    // the first row fits, the answer is kNoItem.
    if (tree.visualItemRect(tree.Find(row)).bottom() >= tree.viewport()->height()) break;
    last = row;
  }
  return last;
}

TreeItem TreeView::Above(TreeItem handle) const {
  const QTreeWidgetItem* item = ItemOf(window_, handle);
  // Qt steps over the children of collapsed items, and gives null before the first row, which
  // becomes kNoItem.
  return item ? HandleOf(item->treeWidget()->itemAbove(item)) : kNoItem;
}

TreeItem TreeView::Below(TreeItem handle) const {
  const QTreeWidgetItem* item = ItemOf(window_, handle);
  return item ? HandleOf(item->treeWidget()->itemBelow(item)) : kNoItem;
}

}  // namespace desktop
