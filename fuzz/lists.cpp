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

template <class Check>
void AtSamples(const norvik::GradientColorList& colors, Check check) {
  // Between the keys as well as at them and just beside them.
  constexpr int kSteps = 64;
  for (int i = 0; i <= kSteps; ++i) check(float(i) / kSteps);
  for (const auto& key : colors.keys) {
    check(key.position);
    check(std::nextafter(key.position, 0.f));
    check(std::nextafter(key.position, 1.f));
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
  for (const auto& key : alphas.keys) {
    for (const float x : {key.position, std::nextafter(key.position, 0.f)}) {
      finite = finite && std::isfinite(alphas.Evaluate(x));
    }
  }
  for (int i = 0; i <= 64; ++i) finite = finite && std::isfinite(alphas.Evaluate(i / 64.f));
  Expect(finite, "the lists evaluate finite");
}

}  // namespace fuzz
