// What the writer and the reader of object files agree on. docs/file-formats.md has the layout.
#pragma once

#include <cstdint>

#include "host/sdk/chunks.h"
#include "norvik/api.h"

namespace norvik::objfile {

inline constexpr std::uint32_t kDefaultVersion = 0x10101010;

inline constexpr ChunkID kHeaderChunk = 0xAECF;
inline constexpr ChunkID kObjectChunk = 0xFFFE;
inline constexpr ChunkID kClassChunk = 0xFFFD;
inline constexpr ChunkID kDataChunk = 0xFFFC;
inline constexpr ChunkID kReferencesChunk = 0xFFFB;

inline constexpr std::size_t kMaxStringUnits = 255;

using RefID = std::uint32_t;

// A chunk holds data or further chunks, never both; what comes first decides.
enum class Body { Untouched, Data, Chunks };

// False when the body is already of the other kind.
inline bool Claim(Body& body, Body kind) {
  if (body == Body::Untouched) body = kind;
  return body == kind;
}

}  // namespace norvik::objfile
