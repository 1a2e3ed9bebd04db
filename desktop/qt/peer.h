// The Qt side of a window: its widget and what the desktop keeps beside it. Private to the desktop
// layer. Other threads touch only `surface` and `size`.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/core/surface.h"
#include "desktop/core/window_table.h"
#include "desktop/qt/widgets.h"
#include "desktop/screen.h"

class QLayout;
class QObject;
class QTimer;

namespace desktop::qt {

// What a window does with its surface.
enum class Painting {
  None,    // It has none: Qt paints the widget.
  Canvas,  // Others draw into it when they like.
  Self,    // It is sent msg::kPaint, and hears the mouse.
};

struct PeerOptions {
  Painting painting = Painting::None;
  std::optional<ColorRef> background;
  bool doubleClicks = false;
  bool borrowed = false;  // The widget is its maker's to delete.
  unsigned style = 0;
  int templateId = 0;
  QLayout* room = nullptr;  // Where child dialogs and scrolling columns go.
};

struct Peer final : core::Peer, PeerOptions {
  Peer(QWidget* widget, const PeerOptions& options);

  void Close() override;
  // Brings `size` and the surface to the widget's size.
  void FollowSize();

  QWidget* widget;  // Null once the window is gone.
  WindowHandle handle = kNoWindow;
  const std::shared_ptr<core::Surface> surface;
  std::atomic<Size> size;
  bool paintDue = true;
  std::map<int, QTimer*> timers;
};

// Makes a window of a widget.
WindowHandle Attach(QWidget* widget, core::WindowSpec spec, const PeerOptions& options = {});
// The same for a window of a registered class, which is then sent msg::kCreate.
WindowHandle AttachClass(QWidget* widget, const WindowClass& windowClass, WindowHandle parent,
                         int id = 0, unsigned style = 0);

std::shared_ptr<Peer> PeerOf(WindowHandle window);
// Only for the very widget of a window; WindowOf also looks at those around it.
std::shared_ptr<Peer> PeerOf(const QObject* object);
// In the order of their making.
std::vector<WindowHandle> AllWindows();

template <class Widget>
Widget* WidgetAs(WindowHandle window) {
  return dynamic_cast<Widget*>(WidgetOf(window));
}

// What owns a popup is the top-level window around the one that asked for it.
WindowHandle TopLevelOf(WindowHandle window);
QWidget* OwnerWidget(WindowHandle owner);

}  // namespace desktop::qt
