// The door between window handles and Qt, for the editor and the tests' fixtures. Plug-ins and the
// rest of the host never include it.
#pragma once

#include "desktop/picture.h"
#include "desktop/types.h"

class QImage;
class QWidget;

namespace desktop::qt {

// Null for a window that is gone or message-only.
QWidget* WidgetOf(WindowHandle window);
// The innermost window that holds the widget.
WindowHandle WindowOf(const QWidget* widget);

// Makes a window of a widget that its caller goes on owning. The procedure gets what is sent to the
// handle and msg::kHelp; the widget's own events stay its own. The window is destroyed with the
// widget at the latest.
WindowHandle WrapWidget(QWidget* widget, WindowProc proc, WindowHandle parent = kNoWindow);

// Moves a top-level window that is about to be shown, at the size that it will have, beside its
// owner, right of it where the screen has room, else left of it, else into the screen's lower right
// corner, away from the owner's toolbars; wholly on the screen in every case.
void PlaceBeside(QWidget& window, const QWidget& owner);
// Moves a top-level window that has grown back wholly onto its screen, as far as it fits.
void KeepOnScreen(QWidget& window);

QImage ToImage(const Picture& picture);
Picture ToPicture(const QImage& image);

}  // namespace desktop::qt
