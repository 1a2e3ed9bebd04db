/*
 * Holds one rollup per page, matched by index, and points them at the object being edited.
 * BeginEdit records that object; EndEdit and RefreshControls ignore calls for any other.
 */
#include "glintfx/base/page_editor.h"

#include "host/sdk/interface.h"
#include "host/sdk/object.h"

namespace glintfx {

PageEditor::PageEditor(std::vector<EditorPage> pages) : pages_(std::move(pages)) {
  rollups_.reserve(pages_.size());
  for (const EditorPage& page : pages_) rollups_.emplace_back(page.layout, page.flags);
}

PageEditor::~PageEditor() {
  for (norvik::Rollup& rollup : rollups_) rollup.Close();
}

void PageEditor::BeginEdit(Object& object, Interface& core) {
  if (core.IsNetServer()) return;
  edited_ = &object;
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const EditorPage& page = pages_[i];
    norvik::Rollup& rollup = rollups_[i];
    // The page may still be open from the previous object, so one that does not apply is closed
    // and not merely skipped.
    if (page.shows && !page.shows(object)) {
      rollup.Close();
      continue;
    }
    const bool opened = rollup.Show(
        page.arrays(object), page.titledByClass ? object.GetClassName() : page.layout.dialog.title);
    if (page.bind && rollup.Map()) page.bind(*rollup.Map(), object, opened);
  }
}

void PageEditor::EndEdit(Object& object, Interface&, bool removeUI) {
  // If another object's BeginEdit came first, the rollups already belong to that one and must
  // stay.
  if (&object != edited_) return;
  edited_ = nullptr;
  if (!removeUI) return;
  for (norvik::Rollup& rollup : rollups_) rollup.Close();
}

void PageEditor::RefreshControls(Object& object) {
  if (&object != edited_) return;
  for (norvik::Rollup& rollup : rollups_) rollup.Refresh();
}

}  // namespace glintfx
