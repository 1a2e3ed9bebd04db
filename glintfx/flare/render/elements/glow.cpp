#include "glintfx/flare/render/elements/glow.h"

namespace glintfx {
namespace {

// A larger core looks no different, and its fall over one flare size would underflow.
constexpr float kLargestCore = 1e6f;

// From 0 at the source to 1 at the core's rim, t = 1: a cosine, and from half way a square root.
inline float CoreFall(float t) {
  const float sine = common::FastSin(kPi / 2 * t);
  const float root = std::sqrt(common::AtLeast(1.5f * t - 0.5f, 0));
  return t < 0.5f ? sine * sine : root;
}

}  // namespace

FlareGlow FlareGlow::Read(const BlockReader& block, const SourceScale& source) {
  using enum GlowParam;
  const float depth = block.Float(Depth);
  return {.radius = std::min(source.Blurred(block.Float(Radius)), kLargestCore),
          .depth = depth,
          .rise = (block.Float(Intensity) - depth) / source.blurDivisor,
          .whiteness = block.Float(Whiteness),
          .sourceValue = source.color.v};
}

void FlareGlow::Shade(SampleRun& run) const {
  const auto halo = [level = depth * sourceValue](float r) {
    const float left = common::AtLeast(1 - r, 0);
    return level * left * left;
  };
  ForEachPixel(run.Within(1), [&run, halo](int i) { run.value[i] = halo(run.r[i]); });

  // The core meets the halo at its rim or, if it is the larger, falls to 0 at one flare size.
  const float drop = radius <= 1 ? 1 - (1 - radius) * (1 - radius) : 1 / CoreFall(1 / radius);
  const float end = std::min(radius, 1.f);
  ForEachPixel(run.Within(end), [&run, *this, drop, end, halo](int i) {
    const float fall = CoreFall(run.r[i] / radius), peak = (1 - fall) * (1 - fall);
    const float core = (rise * peak + depth) * sourceValue * (1 - drop * fall);
    const float pale = common::AtMost(whiteness * peak, 1);
    const bool inside = run.r[i] < end;
    run.value[i] = inside ? core : halo(run.r[i]);
    run.paleness[i] = inside ? pale : 0;
  });
}

}  // namespace glintfx
