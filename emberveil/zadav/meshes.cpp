/*
 * Builds meshes from fixed tables of corners and faces. For particles, one outline is chosen by
 * render type, then laid into a plane at each particle, scaled, and carried from world to object
 * space; only the facing type needs the camera.
 */
#include "emberveil/zadav/meshes.h"

#include <vector>

namespace emberveil {
namespace {

// A particle's shape in its own plane, within [-1, 1] either way.
struct Outline {
  std::vector<Point2> corners;
  std::vector<std::array<std::uint32_t, 3>> faces;
  std::uint32_t smGroup = 0;
};

std::vector<Point2> RegularPolygon(int count) {
  std::vector<Point2> corners;
  for (int j = 0; j < count; ++j) {
    const float angle = static_cast<float>(j) * 2 * kPi / static_cast<float>(count);
    corners.push_back({std::cos(angle), std::sin(angle)});
  }
  return corners;
}

Outline OutlineOf(ZAdavRenderType type) {
  if (type == ZAdavRenderType::Facing) {
    // The faces run clockwise in the plane's coordinates. FacingPlane makes across times up point
    // away from the camera, so this winding turns the fronts toward it.
    return {{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}, {{1, 0, 2}, {3, 2, 0}}, 1};
  }
  if (type == ZAdavRenderType::Triangle) return {RegularPolygon(3), {{0, 1, 2}}};
  // Two triangles, one turned by 60 degrees against the other, overlap as a six-pointed star.
  return {RegularPolygon(6), {{0, 2, 4}, {1, 3, 5}}};
}

struct Plane {
  Point3 across{1, 0, 0}, up{0, 0, 1};
};

Plane FacingPlane(Point3 toCamera) {
  const Point3 view = Normalize(toCamera);
  Point3 across = Normalize(CrossProd({0, 0, 1}, view));
  if (across == Point3{}) across = {1, 0, 0};  // Seen straight along Z.
  return {across, Normalize(CrossProd(across, view))};
}

}  // namespace

Mesh EmitterMesh(float width, float height) {
  const float a = width / 2, b = height / 2;
  Mesh mesh;
  // Vertices 4 and 6 coincide, so the face on them has no area and shows as a line. For a width of
  // 4 and a height of 2 it is 1.5 long.
  mesh.verts = {{-a, -b, 0}, {a, -b, 0}, {a, b, 0}, {-a, b, 0}, {}, {0, 0, -(a + b) / 2}, {}};
  mesh.faces = {{{0, 1, 3}, 1, 0, {true, false, true}}, {{1, 2, 3}, 1, 0, {true, true, false}},
                {{4, 5, 6}, 1, 0, {true, true, false}}, {{0, 3, 1}, 1, 0, {true, false, true}},
                {{1, 3, 2}, 1, 0, {false, true, true}}, {{5, 4, 6}, 1, 0, {true, false, false}}};
  return mesh;
}

Mesh ParticleMesh(std::span<const ParticleShape> particles, ZAdavRenderType type, Point3 camera,
                  const Matrix3& worldToObject) {
  const Outline outline = OutlineOf(type);
  Mesh mesh;
  for (const ParticleShape& particle : particles) {
    const Plane plane =
        type == ZAdavRenderType::Facing ? FacingPlane(camera - particle.position) : Plane{};
    // Outline indices count from 0 for each particle, so they are shifted by the vertices already
    // there: the third square starts at 8.
    const auto base = static_cast<std::uint32_t>(mesh.verts.size());
    for (const Point2& c : outline.corners) {
      const Point3 offset = (plane.across * c.x + plane.up * c.y) * particle.size;
      mesh.verts.push_back((particle.position + offset) * worldToObject);
      mesh.tVerts.push_back({c.x / 2 + 0.5f, c.y / 2 + 0.5f, 0});
    }
    for (const auto& face : outline.faces) {
      const std::array v{base + face[0], base + face[1], base + face[2]};
      mesh.faces.push_back({v, outline.smGroup, static_cast<std::uint16_t>(particle.slot)});
      mesh.tvFaces.push_back({v});
    }
  }
  // A mirroring transform, such as one with a scale of (1, 1, -1), reverses the winding; flipping
  // each face turns the fronts back.
  if (worldToObject.Determinant() < 0) {
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) mesh.FlipNormal(f);
  }
  return mesh;
}

}  // namespace emberveil
