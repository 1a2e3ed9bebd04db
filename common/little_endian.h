// The 32-bit fields of the files and registry values that we write: least significant byte first,
// whatever the machine's own order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace common {

inline void AppendWord(std::vector<std::uint8_t>& bytes, std::uint32_t word) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(word >> shift & 0xFF);
}

// The four bytes from `at` on, which the caller has checked are there.
inline std::uint32_t WordAt(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint32_t word = 0;
  for (int i = 3; i >= 0; --i) word = word << 8 | bytes[at + i];
  return word;
}

}  // namespace common
