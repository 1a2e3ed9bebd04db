// The tree of reflection groups on the Lens Reflections page: groups and their reflections,
// renaming, copying by drag and drop, and the dialog that creates reflections by the dozen.
#pragma once

#include <functional>
#include <optional>

#include "desktop/mouse.h"
#include "desktop/tree_view.h"
#include "glintfx/flare/ui/flare_dialogs.h"

namespace glintfx {

class ReflectionGroupDlgProc final : public FlareDialog {
 public:
  // An item's value: the set in the high word, the reflection or kNoReflection in the low one.
  static constexpr int kNoReflection = 0xFFFF;

  // The map that shows the selected reflection.
  explicit ReflectionGroupDlgProc(std::function<norvik::ParamMap*()> reflectionMap)
      : reflectionMap_(std::move(reflectionMap)) {}

  // Fills the tree again.
  void SetObject(LensFlareObject* flare) override;
  void Enable(bool on) const;

  int DlgProc(TimeValue t, norvik::ParamMap* map, desktop::WindowHandle dialog, unsigned message,
              desktop::WParam wParam, desktop::LParam lParam) override;

  // Asks for the count, the range and the seed, and makes the reflections.
  void CreateAutoReflectionsCommand(desktop::WindowHandle parent);

 private:
  desktop::TreeView Tree() const;
  void Fill();
  void RefreshSet(int set);
  desktop::TreeItem AddReflectionItem(desktop::TreeItem root, int set, int index) const;
  void SelectionChanged(desktop::TreeItem item);
  void ShowReflection(int set, int index) const;
  void MarkInPreview() const;
  void Command(int id);
  void NewGroup();
  void NewReflection();
  void CopySelection();
  void DeleteSelection();
  void EndRename(const desktop::Notification& note);
  void BeginDrag(desktop::TreeItem item);
  void DragOver(desktop::Point at) const;
  void ScrollWhileDragging() const;
  void Drop(desktop::Point at);
  desktop::TreeItem ItemAt(desktop::Point pageAt) const;
  void Fail(const char* text) const;

  std::function<norvik::ParamMap*()> reflectionMap_;
  desktop::WindowHandle page_ = desktop::kNoWindow;
  // -1 when nothing is selected, or a group alone.
  int set_ = -1, reflection_ = -1;
  bool markInPreview_ = false;

  struct Drag {
    int set, index;
    std::optional<desktop::DragImage> image;
  };
  std::optional<Drag> drag_;
};

}  // namespace glintfx
