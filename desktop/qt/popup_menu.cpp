/*
 * Shows a menu at a point on the screen and waits for the user's choice. The result is the chosen
 * item's id, or nothing if the menu is dismissed or there is no display.
 */
#include <QMenu>

#include "desktop/application.h"
#include "desktop/common_dialogs.h"
#include "desktop/mouse.h"
#include "desktop/qt/convert.h"

namespace desktop {

std::optional<int> TrackPopupMenu(const std::vector<MenuItem>& items, Point at) {
  if (!HasDisplay()) return std::nullopt;
  QMenu menu;
  for (const MenuItem& item : items) {
    // An item without text becomes a separator, and its id is ignored.
    if (item.text.empty()) {
      menu.addSeparator();
    } else {
      menu.addAction(qt::ToQt(item.text))->setData(item.id);
    }
  }
  ReleaseCapture();
  const QAction* chosen = menu.exec(qt::ToQt(at));
  return chosen ? std::optional(chosen->data().toInt()) : std::nullopt;
}

}  // namespace desktop
