// Triangles arranged for ray queries. This is the only code that knows the ray-tracing library.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>

#include "host/sdk/mesh.h"

struct RTCSceneTy;

namespace host {

struct RayHit {
  static constexpr std::uint32_t kNoMesh = ~0u;

  std::uint32_t mesh = kNoMesh;
  std::uint32_t face = 0;
  float t = 0;
  float u = 0, v = 0;  // The weights of the face's corners 1 and 2.

  explicit operator bool() const { return mesh != kNoMesh; }
};

// The points p + t dir between two values of t. The direction need not have unit length.
struct RaySpan {
  Ray ray;
  float from = 0, to = std::numeric_limits<float>::infinity();
};

// Is shown hits in no particular order, and answers false for those that do not count.
using HitFilter = std::function<bool(const RayHit&)>;

// Faces are met from both sides, and no ray slips between two that share an edge. Once it is
// committed, several threads may ask at once.
class RayScene {
 public:
  // Faces and rays that reach further from the origin meet nothing: the cube of a coordinate must
  // fit a float.
  static constexpr float kReach = 1e12f;
  static bool IsInReach(Point3 p) {
    return std::abs(p.x) <= kReach && std::abs(p.y) <= kReach && std::abs(p.z) <= kReach;
  }

  RayScene();

  void Add(std::uint32_t mesh, std::span<const Point3> verts, std::span<const Face> faces);
  void Commit();

  RayHit Nearest(const RaySpan& span, const HitFilter& filter = {}) const;
  bool AnyHit(const RaySpan& span, const HitFilter& filter) const;
  // The same as Nearest for each direction, but much faster where they lie close together. The
  // origin and the directions must be in reach.
  void NearestOfEach(Point3 origin, std::span<const Point3> dirs, std::span<RayHit> hits) const;

 private:
  std::unique_ptr<RTCSceneTy, void (*)(RTCSceneTy*)> scene_;
};

}  // namespace host
