#include "desktop/message_box.h"

#include <cstdio>
#include <utility>

namespace desktop {
namespace {

BoxHandler& Handler() {
  static BoxHandler handler;
  return handler;
}

}  // namespace

BoxAnswer MessageBox(WindowHandle owner, std::string_view text, std::string_view title,
                     BoxIcon icon, BoxButtons buttons) {
  const BoxRequest request{owner, std::string(text), std::string(title), icon, buttons};
  if (Handler()) return Handler()(request);
  std::fprintf(stderr, "%s: %s\n", request.title.c_str(), request.text.c_str());
  return SafeAnswer(buttons);
}

BoxHandler SetMessageBoxHandler(BoxHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

}  // namespace desktop
