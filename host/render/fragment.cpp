/*
 * Answers a shader's questions about the fragment that SetFragment chose last, from its ray hit,
 * its instance and the camera view. SetFragment must come first, since these methods follow
 * fragment_ directly. Positions are in camera space, so a conversion picks the matrix for the
 * frame asked for and applies it.
 */
#include "host/render/fragment.h"

namespace host {
namespace {

constexpr Matrix3 kIdentity;

}  // namespace

FragmentContext::FragmentContext(World& world, const CameraView& view, const RendParams& params)
    : world_(world), view_(view), antialias_(params.antialias) {
  globContext = &world;
  ambientLight = params.ambient;
}

// The weights of a face's three corners, which add up to 1: u = 0.2 and v = 0.3 give (0.5, 0.2,
// 0.3).
Point3 FragmentContext::BarycentricCoords() const {
  const RayHit& hit = fragment_->hit;
  return {1 - hit.u - hit.v, hit.u, hit.v};
}

Point3 FragmentContext::GNormal() const {
  if (!fragment_->instance) return {};
  const Point3 normal = fragment_->instance->normals[fragment_->hit.face].flat;
  return fragment_->backFace ? -normal : normal;
}

Box3 FragmentContext::ObjectBox() const {
  return fragment_->instance ? fragment_->instance->box : Box3{};
}

// The channel is ignored, as one set of texture vertices serves them all. The background and
// meshes without texture faces get a default point.
Point3 FragmentContext::UVW(int /*channel*/) const {
  if (!fragment_->instance || fragment_->instance->mesh.tvFaces.empty()) return {};
  const Mesh& mesh = fragment_->instance->mesh;
  const auto& [a, b, c] = mesh.tvFaces[fragment_->hit.face].t;
  const Point3 weights = BarycentricCoords();
  return weights.x * mesh.tVerts[a] + weights.y * mesh.tVerts[b] + weights.z * mesh.tVerts[c];
}

// The camera frame gets the identity, as does the object frame of the background, which has no
// instance.
const Matrix3& FragmentContext::CameraTo(RefFrame frame) const {
  if (frame == RefFrame::World) return view_.camToWorld;
  const Instance* instance = fragment_->instance;
  return frame == RefFrame::Object && instance ? instance->camToObj : kIdentity;
}

const Matrix3& FragmentContext::CameraFrom(RefFrame frame) const {
  if (frame == RefFrame::World) return view_.worldToCam;
  const Instance* instance = fragment_->instance;
  return frame == RefFrame::Object && instance ? instance->objToCam : kIdentity;
}

Point3 FragmentContext::PointTo(Point3 p, RefFrame frame) const { return p * CameraTo(frame); }

Point3 FragmentContext::PointFrom(Point3 p, RefFrame frame) const { return p * CameraFrom(frame); }

Point3 FragmentContext::VectorTo(Point3 v, RefFrame frame) const {
  return VectorTransform(CameraTo(frame), v);
}

Point3 FragmentContext::VectorFrom(Point3 v, RefFrame frame) const {
  return VectorTransform(CameraFrom(frame), v);
}

}  // namespace host
