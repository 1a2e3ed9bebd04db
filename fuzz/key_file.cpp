// A ".IG" key file read into a control's colour list, which already holds keys, as the gradient
// editor's Load does.
#include "fuzz/harness.h"
#include "fuzz/lists.h"
#include "norvik/gradient/gradient_file.h"

namespace fuzz {

void ReadOne(std::span<const std::uint8_t> input) {
  norvik::GradientColorList colors = HeldColors();
  if (!norvik::ParseForeignKeyFile(input, &colors)) {
    Expect(colors == HeldColors(), "a refused file left the list");
    return;
  }
  ExpectFinite(colors, HeldAlphas());
}

std::vector<Seed> Seeds() {
  // No writer makes these: a count, then a position from 0 to 300 and red, green and blue from 0
  // to 255 for each key, as 32-bit words.
  const auto lay = [](std::initializer_list<std::uint32_t> words) {
    std::vector<std::uint8_t> bytes;
    for (const std::uint32_t word : words) {
      for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(word >> shift));
    }
    return bytes;
  };
  return {{"two.IG", lay({2, 0, 255, 0, 0, 300, 0, 0, 255})},
          {"three.IG", lay({3, 0, 0, 0, 0, 150, 255, 128, 0, 301, 255, 255, 255})},
          {"none.IG", lay({0})}};
}

}  // namespace fuzz
