/*
 * Keeps the state of one small button per window and turns messages into state changes, repaints
 * and command codes. A message other than a paint goes to Set and, if that does not take it, to
 * Track for the mouse; when either returns true the window is repainted, and Get then supplies the
 * answer. The mouse state rests on the capture, which the button takes on hover and gives up while
 * its parent handles a code.
 */
#include "norvik/controls/custom_button.h"

#include <memory>
#include <optional>

#include "desktop/drawing.h"
#include "desktop/mouse.h"
#include "desktop/screen.h"

namespace norvik {
namespace {

using namespace desktop;

constexpr Size kLeastSize{19, 18};
// Around a picture: the edge, and the pixel by which it moves when pressed.
constexpr int kPictureMargin = 2;

// Truncates to fit: with a size of 5, "Hello" is written as "Hell" and the terminator. Without
// room or a buffer nothing is written.
void CopyOut(const std::string& text, WParam size, LParam buffer) {
  if (size == 0 || buffer == 0) return;
  char* out = PointerOf<char>(buffer);
  out[text.copy(out, size - 1)] = '\0';
}

class Button {
 public:
  explicit Button(WindowHandle window) : window_(window), text_(GetWindowText(window)) {}

  LResult Handle(unsigned message, WParam wParam, LParam lParam) {
    if (message == msg::kPaint) {
      Paint();
    } else if (Set(message, wParam, lParam) || Track(message, PointOf(lParam))) {
      InvalidateRect(window_);
    }
    return Get(message, wParam, lParam);
  }

 private:
  bool Set(unsigned message, WParam wParam, LParam lParam) {
    switch (message) {
      case CUSTBTN_SETTYPE:
        latches_ = wParam == kCustButtonCheck;
        return true;
      case CUSTBTN_SETCHECK:
        checked_ = wParam != 0;
        return true;
      case CUSTBTN_SETTEXT:
        if (lParam) text_ = PointerOf<const char>(lParam);
        return true;
      case CUSTBTN_SETIMAGES:
        if (lParam) SetImages(*PointerOf<const ImageList>(lParam), wParam);
        return true;
      case CUSTBTN_SETHIGHLIGHT:
        highlight_ = static_cast<ColorRef>(lParam);
        return true;
      case CUSTBTN_SETTOOLTIP:
        if (lParam) toolTip_ = PointerOf<const char>(lParam);
        SetToolTip(window_, toolTip_);
        return true;
      case msg::kEnable:
        // The capture ends with it, so nothing else would tell that the mouse has left.
        if (!wParam) hot_ = pressed_ = false;
        return true;
      default:
        return false;
    }
  }

  LResult Get(unsigned message, WParam wParam, LParam lParam) const {
    if (message == CUSTBTN_GETTYPE) return latches_;
    if (message == CUSTBTN_GETCHECK) return checked_;
    if (message == CUSTBTN_GETIMAGES) return images_ ? ToParam(&*images_) : 0;
    if (message == CUSTBTN_GETHIGHLIGHT) return highlight_;
    if (message == CUSTBTN_GETTEXT) CopyOut(text_, wParam, lParam);
    if (message == CUSTBTN_GETTOOLTIP) CopyOut(toolTip_, wParam, lParam);
    return 0;
  }

  // The first picture alone sets the least size: 16 by 15 pixels ask for 20 by 19. An empty list
  // still replaces the text, but has no size to give.
  void SetImages(const ImageList& images, WParam indices) {
    images_ = images;
    indices_ = indices;
    if (images.empty()) return;
    SetMinimumSize(
        window_, {images[0].Width() + 2 * kPictureMargin, images[0].Height() + 2 * kPictureMargin});
  }

  // The button holds the capture while the mouse is over it, to learn when it leaves.
  bool Track(unsigned message, Point at) {
    switch (message) {
      case msg::kMouseMove:
        return Hover(at);
      case msg::kLeftDown:
        pressed_ = true;
        Hover(at);
        if (!latches_) checked_ = true;
        Notify(CUSTBTN_LEFTDOWN);
        return true;
      case msg::kLeftUp:
        Hover(at);
        ReleaseLeft();
        return true;
      case msg::kRightDown:
      case msg::kRightUp:
        // Clearing both drops a left press in progress and keeps Notify from taking the capture
        // back; the next move over the button makes it hot again.
        hot_ = pressed_ = false;
        Notify(message == msg::kRightDown ? CUSTBTN_RIGHTDOWN : CUSTBTN_RIGHTUP);
        return true;
      default:
        return false;
    }
  }

  bool Hover(Point at) {
    const bool wasHot = hot_;
    hot_ = GetClientRect(window_).Contains(at);
    // A held push button comes up when the mouse slides off and sinks when it returns. During a
    // drag this changes only together with hot_, so the result of Hover covers the repaint.
    if (!latches_ && pressed_) checked_ = hot_;
    // A pressed button keeps the capture outside its bounds as well, so that the release still
    // arrives here.
    Capture(hot_ || pressed_);
    return hot_ != wasHot;
  }

  void ReleaseLeft() {
    // A check button flips only if the press began on it and ends over it; a release outside
    // leaves it as it was. A push button ends unchecked. This needs pressed_ before it is cleared.
    checked_ = latches_ && checked_ != (hot_ && pressed_);
    pressed_ = false;
    Notify(CUSTBTN_LEFTUP);
  }

  // The parent may open a dialog, which needs the mouse.
  void Notify(int code) {
    InvalidateRect(window_);
    Capture(false);
    SendCommand(window_, code);
    // The state is read afresh, since the parent may have disabled the button meanwhile, which
    // clears hot_ and pressed_.
    if (IsWindowEnabled(window_)) Capture(hot_ || pressed_);
  }

  // Releases only a capture of its own, so one that another window has taken stays.
  void Capture(bool on) const {
    if (on) {
      SetCapture(window_);
    } else if (GetCapture() == window_) {
      ReleaseCapture();
    }
  }

  void Paint() const {
    DeviceContext dc(window_);
    const Rect bounds = dc.Bounds();
    const bool enabled = IsWindowEnabled(window_);
    const bool sunken = checked_ || (pressed_ && hot_);

    if (checked_ && enabled) dc.FillRect(bounds, highlight_);
    if (!images_) {
      dc.SetTextColor(enabled ? colors::kButtonText : colors::kGrayText);
      dc.DrawCenteredText(bounds, text_);
    } else if (const Picture* picture = CurrentPicture(enabled)) {
      dc.DrawPicture(*picture, (bounds.Width() - picture->Width()) / 2 + sunken,
                     (bounds.Height() - picture->Height()) / 2 + sunken);
    }
    if (sunken) {
      dc.DrawEdge(bounds, colors::kButtonShadow, colors::kWhite);
    } else if (pressed_ || hot_) {
      dc.DrawEdge(bounds, colors::kWhite, colors::kButtonShadow);
    }
  }

  const Picture* CurrentPicture(bool enabled) const {
    // Shifts by 24, 16, 8 or 0 bits to match the byte order of CustButtonImages: enabled and
    // unchecked shifts by 16. An index past the list gives null, and no picture is drawn.
    const std::size_t index = indices_ >> (16 * enabled + 8 * checked_) & 0xFF;
    return index < images_->size() ? &(*images_)[index] : nullptr;
  }

  const WindowHandle window_;
  std::string text_, toolTip_;
  std::optional<ImageList> images_;
  WParam indices_ = 0;
  ColorRef highlight_ = kCheckedHighlight;
  bool latches_ = false, checked_ = false;
  bool hot_ = false;      // The mouse is over it.
  bool pressed_ = false;  // The left button went down on it and is still down.
};

// The button lives in its window's procedure, which outlasts a message that destroys the window.
LResult ClassProc(WindowHandle window, unsigned message, WParam, LParam) {
  if (message != msg::kCreate) return 0;
  SetWindowProc(window, [button = std::make_shared<Button>(window)](WindowHandle, auto... rest) {
    return button->Handle(rest...);
  });
  return 0;
}

}  // namespace

void InitCustButton() {
  RegisterClass({.name = kCustButtonClass, .proc = ClassProc, .size = kLeastSize});
}

bool IsCustButton(WindowHandle window) { return GetClassName(window) == kCustButtonClass; }

}  // namespace norvik
