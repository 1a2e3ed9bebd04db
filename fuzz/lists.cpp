#include "fuzz/lists.h"

#include <cmath>

#include "fuzz/harness.h"

namespace fuzz {

norvik::GradientColorList HeldColors() {
  norvik::GradientColorList colors;
  colors.keys = {{{.position = 0, .type = norvik::kSmoothKey, .id = 1, .multiplier = 2}, {2, 0, 0}},
                 {{.position = 0.5f, .id = 4}, {0, 1, 0}},
                 {{.position = 1, .id = 2}, {0, 0, 1}}};
  return colors;
}

norvik::GradientAlphaList HeldAlphas() {
  norvik::GradientAlphaList alphas;
  alphas.keys = {{{.position = 0.25f, .id = 2}, 0.5f}};
  return alphas;
}

namespace {

// Beside a few hundred keys at most, spread over the list: an evaluation costs time with the
// number of keys, and a long list would otherwise spend the input's time here.
constexpr std::size_t kMostKeysChecked = 256;

template <class Check>
void AtSamples(const norvik::GradientColorList& colors, Check check) {
  // Between the keys as well as at them and just beside them.
  constexpr int kSteps = 64;
  for (int i = 0; i <= kSteps; ++i) check(float(i) / kSteps);
  const std::size_t stride = colors.keys.size() / kMostKeysChecked + 1;
  for (std::size_t i = 0; i < colors.keys.size(); i += stride) {
    const float x = colors.keys[i].position;
    check(x);
    check(std::nextafter(x, 0.f));
    check(std::nextafter(x, 1.f));
  }
}

}  // namespace

void ExpectFinite(const norvik::GradientColorList& colors,
                  const norvik::GradientAlphaList& alphas) {
  bool finite = true;
  AtSamples(colors, [&](float x) {
    const auto c = colors.Evaluate(x);
    finite = finite && std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b);
  });
  const std::size_t stride = alphas.keys.size() / kMostKeysChecked + 1;
  for (std::size_t i = 0; i < alphas.keys.size(); i += stride) {
    const float x = alphas.keys[i].position;
    for (const float at : {x, std::nextafter(x, 0.f)}) {
      finite = finite && std::isfinite(alphas.Evaluate(at));
    }
  }
  for (int i = 0; i <= 64; ++i) finite = finite && std::isfinite(alphas.Evaluate(i / 64.f));
  Expect(finite, "the lists evaluate finite");
}

}  // namespace fuzz
