#include "glintfx/flare/render/particle_seeds.h"

#include "common/hsv.h"
#include "common/life_fade.h"
#include "common/render_scope.h"
#include "glintfx/flare/model/globals_params.h"
#include "norvik/base/random.h"

namespace glintfx {
namespace {

using Param = GlobalsParam;

// A flare lies this much in front of its particle's surface, which must not cover it.
constexpr float kClearance = 0.1f;
constexpr float kSpinDegreesPerFrame = 5;

ParticleSys ParticlesAt(SimpleParticle& system, INode& node, TimeValue t) {
  const common::RenderScope rendering(system, t);
  system.Update(t, node);
  return system.parts;
}

// Every particle casts all five dice, so that a switch changes only its own quantity, and casts
// them whether it shows or not, so that its looks do not change when another one is born or dies.
struct Dice {
  float hue, saturation, value, strength, spin;

  static Dice Cast(norvik::FlareRandom& random) {
    Dice dice;
    for (float* die : {&dice.hue, &dice.saturation, &dice.value, &dice.strength, &dice.spin}) {
      *die = random.Rand();
    }
    return dice;
  }
};

void Vary(SourceSeed& seed, const BlockReader& globals, const Dice& dice) {
  const auto [hue, saturation, value, strength, spin] = dice;

  if (globals.Bool(Param::ParticleColorRandomOn)) {
    const auto change = [&](float die, Param id) { return (die - 0.5f) * globals.Float(id); };
    const common::Hsv hsv = common::RGBtoHSV(seed.color);
    seed.color = common::HSVtoRGB(
        {common::WrapHue(hsv.h - change(hue, Param::ParticleHueVariation)),
         common::Saturate(hsv.s - change(saturation, Param::ParticleSaturationVariation)),
         common::AtLeast(hsv.v - change(value, Param::ParticleValueVariation), 0)});
  }
  if (globals.Bool(Param::ParticleIntensityRandomOn)) {
    seed.strength -= strength * globals.Float(Param::ParticleIntensityVariation);
  }
  if (globals.Bool(Param::ParticleRotationRandomOn)) {
    const float speed =
        kSpinDegreesPerFrame - spin * globals.Float(Param::ParticleRotationVariation);
    seed.rotation = static_cast<float>(globals.Time()) * speed / GetTicksPerFrame();
  }
}

}  // namespace

std::vector<SourceSeed> ParticleSeeds(SimpleParticle& system, INode& node,
                                      const BlockReader& globals, const FieldCamera& camera) {
  const ParticleSys now = ParticlesAt(system, node, globals.Time());
  const ParticleSys before = globals.Bool(Param::MotionBlur)
                                 ? ParticlesAt(system, node, FrameBefore(globals.Time()))
                                 : ParticleSys{};
  const float life = static_cast<float>(globals.Int(Param::ParticleLife)) * GetTicksPerFrame();
  norvik::FlareRandom random(globals.Float(Param::ParticleRandomSeed));

  std::vector<SourceSeed> seeds;
  for (int i = 0; i < now.Count(); ++i) {
    const Dice dice = Dice::Cast(random);
    SourceSeed seed = camera.SeedAt(now.points[i]);
    seed.depth += now.size + kClearance;
    if (!now.Alive(i) || camera.IsBehind(seed)) continue;
    if (life > 0) {
      seed.strength =
          common::ParticleLifeFade(static_cast<float>(now.ages[i]), life, seed.strength);
    }
    seed.color = globals.Color(Param::Color);
    Vary(seed, globals, dice);

    if (i < before.Count() && before.ages[i] >= 1) {
      const IPoint2 motion =
          camera.Motion(seed, before.points[i], globals.Float(Param::MotionBlurFactor));
      // A particle that moves along one axis of the picture only stays sharp.
      if (motion.x != 0 && motion.y != 0) seed.motion = motion;
    }
    seeds.push_back(seed);
  }
  return seeds;
}

}  // namespace glintfx
