// How an object light's samples get their colours: the emitter's material is shaded at the
// iteration samples, and each light sample gathers those of its cell.
#pragma once

#include "glintfx/lights/forwarding_shade_context.h"
#include "glintfx/lights/surface_samples.h"
#include "host/sdk/material.h"

namespace glintfx {

struct EmissionSettings {
  // With it, the material gives the light only its brightness.
  std::optional<Color> tint;
  float multiplier = 1;
  Color level = kWhite;  // The scene's light level.
  float threshold = 0;
  bool selfLight = false;
  bool reflects = false;

  static EmissionSettings Read(const BlockReader& globals, const LightState& state, Color level);

  Color Tinted(Color surface) const { return tint ? *tint * MaxVal(surface) : surface; }
  bool IsTooFaint(Color color) const { return std::abs(MaxVal(color)) < threshold; }
};

ShadedPoint ShadedPointOf(const ObjLightIterationSample& sample, const Matrix3& worldToCam);

// Sets what each iteration sample emits and, for a light that reflects, its reflectance.
void ShadeSamples(std::span<ObjLightIterationSample> samples, Mtl& material,
                  ForwardingShadeContext& sc, std::span<LightDesc* const> lights,
                  const Matrix3& worldToCam, const EmissionSettings& settings);

// Sets that colour of each light sample: the mean hue of its cell, as bright as the cell's
// brightest point.
void GatherLightSamples(SurfaceSamples& samples, Color ObjLightSample::*color);

}  // namespace glintfx
