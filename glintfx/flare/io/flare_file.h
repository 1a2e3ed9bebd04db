// Settings files of a flare (*.gwf): the values of chosen sections at one time, without animation.
//
// A file is a 20-byte header (magic, version, format word 16, the mask of the sections it holds,
// the time), then chunks and the end marker. A block chunk is its id, an item count, the items
// (id, type, value, a zero word) and a separator; a name chunk is its id, a length that counts the
// closing zero, the bytes and a separator. Words are 32-bit little-endian, values IEEE singles.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "glintfx/namespace.h"
#include "host/sdk/time.h"

namespace glintfx {

class LensFlareObject;

// The bits of a section mask.
namespace section {
inline constexpr std::uint32_t kGlobals = 0x001;
inline constexpr std::uint32_t kGlow = 0x002;
inline constexpr std::uint32_t kOuterGlow = 0x004;
inline constexpr std::uint32_t kAnamorphicStreaks = 0x008;
inline constexpr std::uint32_t kRandomStreaks = 0x010;
inline constexpr std::uint32_t kInterferenceStreaks = 0x020;
inline constexpr std::uint32_t kStarFilter = 0x040;
inline constexpr std::uint32_t kLensReflections = 0x080;
inline constexpr std::uint32_t kCentralRing = 0x100;
inline constexpr std::uint32_t kFractal = 0x200;
inline constexpr std::uint32_t kAll = 0x3FF;
}  // namespace section

inline constexpr std::uint32_t kFlareFileMagic = 0x000FAECF;
inline constexpr std::uint32_t kFlareFileVersion = 23;
inline constexpr std::uint32_t kOldestFlareFileVersion = 21;
inline constexpr std::uint32_t kFlareFileFormat = 16;
inline constexpr std::uint32_t kFlareFileEnd = 0xAECFAECF;
inline constexpr std::uint8_t kFlareSeparator[4] = {0xFF, 0xFF, 0xAE, 0xCF};

// The bytes of a file with these sections of the flare, sampled at t.
std::vector<std::uint8_t> EncodeFlareFile(const LensFlareObject& flare, TimeValue t,
                                          std::uint32_t mask);

struct FlareFileResult {
  std::string error;           // Empty on success.
  std::uint32_t fileMask = 0;  // The sections that the file holds, once its header was read.

  explicit operator bool() const { return error.empty(); }
};

// Applies those sections of the bytes that are both in the mask and in the file, at t, and answers
// the file's sections. A file that is damaged anywhere is refused whole and the flare is left as it
// was. The values of an older version are brought up to date as they are applied.
FlareFileResult DecodeFlareFile(std::span<const std::uint8_t> bytes, LensFlareObject& flare,
                                TimeValue t, std::uint32_t mask);

// Through the file system. A failed write leaves any old file as it was.
bool WriteFlareFile(std::string_view path, const LensFlareObject& flare, TimeValue t,
                    std::uint32_t mask);
FlareFileResult ReadFlareFile(std::string_view path, LensFlareObject& flare, TimeValue t,
                              std::uint32_t mask);

// Makes the chosen sections of the target equal to those of the source, stars, sets and
// reflections with their names included.
void CopyFlareSections(const LensFlareObject& source, LensFlareObject& target, TimeValue t,
                       std::uint32_t mask);

}  // namespace glintfx
