// The spinner: two arrows that step or drag the number in the edit box beside them.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "desktop/drawing.h"
#include "desktop/mouse.h"
#include "host/core/controls/control_window.h"
#include "host/sdk/math.h"

namespace host {
namespace {

using desktop::LParam;
using desktop::LResult;
using desktop::WindowHandle;
using desktop::WParam;

constexpr const char* kClassName = "SpinnerControl";
constexpr desktop::Size kArrowsSize{14, 20};
// A press that moves fewer pixels than this is a click.
constexpr int kDragThreshold = 3;
constexpr int kShownDigits = 6;

// Steps of 0.1f leave crumbs, which would show as 1.49012e-08 where the user expects 0.
double RoundOffCrumbs(double value) {
  constexpr double kResolution = 1e5;
  return std::round(value * kResolution) / kResolution;
}

std::optional<double> ParseNumber(std::string text) {
  std::erase(text, ' ');
  std::ranges::replace(text, ',', '.');
  const char* end = text.data() + text.size();
  double value = 0;
  const auto [stop, error] = std::from_chars(text.data() + text.starts_with('+'), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

class Spinner final : public ControlWindow<ISpinnerControl> {
 public:
  static constexpr ControlKind kKind = ControlKind::Spinner;

  using ControlWindow::ControlWindow;

  void SetUp(WindowHandle edit, bool integer, double min, double max, double value, float scale) {
    edit_ = edit;
    integer_ = integer;
    min_ = min;
    max_ = max;
    scale_ = scale;
    Set(value, false);
    desktop::SetWindowProc(
        edit, [arrows = window_](WindowHandle, unsigned message, WParam, LParam) {
          return message == desktop::msg::kEditEntered ? desktop::SendMessage(arrows, message) : 0;
        });
  }

  void Enable(bool enable) override {
    ControlWindow::Enable(enable);
    desktop::EnableWindow(edit_, enable);
  }

  void SetValue(float value, bool notify) override { Set(value, notify); }
  void SetValue(int value, bool notify) override { Set(value, notify); }
  float GetFVal() const override { return static_cast<float>(value_); }
  int GetIVal() const override { return TruncToInt(std::round(value_)); }
  void SetScale(float scale) override { scale_ = scale; }
  void SetLimits(float min, float max) override {
    min_ = min;
    max_ = max;
    Set(value_, false);
  }

  LResult Handle(unsigned message, WParam keys, LParam position) {
    using namespace desktop::msg;
    const int y = desktop::PointOf(position).y;
    if (message == kPaint) Paint();
    if (message == kEditEntered) TakeTypedValue();
    if (message == kLeftDown && !press_) BeginPress(y);
    if (!press_) return 0;

    // A dialog that opened in mid-drag may have kept the release from us.
    const bool lostButton = message == kMouseMove && !(keys & desktop::keys::kLeftButton);
    if (message == kMouseMove && !lostButton) DragTo(y);
    if (message == kLeftUp && !press_->dragging) Step(IsUpperArrow(press_->y) ? 1 : -1);
    if (message == kRightDown) Set(press_->value, true);
    if (message == kLeftUp || message == kRightDown || lostButton) EndPress(message != kRightDown);
    return 0;
  }

 private:
  struct Press {
    int y;
    double value;
    bool dragging = false;
  };

  void Set(double value, bool notify) {
    if (std::isnan(value)) value = 0;
    // Adding 0 turns -0 into 0.
    value_ = std::max(min_, std::min(integer_ ? std::round(value) : value, max_)) + 0.0;
    desktop::SetWindowText(edit_, Text());
    if (notify) TellDialog(msg::kSpinnerChange, press_.has_value());
  }

  std::string Text() const {
    if (integer_) return std::to_string(GetIVal());
    char text[32];
    return {
        text,
        std::to_chars(text, std::end(text), value_, std::chars_format::general, kShownDigits).ptr};
  }

  // What is not a number gives way to the old value.
  void TakeTypedValue() {
    const std::optional<double> typed = ParseNumber(desktop::GetWindowText(edit_));
    Set(typed.value_or(value_), typed.has_value());
    if (typed) TellDialog(msg::kEditEnter, desktop::GetDlgCtrlID(edit_), false);
  }

  void BeginPress(int y) {
    press_ = {y, value_};
    desktop::SetCapture(window_);
    desktop::InvalidateRect(window_);
    TellDialog(msg::kSpinnerButtonDown, false);
  }

  void DragTo(int y) {
    press_->dragging |= std::abs(press_->y - y) >= kDragThreshold;
    if (press_->dragging) Step(press_->y - y);
  }

  void Step(int steps) {
    Set(RoundOffCrumbs(press_->value + steps * static_cast<double>(scale_)), true);
  }

  void EndPress(bool accept) {
    press_.reset();
    if (desktop::GetCapture() == window_) desktop::ReleaseCapture();
    desktop::InvalidateRect(window_);
    TellDialog(msg::kSpinnerButtonUp, accept);
  }

  bool IsUpperArrow(int y) const { return y < desktop::GetClientRect(window_).Height() / 2; }

  void Paint() const {
    using namespace desktop::colors;
    desktop::DeviceContext dc(window_);
    desktop::Picture face(dc.Bounds().Width(), dc.Bounds().Height());
    const float width = face.Width(), height = face.Height();

    // The frame runs off the left side, where the edit box's own closes it.
    const desktop::PointF topLeft{-4, 0.5f}, bottomRight{width - 0.5f, height - 0.5f};
    constexpr desktop::ColorRef kFace = desktop::Rgb(248, 248, 248);
    face.FillRect(topLeft, bottomRight, press_ ? kButtonFace : IsEnabled() ? kFace : kMenu, 2);
    face.StrokeRect(topLeft, bottomRight, kButtonShadow, 1, 2);

    const float x = (width - 1) / 2;
    for (const float direction : {-1.f, 1.f}) {
      const float base = height / 2 + 2 * direction;
      face.FillPolygon({{x - 3.5f, base}, {x + 3.5f, base}, {x, base + 4 * direction}},
                       IsEnabled() ? kDarkShadow : desktop::Ink(kGrayText, 0.6f));
    }
    dc.DrawPicture(face, 0, 0);
  }

  WindowHandle edit_ = desktop::kNoWindow;
  bool integer_ = false;
  // Doubles hold every int and every float exactly.
  double min_ = 0, max_ = 0, value_ = 0;
  float scale_ = 1;
  std::optional<Press> press_;
};

std::shared_ptr<ISpinnerControl> SetUp(WindowHandle dialog, int spinnerId, int editId, bool integer,
                                       double min, double max, double value, float scale) {
  const auto spinner = FindControl<Spinner>(desktop::GetDlgItem(dialog, spinnerId));
  if (spinner) spinner->SetUp(desktop::GetDlgItem(dialog, editId), integer, min, max, value, scale);
  return spinner;
}

}  // namespace

desktop::WindowClass SpinnerClass() {
  return {.name = kClassName, .proc = ControlClassProc<Spinner>, .size = kArrowsSize};
}

std::shared_ptr<ISpinnerControl> SetupFloatSpinner(WindowHandle dialog, int spinnerId, int editId,
                                                   float min, float max, float value, float scale) {
  return SetUp(dialog, spinnerId, editId, false, min, max, value, scale);
}

std::shared_ptr<ISpinnerControl> SetupIntSpinner(WindowHandle dialog, int spinnerId, int editId,
                                                 int min, int max, int value) {
  return SetUp(dialog, spinnerId, editId, true, min, max, value, 1);
}

std::shared_ptr<ISpinnerControl> GetISpinner(WindowHandle spinner) {
  return FindControl<Spinner>(spinner);
}

desktop::Row rows::Spinner(int editId, int spinnerId) {
  return Joined({Edit(editId), Custom(kClassName, spinnerId)});
}

desktop::Row rows::Spinner(std::string label, int editId, int spinnerId) {
  return Field(std::move(label), Spinner(editId, spinnerId));
}

}  // namespace host
