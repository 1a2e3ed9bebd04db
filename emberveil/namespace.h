// Code in this room names the host's types without their namespace.
#pragma once

namespace host {}

namespace emberveil {
using namespace host;
}
