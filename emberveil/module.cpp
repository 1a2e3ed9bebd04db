#include "emberveil/module.h"

#include <vector>

#include "emberveil/namespace.h"

namespace emberveil {
namespace {

const std::vector<ClassDesc*>& Classes() {
  static const std::vector<ClassDesc*> classes = {};
  return classes;
}

bool DllMain(ModuleHandle, ModuleReason) { return true; }

const char* LibDescription() { return "Emberveil V1.0"; }
int LibNumberClasses() { return static_cast<int>(Classes().size()); }
ClassDesc* LibClassDesc(int i) {
  return i >= 0 && i < std::ssize(Classes()) ? Classes()[i] : nullptr;
}
std::uint32_t LibVersion() { return kHostVersion; }

}  // namespace

const ModuleExports& Exports() {
  static constexpr ModuleExports kExports{DllMain, LibDescription, LibNumberClasses, LibClassDesc,
                                          LibVersion};
  return kExports;
}

}  // namespace emberveil
