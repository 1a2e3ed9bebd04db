// The widgets behind the rows of a template. Private to the desktop layer.
#pragma once

#include "desktop/controls.h"
#include "desktop/dialog_template.h"

class QLayout;
class QWidget;

namespace desktop::qt {

// The height of a row with an edit box.
inline constexpr int kControlHeight = 20;

QWidget* MakeButton(const Row& row);
QWidget* MakeEdit();
QWidget* MakeCombo();
QWidget* MakeList();
QWidget* MakeTree();
// `pages` receives the layout that is to hold them.
QWidget* MakeTabs(QLayout*& pages);

// Tell the dialog around a control's widget. Nothing is sent once its window is gone.
void Command(const QWidget* control, int code);
void Notify(const QWidget* control, NotifyCode code, TreeItem item = kNoItem,
            std::optional<std::string> text = std::nullopt);

}  // namespace desktop::qt
