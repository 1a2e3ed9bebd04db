/*
 * Derives normals, bounds and ray hits from a mesh's vertex and face lists. The corner order of a
 * face decides its normal, which FlipNormal reverses and buildRenderNormals sums over smoothing
 * groups. The render normals are a stored result, so they must be built again after faces or
 * vertices change.
 */
#include "host/sdk/mesh.h"

#include "host/core/ray_clearance.h"

#include <utility>

namespace host {

Point3 Mesh::FaceNormal(std::size_t face) const {
  const auto& v = faces[face].v;
  return Normalize(CrossProd(verts[v[1]] - verts[v[0]], verts[v[2]] - verts[v[0]]));
}

void Mesh::FlipNormal(std::size_t face) {
  std::swap(faces[face].v[0], faces[face].v[1]);
  // Edge i runs from corner i to the next, so swapping corners 0 and 1 keeps edge 0 and exchanges
  // the other two.
  std::swap(faces[face].edgeVisible[1], faces[face].edgeVisible[2]);
  if (!tvFaces.empty()) std::swap(tvFaces[face].t[0], tvFaces[face].t[1]);
}

void Mesh::buildRenderNormals() {
  std::vector<Point3> faceNormals(faces.size());
  std::vector<std::vector<std::size_t>> smoothFacesAt(verts.size());
  for (std::size_t f = 0; f < faces.size(); ++f) {
    faceNormals[f] = FaceNormal(f);
    if (faces[f].smGroup == 0) continue;
    for (const std::uint32_t v : faces[f].v) smoothFacesAt[v].push_back(f);
  }

  renderNormals.resize(faces.size());
  for (std::size_t f = 0; f < faces.size(); ++f) {
    for (int corner = 0; corner < 3; ++corner) {
      Point3 sum;
      for (const std::size_t other : smoothFacesAt[faces[f].v[corner]]) {
        // One common bit is enough, and it does not chain: groups 1 and 3 blend, 3 and 2 blend, 1
        // and 2 do not.
        if (faces[other].smGroup & faces[f].smGroup) sum += faceNormals[other];
      }
      // The sum is zero for a face without a group, and where normals cancel out.
      renderNormals[f][corner] = sum == Point3{} ? faceNormals[f] : Normalize(sum);
    }
  }
}

Box3 Mesh::BoundingBox() const {
  Box3 box;
  for (const Point3& v : verts) box += v;
  return box;
}

std::optional<float> Mesh::IntersectRay(const Ray& ray) const {
  const float clearance = RayClearance(ray);
  std::optional<float> nearest;
  for (const Face& face : faces) {
    // Cramer's rule for origin + t dir = a + u (b - a) + v (c - a).
    const Point3 a = verts[face.v[0]], ab = verts[face.v[1]] - a, ac = verts[face.v[2]] - a;
    const Point3 p = CrossProd(ray.dir, ac), q = CrossProd(ray.p - a, ab);
    const float determinant = DotProd(ab, p);
    if (determinant == 0) continue;
    const float u = DotProd(ray.p - a, p) / determinant, v = DotProd(ray.dir, q) / determinant;
    const float t = DotProd(ac, q) / determinant;
    // There is no test of the determinant's sign, so faces are hit from both sides. The result
    // counts in lengths of ray.dir.
    if (u >= 0 && v >= 0 && u + v <= 1 && t > clearance && (!nearest || t < *nearest)) nearest = t;
  }
  return nearest;
}

}  // namespace host
