// The operations of a tree control, on its handle. Item handles are never reused: one whose item is
// gone behaves like kNoItem. The notifications are in controls.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "desktop/controls.h"

namespace desktop {

class TreeView {
 public:
  explicit TreeView(WindowHandle window = kNoWindow) : window_(window) {}

  WindowHandle Window() const { return window_; }

  // For the items that are inserted afterwards.
  void SetImageList(const ImageList& images) const;
  // The most characters that the user may type into a label.
  void SetEditLimit(int characters) const;

  // Appends to `parent`, or with kNoItem to the roots. `openImage` shows while the item is
  // expanded.
  TreeItem Insert(TreeItem parent, std::string_view text, LParam value, int image = -1,
                  int openImage = -1) const;
  // With kNoItem, empties the tree.
  void DeleteChildren(TreeItem parent) const;

  // With kNoItem, the roots.
  std::vector<TreeItem> Children(TreeItem parent) const;
  LParam Value(TreeItem item) const;
  std::string Text(TreeItem item) const;
  void SetText(TreeItem item, std::string_view text) const;

  TreeItem Selection() const;
  // Also scrolls the item into view.
  void Select(TreeItem item) const;

  // The item at a point in the control's client coordinates.
  TreeItem HitTest(Point point) const;
  // Marks the item that a drop would land on.
  void SetDropHighlight(TreeItem item) const;
  TreeItem DropHighlight() const;
  // The item as it looks, for a DragImage.
  Picture CreateDragImage(TreeItem item) const;

  // The rows in view (the last is the last that shows whole), and an item's neighbours among the
  // rows, in view or not.
  TreeItem FirstVisible() const;
  TreeItem LastVisible() const;
  TreeItem Above(TreeItem item) const;
  TreeItem Below(TreeItem item) const;

 private:
  WindowHandle window_;
};

}  // namespace desktop
