/*
 * Shows a modal list of the public texture map classes and returns the chosen one. The list's rows
 * and the entries vector are filled in the same order, so a row number leads straight to its
 * class.
 */
#include "host/core/controls/map_browser.h"

#include <vector>

#include "desktop/controls.h"
#include "desktop/dialog.h"
#include "host/sdk/module.h"

namespace host {

std::optional<ClassDesc*> BrowseMapClasses(desktop::WindowHandle parent,
                                           std::span<ClassDesc* const> classes) {
  using namespace desktop;
  using namespace map_browser;

  // The leading null stands for "NONE", so row 0 yields a null class and row 1 the first map.
  std::vector<ClassDesc*> entries{nullptr};
  for (ClassDesc* desc : classes) {
    if (desc->IsPublic() && desc->SuperClassID() == kTexmapSuperClass) entries.push_back(desc);
  }

  // Stays empty unless OK is pressed, which keeps cancelling apart from choosing "NONE".
  std::optional<ClassDesc*> chosen;
  const auto proc = [&](WindowHandle dialog, unsigned message, WParam wParam, LParam) {
    const WindowHandle list = GetDlgItem(dialog, kList);
    if (message == desktop::msg::kInitDialog) {
      for (const ClassDesc* desc : entries) AddString(list, desc ? desc->ClassName() : "NONE");
    }
    if (message != desktop::msg::kCommand) return 0;
    const int id = LowWord(wParam);
    // OK starts out disabled; a command from the list enables it once a row is selected.
    if (id == kList) EnableDlgItem(dialog, kIdOk, GetCurSel(list) >= 0);
    if (id == kIdOk) chosen = entries[GetCurSel(list)];
    if (id == kIdOk || id == kIdCancel) EndDialog(dialog, id);
    return 1;
  };

  using namespace desktop::rows;
  DialogBoxParam(
      {kDialog,
       "Map Browser",
       {List(kList).Size(240, 180),
        Line({Stretch(), Button("OK", kIdOk).Default().Disabled(), Button("Cancel", kIdCancel)})}},
      parent, proc);
  return chosen;
}

}  // namespace host
