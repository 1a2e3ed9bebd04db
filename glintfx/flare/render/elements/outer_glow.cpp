/*
 * Adds a tinted glow that falls with the square of the radius share left.
 */
#include "glintfx/flare/render/elements/outer_glow.h"

namespace glintfx {

OuterGlow OuterGlow::Read(const BlockReader& block, const SourceScale& source) {
  using Param = OuterGlowParam;
  return {source.Blurred(block.Float(Param::Radius)),
          Emission::Read<Param>(block, source.Strength<Param>(block))};
}

void OuterGlow::Shade(SampleRun& run) const {
  ForEachPixel(run.Within(radius), [&run, *this](int i) {
    const float left = common::AtLeast(1 - run.r[i] / radius, 0), amount = left * left;
    run.Tint(i, emission, amount);
    // Bright samples gain less: at value 1 half the amount is added, at 3 a quarter.
    run.value[i] += emission.density * amount / (run.value[i] + 1);
  });
}

}  // namespace glintfx
