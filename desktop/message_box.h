// Message boxes. Without a display a box is a line on standard error and answers its safe button.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "desktop/types.h"

namespace desktop {

enum class BoxIcon { None, Information, Warning, Error };
enum class BoxButtons { Ok, YesNo, YesNoCancel };
enum class BoxAnswer { Ok, Yes, No, Cancel };

BoxAnswer MessageBox(WindowHandle owner, std::string_view text, std::string_view title,
                     BoxIcon icon = BoxIcon::Warning, BoxButtons buttons = BoxButtons::Ok);

// The answer that changes nothing.
constexpr BoxAnswer SafeAnswer(BoxButtons buttons) {
  if (buttons == BoxButtons::Ok) return BoxAnswer::Ok;
  return buttons == BoxButtons::YesNo ? BoxAnswer::No : BoxAnswer::Cancel;
}

struct BoxRequest {
  WindowHandle owner;
  std::string text, title;
  BoxIcon icon;
  BoxButtons buttons;
};
using BoxHandler = std::function<BoxAnswer(const BoxRequest&)>;

// Puts a function in the user's place, or with an empty one the user back. Answers the old one.
BoxHandler SetMessageBoxHandler(BoxHandler handler);

}  // namespace desktop
