/*
 * Answers ray queries against a single mesh, which the constructor adds to a scene of its own and
 * commits before a query can come.
 */
#include "host/sdk/mesh_intersector.h"

#include "host/core/ray_clearance.h"
#include "host/render/ray_scene.h"

namespace host {

MeshIntersector::MeshIntersector(const Mesh& mesh) : scene_(std::make_unique<RayScene>()) {
  scene_->Add(0, mesh.verts, mesh.faces);
  scene_->Commit();
}

MeshIntersector::~MeshIntersector() = default;

std::optional<float> MeshIntersector::IntersectRay(const Ray& ray) const {
  // The span starts at the clearance, so nearer hits are passed over.
  const RayHit hit = scene_->Nearest({ray, RayClearance(ray)});
  return hit ? std::optional(hit.t) : std::nullopt;
}

}  // namespace host
