// A gradient file (.grd) read into a control's lists, which already hold keys, as the gradient
// editor's Load does.
#include <cmath>

#include "fuzz/harness.h"
#include "fuzz/lists.h"
#include "norvik/gradient/gradient_file.h"

namespace fuzz {
namespace {

// A file's keys get new ids as they are read.
template <class List>
List WithoutIds(List list) {
  for (auto& key : list.keys) key.id = 0;
  return list;
}

}  // namespace

void ReadOne(std::span<const std::uint8_t> input) {
  norvik::GradientColorList colors = HeldColors();
  norvik::GradientAlphaList alphas = HeldAlphas();
  if (!norvik::ParseGradientFile(input, {&colors, &alphas})) {
    Expect(colors == HeldColors() && alphas == HeldAlphas(), "a refused file left the lists");
    return;
  }
  ExpectFinite(colors, alphas);

  // What a save writes of them reads back as the same lists.
  norvik::GradientColorList colorsAgain = HeldColors();
  norvik::GradientAlphaList alphasAgain = HeldAlphas();
  Expect(norvik::ParseGradientFile(norvik::GradientFileBytes(&colors, &alphas),
                                   {&colorsAgain, &alphasAgain})
             .has_value(),
         "the saved lists read back");
  Expect(WithoutIds(colorsAgain) == WithoutIds(colors) &&
             WithoutIds(alphasAgain) == WithoutIds(alphas),
         "the saved lists read back the same");
}

std::vector<Seed> Seeds() {
  const norvik::GradientColorList colors = HeldColors();
  const norvik::GradientAlphaList alphas = HeldAlphas();
  const norvik::GradientColorList none;
  return {{"both.grd", norvik::GradientFileBytes(&colors, &alphas)},
          {"colors.grd", norvik::GradientFileBytes(&colors, nullptr)},
          {"alphas.grd", norvik::GradientFileBytes(nullptr, &alphas)},
          {"no-keys.grd", norvik::GradientFileBytes(&none, nullptr)}};
}

}  // namespace fuzz
