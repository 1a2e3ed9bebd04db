// Gradient files (.grd): the lists of a gradient control, as little-endian 32-bit fields. A
// ".IG" key file of another kind can be read as well.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "norvik/gradient/gradient_list.h"

namespace norvik {

// Bits of a file's contents: which sections follow the header.
inline constexpr unsigned kGradientFileColor = 1;
inline constexpr unsigned kGradientFileAlpha = 2;

// The lists that a file fills or is written from; a null list is not shown, so a file's section
// for it is read and dropped, and none is written.
struct GradientFileLists {
  GradientColorList* colors = nullptr;
  GradientAlphaList* alphas = nullptr;
};

std::vector<std::uint8_t> GradientFileBytes(const GradientColorList* colors,
                                            const GradientAlphaList* alphas);

// What the bytes held, or nothing when they are damaged; then the lists are as they were. Keys
// get new ids, and two at one position become one.
std::optional<unsigned> ParseGradientFile(std::span<const std::uint8_t> bytes,
                                          GradientFileLists lists);
// Replaces the colour list, when there is one, by the keys of a ".IG" file. Answers whether the
// bytes were whole; a file without a colour list to fill is not looked at.
bool ParseForeignKeyFile(std::span<const std::uint8_t> bytes, GradientColorList* colors);

// A path whose last three characters are ".IG", in any case, with at least one before them.
bool IsForeignKeyFile(std::string_view path);

// For GC_SAVEFILE: false leaves the old file.
bool WriteGradientFile(std::string_view path, const GradientColorList* colors,
                       const GradientAlphaList* alphas);
// For GC_LOADFILE: the contents, 1 for a ".IG" file, or nothing with the lists left alone.
std::optional<unsigned> ReadGradientFile(std::string_view path, GradientFileLists lists);

}  // namespace norvik
