// Particle systems. Their particles are in world space.
#pragma once

#include <vector>

#include "host/sdk/object.h"

namespace host {

struct ParticleSys;

class CustomParticleDisplay {
 public:
  virtual ~CustomParticleDisplay() = default;
  // True stops the drawing of the remaining particles.
  virtual bool DrawParticle(GraphicsWindow& gw, const ParticleSys& parts, int i) = 0;
};

// Three tables of one length. A slot whose age is negative is dead.
struct ParticleSys {
  std::vector<Point3> points;
  std::vector<Point3> vels;  // Units a tick.
  std::vector<TimeValue> ages;
  float size = 0;
  CustomParticleDisplay* customDraw = nullptr;

  int Count() const { return static_cast<int>(points.size()); }
  bool Alive(int i) const { return ages[i] >= 0; }
  // New slots are dead.
  void SetCount(int count) {
    points.resize(count);
    vels.resize(count);
    ages.resize(count, -1);
  }
};

class ForceField {
 public:
  virtual ~ForceField() = default;
  virtual Point3 Force(TimeValue t, Point3 position, Point3 velocity, int index) = 0;
};

class CollisionObject {
 public:
  virtual ~CollisionObject() = default;
  // True when it has moved the particle over the step itself.
  virtual bool CheckCollision(TimeValue t, Point3& position, Point3& velocity, float dt,
                              int index) = 0;
};

// The base of every particle system: a cache of the particles at one time, and an emitter.
class SimpleParticle : public GeomObject {
 public:
  ParticleSys parts;

  // Brings the particles to that time.
  virtual void UpdateParticles(TimeValue t, INode& node) = 0;
  // The same, unless they are there already.
  void Update(TimeValue t, INode& node);

  // Of the last update.
  virtual Point3 ParticlePosition(TimeValue, int i) const { return parts.points[i]; }
  virtual Point3 ParticleVelocity(TimeValue, int i) const { return parts.vels[i]; }
  virtual float ParticleSize(TimeValue, int) const { return parts.size; }
  virtual TimeValue ParticleAge(TimeValue, int i) const { return parts.ages[i]; }
  virtual TimeValue ParticleLife(TimeValue t, int i) const = 0;

  // Both are borrowed.
  void ApplyForceField(ForceField& field);
  void ApplyCollisionObject(CollisionObject& object);

  // In object space.
  virtual Mesh BuildEmitter(TimeValue) { return {}; }
  virtual bool EmitterVisible() { return true; }
  virtual MarkerType GetMarkerType() { return MarkerType::Point; }
  virtual void InvalidateUI() {}

  // A change of a reference or of the node's place marks the particles stale.
  RefResult NotifyRefChanged(Interval changed, ReferenceTarget* sender, PartID& part,
                             RefMessage message) override;
  void WSStateInvalidate() override { valid_ = false; }
  Interval ObjectValidity(TimeValue t) override { return {t, t}; }

  int Display(TimeValue t, INode& node, ViewExp& view) override;
  Box3 GetWorldBoundBox(TimeValue t, INode& node, ViewExp& view) override;
  Box3 GetLocalBoundBox(TimeValue t, INode& node, ViewExp& view) override;

 protected:
  // Whether the particles are those of time_. UpdateParticles keeps both.
  bool valid_ = false;
  TimeValue time_ = kTimePosInfinity;
  std::vector<ForceField*> fields_;
  std::vector<CollisionObject*> collisionObjects_;
};

// The particle interface of an object, or null.
inline SimpleParticle* GetParticleInterface(Object* object) {
  return dynamic_cast<SimpleParticle*>(object);
}

}  // namespace host
