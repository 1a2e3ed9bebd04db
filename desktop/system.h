// What the machine and its desktop offer besides windows. It needs no display.
#pragma once

#include <string_view>

namespace desktop {

// The number of processors that plug-ins are told; at least 1.
int ProcessorCount();
// A count below 1 brings back the machine's own.
void SetProcessorCount(int count);

// Whether the Esc key is down; never without a display.
bool IsEscapeDown();

// Gives the calling thread the lowest priority, for good.
void LowerThreadPriority();

// Hands a file to the desktop's opener, xdg-open. False, and nothing happens, when it is not a
// regular file or there is no opener.
bool OpenHelpFile(std::string_view path);

}  // namespace desktop
