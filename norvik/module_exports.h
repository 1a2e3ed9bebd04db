// What every module of the family answers the host with, made from its own parts: the attach and
// detach, the description and the table of classes.
#pragma once

#include <iterator>
#include <vector>

#include "host/sdk/module.h"

namespace norvik {

using ClassTable = const std::vector<host::ClassDesc*>& (*)();

// The last `unannounced` classes of the table are found by index but not counted.
template <bool (*DllMain)(host::ModuleHandle, host::ModuleReason), const char* (*Description)(),
          ClassTable Classes, int unannounced = 0>
inline constexpr host::ModuleExports kModuleExports{
    DllMain, Description, [] { return static_cast<int>(Classes().size()) - unannounced; },
    [](int i) -> host::ClassDesc* {
      return i >= 0 && i < std::ssize(Classes()) ? Classes()[i] : nullptr;
    },
    [] { return host::kHostVersion; }};

}  // namespace norvik
