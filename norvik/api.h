// What the library exports. Its code names the host's types without their namespace.
#pragma once

#define NORVIK_API __attribute__((visibility("default")))

namespace host {}

namespace norvik {
using namespace host;
}
