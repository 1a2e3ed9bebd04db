// The dialog in which the user chooses a kind of texture map.
#pragma once

#include <optional>
#include <span>

#include "desktop/types.h"

namespace host {

class ClassDesc;

namespace map_browser {
inline constexpr int kDialog = 9001;
inline constexpr int kList = 100;  // "NONE", then the maps.
}  // namespace map_browser

// Offers the public texture maps among the classes. Nothing when it was cancelled; null for "NONE".
std::optional<ClassDesc*> BrowseMapClasses(desktop::WindowHandle parent,
                                           std::span<ClassDesc* const> classes);

}  // namespace host
