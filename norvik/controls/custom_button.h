// The library's own small button: flat until the mouse is over it, a push or a check button, with
// a text or with pictures. It reports both mouse buttons.
#pragma once

#include <string>

#include "desktop/dialog_template.h"
#include "norvik/api.h"

namespace norvik {

inline constexpr const char* kCustButtonClass = "CustomButton";

inline constexpr desktop::WParam kCustButtonPush = 0;
inline constexpr desktop::WParam kCustButtonCheck = 1;
inline constexpr desktop::ColorRef kCheckedHighlight = desktop::Rgb(192, 255, 192);

inline constexpr unsigned CUSTBTN_SETTYPE = 1674;  // wParam: push or check.
inline constexpr unsigned CUSTBTN_GETTYPE = 1675;
inline constexpr unsigned CUSTBTN_SETCHECK = 1676;  // wParam: the state.
inline constexpr unsigned CUSTBTN_GETCHECK = 1677;
inline constexpr unsigned CUSTBTN_SETTEXT = 1678;  // lParam: const char*.
inline constexpr unsigned CUSTBTN_GETTEXT = 1679;  // wParam: the size of the char buffer in lParam.
// wParam: CustButtonImages; lParam: const desktop::ImageList*, which the button copies.
inline constexpr unsigned CUSTBTN_SETIMAGES = 1680;
inline constexpr unsigned CUSTBTN_GETIMAGES = 1681;     // That copy; null while it shows its text.
inline constexpr unsigned CUSTBTN_SETHIGHLIGHT = 1682;  // lParam: ColorRef.
inline constexpr unsigned CUSTBTN_GETHIGHLIGHT = 1683;
inline constexpr unsigned CUSTBTN_SETTOOLTIP = 1684;  // Both as for the text.
inline constexpr unsigned CUSTBTN_GETTOOLTIP = 1685;

// Codes of msg::kCommand to the parent. A check button has toggled by CUSTBTN_LEFTUP, which is sent
// also when the mouse was released outside.
inline constexpr int CUSTBTN_LEFTDOWN = 1;
inline constexpr int CUSTBTN_LEFTUP = 2;
inline constexpr int CUSTBTN_RIGHTDOWN = 3;
inline constexpr int CUSTBTN_RIGHTUP = 4;

// Which picture of the list each state shows.
constexpr desktop::WParam CustButtonImages(unsigned checked, unsigned unchecked,
                                           unsigned checkedDisabled, unsigned uncheckedDisabled) {
  return checked << 24 | unchecked << 16 | checkedDisabled << 8 | uncheckedDisabled;
}

// Registers the window class; it may be called again.
NORVIK_API void InitCustButton();
NORVIK_API bool IsCustButton(desktop::WindowHandle window);

// It grows to fit the pictures that it is given; one that shows its text wants a Size.
inline desktop::Row CustomButton(std::string text, int id) {
  return desktop::rows::Custom(kCustButtonClass, id, std::move(text));
}

}  // namespace norvik
