/*
 * Turns a particle system into a list of point lights. Read first gathers the parameters into
 * plain settings; MakeParticleLights then walks the particles in order, fades each by its age and
 * varies its colour and angle with numbers from one seeded sequence. The same particles, settings
 * and seed therefore give the same lights.
 */
#include "glintfx/lights/particle_records.h"

#include "common/life_fade.h"
#include "glintfx/lights/particle_light_params.h"
#include "norvik/base/random.h"

namespace glintfx {
namespace {

constexpr float kFaintest = 0.001f;
constexpr float kNarrowestAngle = 0.5f, kWidestAngle = 180;

// Each light takes five numbers, used or not, so switching one variation leaves the other as it is.
struct Draw {
  float hue, saturation, value, angle;

  // A braced list is evaluated from left to right, so hue takes the first number and angle the
  // fourth. The fifth is drawn and dropped, which keeps the count for each light at five.
  static Draw Next(norvik::FlareRandom& random) {
    const auto centred = [&] { return random.Rand() - 0.5f; };
    const Draw draw{centred(), centred(), centred(), centred()};
    random.Rand();
    return draw;
  }
};

// Hue goes round, saturation stays within 0 and 1, and value has a floor of 0 but no ceiling.
// Saturation 0.9 with variation 0.5 and a draw of -0.4 comes to 1.1 and is held at 1.
common::Hsv Varied(common::Hsv hsv, const common::Hsv& variation, const Draw& draw) {
  return {common::WrapHue(hsv.h - draw.hue * variation.h),
          common::Saturate(hsv.s - draw.saturation * variation.s),
          common::AtLeast(hsv.v - draw.value * variation.v, 0)};
}

// Only a varied angle is clamped. An angle of 10 with variation 45 and a draw of 0.4 comes to -8
// and becomes 0.5.
float AngleOf(const ParticleLightSettings& settings, const Draw& draw) {
  if (!settings.angleVariation) return settings.angle;
  return common::Clamp(settings.angle - draw.angle * *settings.angleVariation, kNarrowestAngle,
                       kWidestAngle);
}

}  // namespace

ParticleLightSettings ParticleLightSettings::Read(const BlockReader& globals,
                                                  const BlockReader& magic, const LightState& state,
                                                  Color wireColor, Color level) {
  using enum LightMagicParam;
  ParticleLightSettings settings{
      .color = globals.Bool(ParticleLightParam::UseColor) ? state.color : wireColor,
      .multiplier = state.intensity,
      .level = level,
      .angle = globals.Float(ParticleLightParam::Angle),
      .life = static_cast<float>(std::max(0, magic.Int(ParticleLife))) * GetTicksPerFrame(),
      .seed = magic.Float(RandomSeed)};
  if (magic.Bool(ColorRandomOn)) {
    settings.colorVariation = {magic.Float(HueVariation), magic.Float(SatVariation),
                               magic.Float(ValVariation)};
  }
  if (magic.Bool(AngleRandomOn)) settings.angleVariation = magic.Float(AngleVariation);
  return settings;
}

std::vector<PointLight> MakeParticleLights(const ParticleSys& particles,
                                           const ParticleLightSettings& settings) {
  norvik::FlareRandom random(settings.seed);
  // The colour is a random walk: each light varies that of the one before it.
  common::Hsv hsv = common::RGBtoHSV(settings.color);
  // Without a colour variation this stays the set colour and never makes the trip through HSV.
  Color color = settings.color;

  std::vector<PointLight> lights;
  for (int i = 0; i < particles.Count(); ++i) {
    if (!particles.Alive(i)) continue;
    const float strength =
        settings.life > 0
            ? common::ParticleLifeFade(particles.ages[i], settings.life, settings.multiplier)
            : settings.multiplier;
    // This comes before the draw, so a dead or faded particle uses up no random numbers and leaves
    // the colour walk where it was.
    if (strength < kFaintest) continue;

    const Draw draw = Draw::Next(random);
    if (settings.colorVariation) {
      hsv = Varied(hsv, *settings.colorVariation, draw);
      color = common::HSVtoRGB(hsv);
    }
    lights.push_back({.position = particles.points[i],
                      .color = Bounded(strength * color * settings.level),
                      .cone = LightCone::OfAngle(AngleOf(settings, draw))});
  }
  return lights;
}

}  // namespace glintfx
