// From particles to the small lights that they carry.
#pragma once

#include "common/hsv.h"
#include "glintfx/base/block_reader.h"
#include "glintfx/lights/light_cloud.h"
#include "host/sdk/particles.h"

namespace glintfx {

struct ParticleLightSettings {
  Color color;
  float multiplier = 1;
  Color level = kWhite;  // The scene's light level.
  float angle = 0;       // In degrees.
  float life = 0;        // In ticks; 0 for lights that do not fade.
  std::optional<common::Hsv> colorVariation;
  std::optional<float> angleVariation;
  float seed = 0;

  // Without "Use Color" the lights take the particle system's wire colour.
  static ParticleLightSettings Read(const BlockReader& globals, const BlockReader& magic,
                                    const LightState& state, Color wireColor, Color level);
};

// One for each particle that is alive and has not faded out, in the particles' order.
std::vector<PointLight> MakeParticleLights(const ParticleSys& particles,
                                           const ParticleLightSettings& settings);

}  // namespace glintfx
