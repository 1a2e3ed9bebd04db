// The host's own scene file. Every failure is an Error that gives the reason.
#pragma once

#include <cstdint>
#include <span>

#include "host/core/core.h"

namespace host {

Bytes SaveScene(Core& core);

// Whether the bytes start as a scene file does.
bool IsSceneFile(std::span<const std::uint8_t> bytes);

// Replaces the open scene and announces that a file was opened. A damaged file is refused whole,
// and the open scene stays as it was.
void LoadScene(Core& core, std::span<const std::uint8_t> bytes);

// Gives a scene file the checksum of what it now holds.
void SealSceneFile(Bytes& bytes);

}  // namespace host
