// Many rays against one mesh, each at a cost that hardly grows with the number of faces.
#pragma once

#include <memory>
#include <optional>

#include "host/sdk/mesh.h"

namespace host {

class RayScene;

class MeshIntersector {
 public:
  // It keeps a copy of the faces.
  explicit MeshIntersector(const Mesh& mesh);
  ~MeshIntersector();

  // What Mesh::IntersectRay answers. Several threads may ask at once.
  std::optional<float> IntersectRay(const Ray& ray) const;

 private:
  std::unique_ptr<RayScene> scene_;
};

}  // namespace host
