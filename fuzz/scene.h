// The host with the real modules, as the program runs it, for the readers of whole scenes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/core/core.h"

namespace fuzz {

// One for the process; its scene is empty at the start of each input.
host::Core& FreshHost();

// The descriptions of the examples and of the reference scenes, by file name, that are small
// enough for a seed.
std::vector<std::pair<std::string, std::string>> SeedDescriptions();

// Renders frame 0 of the open scene at no more than 16x12, as `render` would at its own size, and
// checks the picture's alpha. A scene that the renderer refuses with an error is no fault.
void RenderSmall(host::Core& core);

// What a save writes reads back, and once read back it saves as the same bytes.
void ExpectSaveReadsBack(host::Core& core, const host::Bytes& saved);

}  // namespace fuzz
