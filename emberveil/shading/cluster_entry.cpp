/*
 * Turns a helper's parameters at one time into the entry that its particles share during a frame.
 * Optional effects stay empty when their switch is off, so later code tests for their presence and
 * not for the switch. The entry keeps a pointer to the system's node, which must outlive it.
 */
#include "emberveil/shading/cluster_entry.h"

#include "common/simd_math.h"

namespace emberveil {

float Darkening::At(float path) const {
  return Bounded(brightness + (1 - brightness) * Bounded(common::FastExp(-factor * path)));
}

ClusterEntry ClusterEntry::Read(const ClusterReader& read, const INode& systemNode,
                                float visibility, const Matrix3& worldToCam) {
  using enum ClusterParam;
  constexpr float kPercent = 0.01f;
  const norvik::GradientRamp gradient = read.Gradient(ParticleGradient);
  ClusterEntry entry{.systemNode = &systemNode,
                     .lights = ShadeLightList(worldToCam, systemNode),
                     .visibility = common::Saturate(visibility),
                     .colors = {gradient.colors, gradient.range},
                     .alphas = {gradient.alphas, gradient.range},
                     .testIntersection = read.Switch(UseIntersection),
                     .castShadows = read.Switch(CastShadows),
                     .selfShadows = read.Switch(IlluminationMode),
                     .shadowColorFilter = read.Switch(ShadowColorFilter),
                     .shadowTransmit = common::Saturate(1 - read.Number(ShadowBrightness))};
  if (read.Switch(UseFractal)) entry.fractal = Fractal::Read(read);
  // HitBatch's FractalColor reads fractalColors unchecked whenever colorOn is set, so the two must
  // go together.
  if (entry.fractal && entry.fractal->colorOn) {
    entry.fractalColors.emplace(entry.fractal->gradient.colors, entry.fractal->gradient.range);
  }
  if (read.Switch(UseLight)) {
    entry.lighting = {.receiveShadows = read.Switch(ReceiveShadows),
                      .selfIllumination = read.Number(SelfIllumination) * kPercent,
                      .transparency = read.Number(IlluminationTransparency) * kPercent};
  }
  if (read.Switch(UseDarken)) {
    entry.darkening = {read.Number(DarkenFactor), read.Number(DarkenBrightness)};
  }
  return entry;
}

}  // namespace emberveil
