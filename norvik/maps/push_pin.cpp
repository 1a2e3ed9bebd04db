/*
 * Draws a pin in two states, lying and pushed in, and turns a custom button into a check button
 * that shows them. Both pictures are made once, at the first call with a real button, and serve
 * all later ones.
 */
#include "norvik/maps/push_pin.h"

#include "desktop/drawing.h"
#include "desktop/window.h"
#include "norvik/controls/custom_button.h"

namespace norvik {
namespace {

using desktop::Picture;

constexpr desktop::Size kPinSize{15, 14};
constexpr desktop::ColorRef kPaleYellow = desktop::Rgb(255, 255, 128);
constexpr desktop::ColorRef kSteel = desktop::Rgb(120, 124, 132);
constexpr desktop::ColorRef kRedHead = desktop::Rgb(200, 60, 50);

// From the side, with its point to the left.
Picture LyingPin() {
  return Picture(kPinSize.width, kPinSize.height)
      .Line({1, 7.5f}, {6, 7.5f}, kSteel)
      .FillRect({6, 6}, {12, 9}, kSteel)
      .FillRect({5.5f, 3.5f}, {7.5f, 11.5f}, kSteel, 1)
      .FillRect({11.5f, 4.5f}, {13.5f, 10.5f}, kSteel, 1);
}

// From above.
Picture PushedPin() {
  // The shapes are laid one over another: a faint shadow, set off by one unit each way, then the
  // red head, then a small highlight.
  return Picture(kPinSize.width, kPinSize.height)
      .FillCircle({6.5f, 7}, 4.5f, {desktop::colors::kBlack, 0.3f})
      .FillCircle({7.5f, 6}, 4, kRedHead)
      .FillCircle({8.5f, 4.5f}, 1.2f, {desktop::colors::kWhite, 0.8f});
}

}  // namespace

void SetUpPushPin(desktop::WindowHandle button) {
  if (button == desktop::kNoWindow) return;
  // Static because the button is handed its address, which must stay valid after this function
  // returns.
  static const desktop::ImageList kStaticButtonImages = {LyingPin(), PushedPin()};
  desktop::SendMessage(button, CUSTBTN_SETTYPE, kCustButtonCheck);
  desktop::SendMessage(button, CUSTBTN_SETIMAGES, CustButtonImages(1, 0, 1, 0),
                       desktop::ToParam(&kStaticButtonImages));
  desktop::SendMessage(button, CUSTBTN_SETHIGHLIGHT, 0, kPaleYellow);
}

}  // namespace norvik
