// What the machine can give a render. A render that would not fit is refused before it starts,
// with the figures, rather than ended half-way by the system.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/core/error.h"

namespace host {

class MemoryShortage : public Error {
 public:
  using Error::Error;
};

// What the system reports as available now, without swapping, and within the process's own limit
// on its address space, if it has one.
std::uint64_t AvailableMemory();

// "340 MB", "12.5 GB".
std::string MemoryText(std::uint64_t bytes);

// Whether a figure of what is needed is all of it, or what was counted before counting stopped.
enum class Needed { Whole, SoFar };

// Throws a MemoryShortage that names the figures when `needed` passes `available`.
void RequireMemory(std::string_view what, std::uint64_t needed, std::uint64_t available,
                   Needed known = Needed::Whole);

}  // namespace host
