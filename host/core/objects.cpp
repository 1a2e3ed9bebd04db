/*
 * Makes the meshes of a plane, a box and a sphere, places listed particles in time, and gives a
 * camera its field of view. Sizes and angles come from each object's parameter block, read at the
 * time asked for, and a mesh is built anew for each call. PointsObject instead keeps its own
 * particle list, from which UpdateParticles fills the shared arrays in parts. SetParticles empties
 * those arrays, so they must be filled again before use.
 */
#include "host/core/objects.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace host {
namespace {

// Each of these tables follows the order of its class's Param enum, which indexes it.
constexpr HostParam kPlaneParams[] = {{"size", ParamType::Point3, {100, 100, 0}}};
constexpr HostParam kBoxParams[] = {{"size", ParamType::Point3, {20, 20, 20}}};
constexpr HostParam kSphereParams[] = {{"radius", ParamType::Float, {10}}};
constexpr HostParam kPointsParams[] = {{"particleSize", ParamType::Float, {0}}};
constexpr HostParam kCameraParams[] = {{"fov", ParamType::Float, {45}},
                                       {"near", ParamType::Float, {0}},
                                       {"far", ParamType::Float, {1000}}};

constexpr ChunkID kParticleChunk = 1;

using Quad = std::array<std::uint32_t, 4>;

// Two faces whose shared diagonal is not drawn. The corners run anticlockwise, and take the four
// texture vertices of the unit square.
void AddSide(Mesh& mesh, Quad v, int side) {
  // A bit for each side keeps the box's edges sharp, although its sides share vertices: side 5
  // gets group 32, which has no bit in common with the others.
  const std::uint32_t group = 1u << side;
  const auto material = static_cast<std::uint16_t>(side);
  // The diagonal is the last edge of this face, from v[2] back to v[0], and the first edge of the
  // next.
  mesh.faces.push_back({{v[0], v[1], v[2]}, group, material, {true, true, false}});
  mesh.faces.push_back({{v[0], v[2], v[3]}, group, material, {false, true, true}});
  // Assigned, not appended: all sides use the same four texture vertices, so the indices below
  // stay 0 to 3.
  mesh.tVerts = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  mesh.tvFaces.push_back({{0, 1, 2}});
  mesh.tvFaces.push_back({{0, 2, 3}});
}

}  // namespace

PlaneObject::PlaneObject() : BlockOwner(kPlaneClass, kPlaneParams) {}

Mesh PlaneObject::GetRenderMesh(TimeValue t, INode&, const View&) {
  // Half the size to each side of the origin: 100 gives -50 to 50. The corner order makes the
  // normal point to +Z.
  const Point3 h = Params().GetPoint3(kSize, t) * 0.5f;
  Mesh mesh;
  mesh.verts = {{-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}};
  AddSide(mesh, {0, 1, 2, 3}, 0);
  return mesh;
}

BoxObject::BoxObject() : BlockOwner(kBoxClass, kBoxParams) {}

Mesh BoxObject::GetRenderMesh(TimeValue t, INode&, const View&) {
  // In the numbering of Box3::Corner.
  static constexpr Quad kSides[] = {{1, 3, 7, 5}, {2, 0, 4, 6}, {3, 2, 6, 7},
                                    {0, 1, 5, 4}, {4, 5, 7, 6}, {2, 3, 1, 0}};
  const Point3 half = Params().GetPoint3(kSize, t) * 0.5f;
  Mesh mesh;
  // Bit 0 of a corner's number stands for +X, bit 1 for +Y and bit 2 for +Z. With sides of 20,
  // corner 3 is (10, 10, -10).
  for (int i = 0; i < 8; ++i) mesh.verts.push_back(Box3{-half, half}.Corner(i));
  for (int side = 0; side < 6; ++side) AddSide(mesh, kSides[side], side);
  return mesh;
}

SphereObject::SphereObject() : BlockOwner(kSphereClass, kSphereParams) {}

Mesh SphereObject::GetRenderMesh(TimeValue t, INode&, const View&) {
  static constexpr std::uint32_t kSegments = 48, kRings = 24;
  // A wireframe of every line would be a blot.
  static constexpr std::uint32_t kDrawEvery = 4;

  // The texture has a seam and a row for each pole; the surface has neither, so it shades smoothly.
  const auto texture = [](std::uint32_t ring, std::uint32_t segment) {
    // A row has 49 entries, since the seam needs both u = 0 and u = 1.
    return ring * (kSegments + 1) + segment;
  };
  const auto vertex = [](std::uint32_t ring, std::uint32_t segment) {
    // Vertex 0 is the bottom pole, then come 23 rings of 48, and the top pole is 1 + 23 * 48 =
    // 1105. The remainder wraps segment 48 onto segment 0.
    return ring == 0 ? 0 : 1 + (ring - 1) * kSegments + (ring == kRings ? 0 : segment % kSegments);
  };

  const float radius = Params().GetFloat(kRadius, t);
  Mesh mesh;
  mesh.verts.resize(vertex(kRings, 0) + 1);
  // A ring at each pole has one triangle a segment, every other ring two.
  constexpr std::size_t kFaces = 2 * kSegments * (kRings - 1);
  mesh.tVerts.reserve((kRings + 1) * (kSegments + 1));
  mesh.faces.reserve(kFaces);
  mesh.tvFaces.reserve(kFaces);
  for (std::uint32_t r = 0; r <= kRings; ++r) {
    for (std::uint32_t s = 0; s <= kSegments; ++s) {
      const float u = static_cast<float>(s) / kSegments, v = static_cast<float>(r) / kRings;
      const float across = std::sin(kPi * v);
      // Pushed ring by ring, the order that texture() counts in. The surface vertices are
      // addressed by index instead, because the poles and the seam come up more than once.
      mesh.tVerts.push_back({u, v, 0});
      mesh.verts[vertex(r, s)] =
          radius * Point3{across * std::cos(2 * kPi * u), across * std::sin(2 * kPi * u),
                          -std::cos(kPi * v)};
    }
  }
  for (std::uint32_t r = 0; r < kRings; ++r) {
    for (std::uint32_t s = 0; s < kSegments; ++s) {
      // At the bottom pole both corners on ring r are the same vertex, so this triangle would have
      // no area. The other one drops out at the top pole for the same reason.
      if (r > 0) {
        mesh.faces.push_back({{vertex(r, s), vertex(r, s + 1), vertex(r + 1, s + 1)},
                              1,
                              0,
                              {r % kDrawEvery == 0, (s + 1) % kDrawEvery == 0, false}});
        mesh.tvFaces.push_back({{texture(r, s), texture(r, s + 1), texture(r + 1, s + 1)}});
      }
      if (r + 1 < kRings) {
        // The triangle above draws the lines along a ring and up a segment. It is missing in ring
        // 0, so there this one draws the line up from the pole.
        mesh.faces.push_back({{vertex(r, s), vertex(r + 1, s + 1), vertex(r + 1, s)},
                              1,
                              0,
                              {false, false, r == 0 && s % kDrawEvery == 0}});
        mesh.tvFaces.push_back({{texture(r, s), texture(r + 1, s + 1), texture(r + 1, s)}});
      }
    }
  }
  return mesh;
}

PointsObject::PointsObject() : BlockOwner(kPointsClass, kPointsParams) {}

void PointsObject::SetParticles(std::vector<Particle> particles) {
  particles_ = std::move(particles);
  // ParticleLife looks up particles_ by the same index, so the old count must not outlive a longer
  // list.
  parts.SetCount(0);
  valid_ = false;
  NotifyChanged();
}

void PointsObject::UpdateParticles(TimeValue t, INode&) {
  parts.SetCount(static_cast<int>(particles_.size()));
  parts.size = Params().GetFloat(kParticleSize, t);
  for (int i = 0; i < parts.Count(); ++i) {
    const Particle& p = particles_[i];
    // Added in 64 bits, so that a great age and a late time cannot overflow.
    const std::int64_t age = std::int64_t{p.age} + t;
    parts.points[i] = p.position + p.velocity * static_cast<float>(t);
    parts.vels[i] = p.velocity;
    // With an age of -100 and a life of 200 at time 0, a particle lives from tick 100 through 299.
    // Others keep their place with age -1, so indices still match particles_.
    const bool alive = age >= 0 && age < p.life && IsFinite(parts.points[i]);
    parts.ages[i] = alive ? static_cast<TimeValue>(age) : -1;
  }
  time_ = t;
  valid_ = true;
}

IOResult PointsObject::Save(ISave& save) {
  for (const Particle& p : particles_) {
    save.WriteChunk(kParticleChunk, p.position, p.velocity, p.age, p.life);
  }
  return IOResult::Ok;
}

IOResult PointsObject::Load(ILoad& load) {
  return load.ForEachChunk([&](ChunkID id) {
    if (id != kParticleChunk) return IOResult::Ok;
    // Particles are appended, so loading expects an object whose list is still empty.
    Particle& p = particles_.emplace_back();
    return load.ReadValues(p.position, p.velocity, p.age, p.life);
  });
}

StandardCamera::StandardCamera() : BlockOwner(kCameraClass, kCameraParams) {}

// Outside this range there is no perspective view.
float StandardCamera::GetFOV(TimeValue t) const {
  // The parameter is in degrees and the result in radians: 45 gives about 0.785.
  return DegToRad(std::clamp(Params().GetFloat(kFov, t), 0.01f, 179.f));
}

}  // namespace host
