// The host's button: a tool button of the desktop, plus dragging and dropping of scene objects.
#include <optional>
#include <utility>

#include "desktop/controls.h"
#include "desktop/drawing.h"
#include "desktop/mouse.h"
#include "host/core/controls/control_window.h"

namespace host {
namespace {

using desktop::WindowHandle;

// The style by which a tool button is known to be one of the host's.
constexpr unsigned kHostButtonStyle = 0x10000;
constexpr desktop::ColorRef kDefaultHighlight = desktop::Rgb(192, 255, 192);

// Keeps little state of its own: check, text and pictures live in the desktop's tool button, and
// only the highlight colour and the drag manager are held here.
class Button final : public ControlWindow<ICustButton> {
 public:
  static constexpr ControlKind kKind = ControlKind::Button;

  using ControlWindow::ControlWindow;

  void SetType(ButtonType type) override {
    desktop::SetButtonLatching(window_, type == ButtonType::Check);
  }
  void SetCheck(bool checked) override { desktop::SetChecked(window_, checked); }
  bool IsChecked() const override { return desktop::IsChecked(window_); }
  void SetText(std::string_view text) override { desktop::SetWindowText(window_, text); }
  void SetTooltip(std::string_view text) override { desktop::SetToolTip(window_, text); }

  void SetImage(const desktop::ImageList& images, int out, int in, int outDisabled,
                int inDisabled) override {
    const auto at = [&](int index) {
      // An index outside the list, such as -1, gives an empty picture.
      return index >= 0 && index < std::ssize(images) ? images[index] : desktop::Picture();
    };
    desktop::SetButtonPictures(window_, {at(out), at(in), at(outDisabled), at(inDisabled)});
  }

  void SetHighlightColor(desktop::ColorRef color) override {
    highlight_ = color;
    // Choosing a colour also turns the highlight on.
    SetCheckHighlight(true);
  }
  void SetCheckHighlight(bool on) override {
    // Turning it off leaves highlight_ alone, so that turning it on again brings back the same
    // colour.
    desktop::SetButtonHighlight(window_, on ? std::optional(highlight_) : std::nullopt);
  }

  // The manager is borrowed and must stay alive while it is set. With null, the button neither
  // starts a drag nor accepts a drop.
  void SetDADMgr(DADMgr* manager) override { manager_ = manager; }

  desktop::LResult Handle(unsigned message, desktop::WParam, desktop::LParam lParam) {
    using namespace desktop::msg;
    if (message == kBeginDrag && manager_ && manager_->GetDragType(window_) != 0) {
      // The capture brings later mouse messages here even when the cursor is over another window,
      // which is why FindDrop has to look up the window under the point.
      desktop::SetCapture(window_);
      return 1;
    }
    if (message == kMouseMove) {
      const bool welcome = FindDrop(desktop::PointOf(lParam)).has_value();
      desktop::SetCursor(welcome ? desktop::Cursor::Cross : desktop::Cursor::Forbidden);
    }
    // Either button ends the capture, but only letting go of the left one goes on to drop.
    if (message == kLeftUp || message == kRightDown) {
      desktop::ReleaseCapture();
      desktop::SetCursor(desktop::Cursor::Arrow);
    }
    if (message == kLeftUp) {
      if (const auto drop = FindDrop(desktop::PointOf(lParam))) {
        drop->manager->Drop(drop->object, drop->to, drop->type);
      }
    }
    return 0;
  }

 private:
  struct Drop {
    DADMgr* manager;
    ReferenceTarget* object;
    WindowHandle to;
    std::uint32_t type;
  };

  // What letting go at a point would do. The object is asked for anew, so it is never stale.
  std::optional<Drop> FindDrop(desktop::Point at) const {
    // The point is relative to this button and has to become a screen position before a window can
    // be looked up.
    const WindowHandle to = desktop::WindowFromPoint(desktop::ClientToScreen(window_, at));
    const auto target = FindControl<Button>(to);
    // The target must be another enabled host button with a manager of its own. FindControl gives
    // null for windows of other kinds.
    if (!manager_ || !target || to == window_ || !target->manager_ || !target->IsEnabled()) {
      return std::nullopt;
    }
    const std::uint32_t type = manager_->GetDragType(window_);
    ReferenceTarget* object = type != 0 ? manager_->GetInstance(window_, type) : nullptr;
    // This button's manager supplies the object, but the target's manager decides whether to take
    // it.
    if (!object || !target->manager_->OkToDrop(object, window_, to, type)) return std::nullopt;
    return Drop{target->manager_, object, to, type};
  }

  desktop::ColorRef highlight_ = kDefaultHighlight;
  DADMgr* manager_ = nullptr;
};

}  // namespace

std::shared_ptr<ICustButton> GetICustButton(WindowHandle window) {
  if (desktop::GetWindowStyle(window) != kHostButtonStyle) return nullptr;
  // Installs only once. A second installation would put a new object in the window's procedure and
  // lose the colour and manager of the first.
  if (!FindControl<Button>(window)) InstallControl<Button>(window);
  return FindControl<Button>(window);
}

desktop::Row rows::CustButton(std::string text, int id) {
  return ToolButton(std::move(text), id).Style(kHostButtonStyle);
}

}  // namespace host
