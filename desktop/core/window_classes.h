// The registered window classes. Private to the desktop layer.
#pragma once

#include "desktop/screen.h"

namespace desktop::core {

std::optional<WindowClass> FindClass(std::string_view name);

}  // namespace desktop::core
