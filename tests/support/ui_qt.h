// What the sources behind ui.h share.
#pragma once

#include <QApplication>
#include <QWidget>

#include "desktop/qt/widgets.h"
#include "tests/support/ui.h"

namespace test {

// Lets layouts, repaints and focus changes run their course.
void Settle();

// Opens the rollups around a window, scrolls it into view and activates its top-level window. Null,
// and a failure, when it cannot be seen.
QWidget* Reveal(desktop::WindowHandle window);
QWidget* Reveal(desktop::WindowHandle dialog, int id);

// Replaces the text of a widget that has or takes the focus, by key events.
void TypeInto(QWidget& edit, std::string_view text);

// The visible top-level widget of a type.
template <class Widget>
Widget* FindTopLevel() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* found = qobject_cast<Widget*>(widget); found && found->isVisible()) return found;
  }
  return nullptr;
}

}  // namespace test
