// How the light of an object light's samples spreads, and what they add up to at a point.
#pragma once

#include "glintfx/base/block_reader.h"
#include "glintfx/lights/light_cloud.h"

namespace glintfx {

struct BeamShape {
  LightCone cone;
  float diffusion = 0;  // From 0 to 1: how far every direction counts as the cone's axis.
  // Within this distance of a sample the cone opens up, the more abruptly the greater the attack.
  float smoothDistance = 0, smoothAttack = 0;
  // Added to the cosine at the receiving surface: it stands for light that the room sends back.
  float roomFactor = 0;
  // The share of the light that a shadow takes; the room fills in the rest.
  float shadowStrength = 1;

  static BeamShape Read(const BlockReader& globals);

  // Both are weighted means in which darkness has a weight of 1, so that more samples make the
  // light smoother and hardly brighter.
  Color OnSurface(const LightCloud& samples, const RangeFade& fade, Point3 point,
                  Point3 normal) const;
  Color InVolume(const LightCloud& samples, const RangeFade& fade, Point3 point) const;
};

}  // namespace glintfx
