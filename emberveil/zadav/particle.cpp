#include "emberveil/zadav/particle.h"

#include "host/sdk/noise.h"

namespace emberveil {
namespace {

// Units a tick for each unit of "Speed", along the emitter's -Z.
constexpr float kSpeedScale = -0.0025f;

float Draw() { return static_cast<float>(host::rand()) / kRandMax; }

Point3 BirthPoint(const BirthSettings& settings, const BirthDraws& draws) {
  if (!settings.radial) {
    return {(draws.place1 - 0.5f) * settings.width, (draws.place2 - 0.5f) * settings.height, 0};
  }
  // Uniform in the radius, not over the area: the core of a burst is its densest part.
  const float angle = draws.place1 * 2 * kPi, radius = draws.place2 / 2;
  return {std::cos(angle) * settings.width * radius, std::sin(angle) * settings.height * radius, 0};
}

Point3 Turned(Point3 v, Point3 unitAxis, float radians) {
  return VectorTransform(RotAngleAxisMatrix(unitAxis, radians), v);
}

}  // namespace

// A braced list is evaluated from left to right.
BirthDraws BirthDraws::Next() {
  return {Draw(), Draw(), Draw(), Draw(), Draw(), Draw(), Draw(), Draw(), Draw()};
}

TimeValue BirthSettings::Life(const BirthDraws& draws) const {
  const double life = nominalLife;
  return std::max(TruncToInt(life - life * lifeVariation * draws.life), 0);
}

ZAdavParticle BirthSettings::Bear(const BirthDraws& draws, const Matrix3& emitterToWorld) const {
  const auto toWorld = [&](Point3 v) { return VectorTransform(emitterToWorld, v); };

  const Point3 point = BirthPoint(*this, draws);
  Point3 outward = Normalize(point);
  if (outward == Point3{}) outward = {1, 0, 0};
  const Point3 tangent{-outward.y, outward.x, 0};
  const Point3 radialDir = Normalize(toWorld(outward));
  const float tilt = (draws.emitAngle - 0.5f) * emitAngleVariation * 2 * kPi - emitAngle;

  return {
      .position = point * emitterToWorld,
      .velocity = toWorld(Turned({0, 0, kSpeedScale * speed.At(draws.speed)}, tangent, tilt)),
      .spinAxis = Normalize(toWorld(tangent)),
      .centreDrift = radialDir * centreDrift.At(draws.centreDrift),
      .dirDrift = toWorld({0, 0, -1}) * dirDrift.At(draws.dirDrift),
      .radialDir = radialDir,
      .life = Life(draws),
      .rotSpeed = rotSpeed.At(draws.rotSpeed),
      .startBalance = startBalance.At(draws.startBalance),
  };
}

void TurnSettings::Apply(ZAdavParticle& particle, float lived) const {
  const float balance = particle.startBalance, speed = Length(particle.velocity);
  if (lived < balance || speed == 0) return;
  const Point3 heading = particle.velocity / speed;
  const auto along = [&](Point3 v) { return std::max(0.f, DotProd(v, heading)); };

  // The angle grows with the distance flown, so fast and slow particles run on the same circle.
  const float ageFactor = (lived - balance) * (endRotation - 1) / (1 - balance) + 1;
  const float drift = (1 + along(particle.dirDrift)) * (1 + along(particle.centreDrift));
  const float angle = ageFactor * particle.rotSpeed * speed * 2 * kPi / drift;

  // A particle that heads back toward the axis is drawn into the updraft, and loses less or gains.
  const float loss = friction * friction;
  const float kept = 1 - loss + loss * along(-particle.radialDir) * particleFriction;
  particle.velocity = Turned(particle.velocity, particle.spinAxis, angle) * kept;
}

}  // namespace emberveil
