/*
 * Runs the dialog that moves names between the scene's list and the chosen list, and sets the
 * flags through radio buttons. Each click goes through Handle, where Apply changes the editor's
 * copy and Show then redraws every control from it, so the copy is the only state to keep right.
 * The caller's list is replaced only after OK.
 */
#include "host/core/controls/exclusion_dialog.h"

#include <algorithm>
#include <utility>

#include "desktop/controls.h"
#include "desktop/dialog.h"
#include "host/sdk/name_tab.h"

namespace host {
namespace {

using namespace desktop;
using namespace exclusion_dialog;

constexpr std::uint32_t kAffectBoth = NameTab::kAffectIllumination | NameTab::kAffectShadowCasting;

// A radio button stands for one value of some of the list's flags.
struct FlagButton {
  Id id;
  // A click replaces the bits under mask by value and leaves the others alone. Buttons that share
  // a mask exclude one another.
  std::uint32_t mask, value;
};
constexpr FlagButton kFlagButtons[] = {
    {kExclude, NameTab::kInclude, 0},
    {kInclude, NameTab::kInclude, NameTab::kInclude},
    {kIllumination, kAffectBoth, NameTab::kAffectIllumination},
    {kShadowCasting, kAffectBoth, NameTab::kAffectShadowCasting},
    {kBoth, kAffectBoth, kAffectBoth},
};

DialogTemplate Layout(bool withShadowOptions) {
  using namespace desktop::rows;
  const Row affects =
      Group("Affects", {Line({Radio("Illumination", kIllumination),
                              Radio("Shadow Casting", kShadowCasting), Radio("Both", kBoth)})});
  // The shadow options are hidden, not left out, so the dialog has the same controls either way
  // and Show can set them all.
  return {kDialog,
          "Exclude/Include",
          {Line({Group("Mode", {Line({Radio("Exclude", kExclude), Radio("Include", kInclude)})}),
                 withShadowOptions ? affects : affects.Hidden()}),
           Line({Column({Label("Scene objects:"), List(kSceneList).Size(180, 200)}),
                 Column({Stretch(), Button("Add >", kAdd), Button("< Remove", kRemove),
                         Button("Clear", kClear), Stretch()}),
                 Column({Label("Listed objects:"), List(kChosenList).Size(180, 200)})}),
           OkCancel()}};
}

// Edits a copy of the list.
class Editor {
 public:
  // The list is copied, but the scene names are only referred to and must outlive the editor.
  Editor(NameTab list, const std::vector<std::string>& sceneNames)
      : list_(std::move(list)), sceneNames_(sceneNames) {}

  const NameTab& List() const { return list_; }

  LResult Handle(WindowHandle dialog, unsigned message, WParam wParam) {
    dialog_ = dialog;
    if (message == desktop::msg::kInitDialog) Show();
    // Only clicks may pass. Acting on other notifications of the lists would make Show refill them
    // while the user is selecting.
    if (message != desktop::msg::kCommand || HighWord(wParam) != kClicked) return 0;
    const int id = LowWord(wParam);
    if (id == kIdOk || id == kIdCancel) {
      EndDialog(dialog, id);
    } else {
      Apply(id);
      Show();
    }
    return 1;
  }

 private:
  void Apply(int id) {
    // For ids other than kAdd and kRemove the row read here goes unused.
    const WindowHandle from = GetDlgItem(dialog_, id == kAdd ? kSceneList : kChosenList);
    // The index is negative when nothing is selected, and then adding and removing do nothing.
    if (const int index = GetCurSel(from); index >= 0) {
      // Taken by its text, because the scene list leaves out names already chosen and its rows do
      // not match sceneNames_.
      if (id == kAdd) list_.names.push_back(GetString(from, index));
      // The row can serve as the index, since Fill adds the chosen names in their own order.
      if (id == kRemove) list_.names.erase(list_.names.begin() + index);
    }
    if (id == kClear) list_.names.clear();
    for (const FlagButton& button : kFlagButtons) {
      // With both affect flags set, a click on Illumination clears the two and sets its own again,
      // which leaves shadow casting off.
      if (button.id == id) list_.flags = (list_.flags & ~button.mask) | button.value;
    }
  }

  void Show() const {
    for (const FlagButton& button : kFlagButtons) {
      // Compares the whole masked value, so that with both affect flags set only the Both button
      // is checked.
      CheckDlgButton(dialog_, button.id, (list_.flags & button.mask) == button.value);
    }
    std::vector<std::string> others = sceneNames_;
    std::erase_if(others, [this](const std::string& name) { return list_.FindName(name) >= 0; });
    Fill(kSceneList, others);
    Fill(kChosenList, list_.names);
  }

  // The selection stays at its place, so that repeated clicks move a run of names.
  void Fill(int id, const std::vector<std::string>& names) const {
    const WindowHandle box = GetDlgItem(dialog_, id);
    // Has to be read before the reset, which empties the box.
    const int selected = GetCurSel(box);
    ResetContent(box);
    for (const std::string& name : names) AddString(box, name);
    // Removing row 2 of 5 selects row 2 of the remaining 4, the name that followed. Removing the
    // last row selects the new last one, and an empty list gives -1, no selection.
    SetCurSel(box, std::min(selected, GetCount(box) - 1));
  }

  NameTab list_;
  const std::vector<std::string>& sceneNames_;
  WindowHandle dialog_ = kNoWindow;
};

}  // namespace

bool EditExclusionList(WindowHandle parent, NameTab& list,
                       const std::vector<std::string>& sceneNames, bool withShadowOptions) {
  Editor editor(list, sceneNames);
  const auto proc = [&](WindowHandle dialog, unsigned message, WParam wParam, LParam) {
    return editor.Handle(dialog, message, wParam);
  };
  // Anything but OK returns before the caller's list is touched.
  if (DialogBoxParam(Layout(withShadowOptions), parent, proc) != kIdOk) return false;
  list = editor.List();
  return true;
}

}  // namespace host
