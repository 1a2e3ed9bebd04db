// The report of a mistake in our own code. Never use it for what a file or a user supplies.
#pragma once

namespace host {

[[noreturn]] void assert1(int line, const char* source);

}  // namespace host

#define HOST_ASSERT(condition) ((condition) ? void() : ::host::assert1(__LINE__, __FILE__))
