/*
 * Turns a particle's age, place and velocity into its size, luminosity, colour mix and shape. The
 * constructor reads the parameters once and leaves an optional member empty when its switch is
 * off, so that MakeParticle need only test the members. There age, distance and radial distance
 * act in that order, each on what the one before has left, and the turn along the velocity
 * follows.
 */
#include "emberveil/shading/particle_rules.h"

#include "common/life_fade.h"
#include "common/simd_math.h"

namespace emberveil {
namespace {

float Lerp(float a, float b, float t) { return Bounded(a * (1 - t) + b * t); }

// Mixes a colour over whatever the earlier effects made of the particle's own.
void MixIn(Color color, float mix, float alpha, ClusterParticle& particle) {
  // Later effects cover earlier ones: from a keep of 1, mixes of 0.25 and then 0.5 leave a keep of
  // 0.375, with the first colour weighing 0.125 and the second 0.5, which again adds up to 1.
  mix = Bounded(mix);
  particle.keep = Bounded(particle.keep * (1 - mix));
  particle.tint = Bounded(particle.tint * (1 - mix) + Bounded(color) * mix);
  particle.alpha = Bounded(particle.alpha * Bounded(alpha));
}

}  // namespace

ParticleRules::ParticleRules(const ClusterReader& read, const Matrix3& emitterToWorld)
    : radius_(read.Number(ClusterParam::ParticleRadius)),
      hiding_(1 - read.Number(ClusterParam::ParticleLuminous)),
      emitter_(emitterToWorld.GetTrans()),
      radialAxis_(Normalize(emitterToWorld.GetRow(read.Choice(ClusterParam::RadialAxis)))) {
  using enum ClusterParam;
  const auto effect = [&](auto radius, auto luminous, auto mix, auto gradient) {
    return Effect{read.Number(radius), 1 - read.Number(luminous), read.Gradient(mix),
                  read.Gradient(gradient)};
  };
  const auto ranged = [&](Effect base, ClusterParam nearID, ClusterParam farID) {
    const float a = read.Number(nearID), b = read.Number(farID);
    // Sorted, so that Apply never divides by a negative span when near and far are entered the
    // wrong way round.
    return RangeEffect{std::move(base), std::min(a, b), std::max(a, b)};
  };

  if (read.Switch(UseAgeEffects)) {
    age_ = effect(LifeEndRadius, LifeEndParticleLuminous, ColorMixGradient, LifeGradient);
  }
  if (read.Switch(UseDistanceEffects)) {
    distance_ =
        ranged(effect(DistanceEndRadius, DistanceEndLuminous, DistanceColorMix, DistanceGradient),
               NearDistance, FarDistance);
  }
  if (read.Switch(UseRadialEffects)) {
    radial_ = ranged(effect(RadialEndRadius, RadialEndLuminous, RadialColorMix, RadialGradient),
                     NearRadial, FarRadial);
  }
  if (read.Switch(UseEmitterPlane)) planeNormal_ = Normalize(emitterToWorld.GetRow(2));
  // Doubles as the switch for TurnOnto, which reads it without a test of its own.
  if (read.Switch(UseRotation)) stretchFactor_ = read.Number(StretchFactor);
}

ClusterParticle ParticleRules::MakeParticle(Point3 position, Point3 velocity, TimeValue age,
                                            TimeValue life) const {
  ClusterParticle particle{.position = position, .radius = radius_, .hiding = hiding_};
  // A life of zero or less counts as fully lived, which also avoids dividing by it.
  if (age_) ApplyAge(life > 0 ? static_cast<float>(age) / static_cast<float>(life) : 1, particle);
  if (distance_) distance_->Apply(EmitterDistance(position), particle);
  if (radial_) radial_->Apply(RadialDistance(position), particle);
  if (stretchFactor_) TurnOnto(velocity, particle);

  // Cut off last, since an end radius below 0 or a luminosity above 1 can take either value under
  // zero.
  particle.radius = common::AtLeast(particle.radius, 0);
  particle.hiding = common::AtLeast(particle.hiding, 0);
  return particle;
}

void ParticleRules::ApplyAge(float lived, ClusterParticle& particle) const {
  particle.radius = Lerp(particle.radius, age_->endRadius, lived);
  particle.hiding = Lerp(particle.hiding, age_->endHiding, lived);
  const float alpha = common::ParticleLifeFade(lived, 1, age_->gradient.GetAlpha(lived));
  MixIn(age_->gradient.GetColor(lived), std::min(age_->mix.GetAlpha(lived), 1.f), alpha, particle);
}

// Distance can only make a particle larger and more luminous.
void ParticleRules::RangeEffect::Apply(float distance, ClusterParticle& particle) const {
  // With near 10 and far 30, a distance of 15 gives 0.25. The first test also keeps equal limits
  // from dividing zero by zero.
  const float f = distance <= near ? 0 : common::Saturate((distance - near) / (far - near));
  particle.radius = std::max(particle.radius, Lerp(particle.radius, endRadius, f));
  particle.hiding = std::min(particle.hiding, Lerp(particle.hiding, endHiding, f));
  MixIn(gradient.GetColor(f), mix.GetAlpha(f), gradient.GetAlpha(f), particle);
}

float ParticleRules::EmitterDistance(Point3 position) const {
  const Point3 offset = position - emitter_;
  return planeNormal_ ? std::abs(DotProd(offset, *planeNormal_)) : Length(offset);
}

float ParticleRules::RadialDistance(Point3 position) const {
  const Point3 offset = position - emitter_;
  // Taking away the part along the unit axis leaves the distance from the axis: an offset of (3,
  // 4, 12) from a z axis gives 5.
  return Length(offset - radialAxis_ * DotProd(offset, radialAxis_));
}

void ParticleRules::TurnOnto(Point3 velocity, ClusterParticle& particle) const {
  const float speed = Length(velocity);
  // Without a usable direction the particle stays unturned.
  if (speed == 0 || !std::isfinite(speed)) return;
  // A speed of 0.5 a tick and a factor of 4 make it 3 times as long.
  const float elongation = Bounded(speed * *stretchFactor_ + 1);
  if (elongation == 0) {
    // Flattened to nothing; returning here avoids the division by elongation below, and RayIndex
    // leaves out a radius of 0.
    particle.radius = 0;
    return;
  }

  Point3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  if (const Point3 heading = velocity / speed; heading.x != 1) {
    // Straight against the world's x axis, any z axis serves.
    const Point3 across = Normalize(CrossProd(x, heading));
    if (across != Point3{}) z = across;
    x = heading;
    y = Normalize(CrossProd(x, z));
  }
  particle.turned = true;
  // Stored before x is shortened, because RayIndex::Project needs a heading of unit length.
  particle.heading = x;
  particle.elongation = elongation;
  // The inverse of a rotation is its transpose.
  x = x / elongation;
  particle.toLocal = {{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}};
}

}  // namespace emberveil
