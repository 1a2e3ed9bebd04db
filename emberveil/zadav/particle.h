// One Z-Adav particle: its birth and its turning.
#pragma once

#include "emberveil/namespace.h"
#include "host/sdk/math.h"
#include "host/sdk/time.h"

namespace emberveil {

// Vectors are in world space.
struct ZAdavParticle {
  Point3 position;
  Point3 velocity;  // Units a tick.
  // The tangent of the birth point. Turning about it rolls the burst into a ring vortex.
  Point3 spinAxis;
  // While the particle flies along one of these it turns more slowly, and so drifts that way.
  Point3 centreDrift, dirDrift;
  Point3 radialDir;  // From the emitter's centre to the birth point.
  TimeValue life = 0;
  float rotSpeed = 0;
  float startBalance = 0;  // The share of the nominal life before it starts to turn and slow down.
};

// The random numbers of one birth, each from 0 to 1. All nine are always drawn, in this order, so
// that turning one variation up changes nothing else.
struct BirthDraws {
  float place1, place2, centreDrift, dirDrift, speed, emitAngle, life, rotSpeed, startBalance;

  static BirthDraws Next();
};

// A value that each particle lowers by up to the given share.
struct Varied {
  float value = 0;
  float variation = 0;

  float At(float draw) const { return value * (1 - variation * draw); }
};

struct BirthSettings {
  float width = 0, height = 0;
  bool radial = true;  // An ellipse rather than a rectangle.
  Varied centreDrift, dirDrift, speed, rotSpeed, startBalance;
  float emitAngle = 0;           // Radians.
  float emitAngleVariation = 0;  // A share of the full turn.
  TimeValue nominalLife = 0;
  float lifeVariation = 0;

  TimeValue Life(const BirthDraws& draws) const;
  ZAdavParticle Bear(const BirthDraws& draws, const Matrix3& emitterToWorld) const;
};

struct TurnSettings {
  float endRotation = 1;  // The factor on the rotation at the end of the nominal life.
  float friction = 0;
  float particleFriction = 0;

  // One frame's turning and friction. lived is the particle's age over the nominal life.
  void Apply(ZAdavParticle& particle, float lived) const;
};

}  // namespace emberveil
