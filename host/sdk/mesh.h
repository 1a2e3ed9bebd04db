// Triangle meshes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/sdk/math.h"

namespace host {

struct Face {
  std::array<std::uint32_t, 3> v{};
  // Faces that share a bit are shaded smoothly across their common vertices; 0 is faceted.
  std::uint32_t smGroup = 0;
  std::uint16_t matID = 0;
  // Whether a wireframe shows the edge from corner k to the next.
  std::array<bool, 3> edgeVisible{true, true, true};
};

struct TVFace {
  std::array<std::uint32_t, 3> t{};
};

struct Mesh {
  std::vector<Point3> verts;
  std::vector<Face> faces;
  // Either empty, or with one texture face for each face.
  std::vector<Point3> tVerts;
  std::vector<TVFace> tvFaces;
  // The unit normal at each corner of each face, once buildRenderNormals has run.
  std::vector<std::array<Point3, 3>> renderNormals;

  // Toward the side from which the corners run anticlockwise; zero for a face of no area.
  Point3 FaceNormal(std::size_t face) const;
  void FlipNormal(std::size_t face);
  void buildRenderNormals();
  Box3 BoundingBox() const;

  // The distance to the nearest face, of either side, that lies clear ahead of the ray's origin.
  // It tests every face; MeshIntersector serves many rays.
  std::optional<float> IntersectRay(const Ray& ray) const;
};

}  // namespace host
