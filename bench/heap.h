// How much the process holds through `new`, which is how the host and the plug-ins get all their
// memory.
#pragma once

#include <cstddef>

namespace bench {

// Starts a new peak, and answers the bytes that are held now.
std::size_t ResetHeapPeak();
std::size_t HeapPeak();

}  // namespace bench
