// The colour swatch, with the picker that a click opens.
#include <utility>

#include "desktop/drawing.h"
#include "host/core/controls/control_window.h"

namespace host {
namespace {

using desktop::ColorRef;
using desktop::WindowHandle;

constexpr const char* kClassName = "ColorSwatch";
constexpr desktop::Size kSwatchSize{44, 18};

class Swatch final : public ControlWindow<IColorSwatch> {
 public:
  static constexpr ControlKind kKind = ControlKind::Swatch;

  using ControlWindow::ControlWindow;

  void SetName(std::string_view name) { name_ = name; }

  void SetColor(ColorRef color, bool notify) override {
    Show(color);
    if (picker_) picker_->SetColor(color);
    if (notify) TellDialog(msg::kColorChange, true);
  }
  ColorRef GetColor() const override { return color_; }

  desktop::LResult Handle(unsigned message, desktop::WParam wParam, desktop::LParam lParam) {
    using namespace desktop::msg;
    if (message == kPaint) Paint();
    if (message == kLeftUp && desktop::GetClientRect(window_).Contains(desktop::PointOf(lParam))) {
      OpenPicker();
    }
    if (message == kDestroy || (message == kEnable && !wParam)) picker_.reset();
    return 0;
  }

 private:
  void Show(ColorRef color) {
    if (std::exchange(color_, color) != color) desktop::InvalidateRect(window_);
  }

  void OpenPicker() {
    const auto changed = [window = window_](ColorRef color, bool final) {
      // The dialog may destroy the swatch when it hears of the change.
      if (const auto self = FindControl<Swatch>(window)) {
        self->Show(color);
        self->TellDialog(msg::kColorChange, final);
      }
    };
    ColorPicker::Target target{"Color Selector: " + name_, color_, changed};
    if (picker_ && picker_->IsOpen()) return picker_->Retarget(std::move(target));
    picker_ = std::make_unique<ColorPicker>(window_, std::move(target));
  }

  void Paint() const {
    desktop::DeviceContext dc(window_);
    desktop::Picture face(dc.Bounds().Width(), dc.Bounds().Height());
    const desktop::PointF topLeft{0.5f, 0.5f};
    const desktop::PointF bottomRight{face.Width() - 0.5f, face.Height() - 0.5f};
    const float opacity = IsEnabled() ? 1 : 0.25f;
    face.FillRect(topLeft, bottomRight, {color_, opacity}, 2);
    face.StrokeRect(topLeft, bottomRight, {desktop::colors::kDarkShadow, opacity}, 1, 2);
    dc.DrawPicture(face, 0, 0);
  }

  ColorRef color_ = 0;
  std::string name_ = "Color";
  std::unique_ptr<ColorPicker> picker_;
};

}  // namespace

desktop::WindowClass SwatchClass() {
  return {
      .name = kClassName, .proc = ControlClassProc<Swatch>, .size = kSwatchSize, .stretches = true};
}

std::shared_ptr<IColorSwatch> GetIColorSwatch(WindowHandle window, ColorRef color,
                                              std::string_view name) {
  const auto swatch = FindControl<Swatch>(window);
  if (!swatch) return nullptr;
  swatch->SetName(name);
  swatch->SetColor(color, false);
  return swatch;
}

std::shared_ptr<IColorSwatch> GetIColorSwatch(WindowHandle window) {
  return FindControl<Swatch>(window);
}

desktop::Row rows::Swatch(int id) { return Custom(kClassName, id); }

desktop::Row rows::Swatch(std::string label, int id) { return Field(std::move(label), Swatch(id)); }

}  // namespace host
