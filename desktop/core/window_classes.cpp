#include "desktop/core/window_classes.h"

#include <map>
#include <utility>

namespace desktop {
namespace {

using ClassMap = std::map<std::string, WindowClass, std::less<>>;

// Never destroyed: a module may unregister its classes while the process ends.
ClassMap& Classes() {
  static ClassMap& classes = *new ClassMap;
  return classes;
}

}  // namespace

void RegisterClass(WindowClass windowClass) {
  WindowClass& entry = Classes()[windowClass.name];
  entry = std::move(windowClass);
}

void UnregisterClass(std::string_view name) { Classes().erase(std::string(name)); }

std::optional<WindowClass> core::FindClass(std::string_view name) {
  const auto found = Classes().find(name);
  if (found == Classes().end()) return std::nullopt;
  return found->second;
}

}  // namespace desktop
