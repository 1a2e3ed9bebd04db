// The meshes of a Z-Adav: its emitter, and a flat shape for each living particle.
#pragma once

#include <span>

#include "emberveil/zadav/zadav_params.h"
#include "host/sdk/mesh.h"

namespace emberveil {

// A two-sided rectangle, with a line from its centre along the direction of emission.
Mesh EmitterMesh(float width, float height);

struct ParticleShape {
  Point3 position;  // In the world.
  float size;
  int slot;  // It becomes the faces' material id.
};

Mesh ParticleMesh(std::span<const ParticleShape> particles, ZAdavRenderType type, Point3 camera,
                  const Matrix3& worldToObject);

}  // namespace emberveil
