/*
 * Gives geometry its default drawing, picking and bounds, all derived from the render mesh, and
 * gives particle systems their own versions. Display and the box methods of a particle system call
 * Update first, which recomputes the particles when the time differs or valid_ was cleared. Added
 * force fields, collision objects and reference changes clear that flag.
 */
#include <algorithm>

#include "host/sdk/node.h"
#include "host/sdk/particles.h"

namespace host {

void GeomObject::DrawWireframe(GraphicsWindow& gw, const Mesh& mesh) {
  for (const Face& face : mesh.faces) {
    for (int k = 0; k < 3; ++k) {
      // Edge k joins corner k to the next one; for k = 2 the remainder leads back to corner 0.
      const Point3 edge[] = {mesh.verts[face.v[k]], mesh.verts[face.v[(k + 1) % 3]]};
      if (face.edgeVisible[k]) gw.polyline(edge, false);
    }
  }
}

int GeomObject::Display(TimeValue t, INode& node, ViewExp& view) {
  view.getGW().setTransform(node.GetObjectTM(t));
  DrawWireframe(view.getGW(), GetRenderMesh(t, node, {view.GetAffineTM()}));
  return 0;
}

bool GeomObject::HitTest(TimeValue t, INode& node, const HitRegion& region, ViewExp& view) {
  // Picking draws the object through the virtual Display, so what an override draws is also what
  // can be hit.
  view.getGW().BeginPick(region);
  Display(t, node, view);
  return view.getGW().EndPick();
}

Box3 GeomObject::GetWorldBoundBox(TimeValue t, INode& node, ViewExp& view) {
  return GetLocalBoundBox(t, node, view) * node.GetObjectTM(t);
}

Box3 GeomObject::GetLocalBoundBox(TimeValue t, INode& node, ViewExp& view) {
  return GetRenderMesh(t, node, {view.GetAffineTM()}).BoundingBox();
}

void SimpleParticle::Update(TimeValue t, INode& node) {
  if (!valid_ || t != time_) UpdateParticles(t, node);
}

void SimpleParticle::ApplyForceField(ForceField& field) {
  // Only the address is kept, so the field must outlive its use here.
  fields_.push_back(&field);
  valid_ = false;
}

void SimpleParticle::ApplyCollisionObject(CollisionObject& object) {
  collisionObjects_.push_back(&object);
  valid_ = false;
}

RefResult SimpleParticle::NotifyRefChanged(Interval, ReferenceTarget*, PartID&,
                                           RefMessage message) {
  if (message == kRefChange) {
    valid_ = false;
    InvalidateUI();
  }
  return RefResult::Succeed;
}

int SimpleParticle::Display(TimeValue t, INode& node, ViewExp& view) {
  GraphicsWindow& gw = view.getGW();
  if (EmitterVisible()) {
    gw.setTransform(node.GetObjTMBeforeWSM(t));
    DrawWireframe(gw, BuildEmitter(t));
  }

  Update(t, node);
  const MarkerType marker = GetMarkerType();
  // The particle points are in world space already, so the emitter's transform must not apply to
  // them.
  gw.setTransform({});
  for (int i = 0; i < parts.Count(); ++i) {
    if (!parts.Alive(i)) continue;
    if (!parts.customDraw) {
      // A custom drawer that returns true ends the loop, for instance when one call has drawn all
      // it wants.
      gw.marker(parts.points[i], marker);
    } else if (parts.customDraw->DrawParticle(gw, parts, i)) {
      break;
    }
  }
  return 0;
}

Box3 SimpleParticle::GetWorldBoundBox(TimeValue t, INode& node, ViewExp&) {
  Update(t, node);
  // The emitter counts towards the box even while EmitterVisible is false.
  Box3 box = BuildEmitter(t).BoundingBox() * node.GetObjTMBeforeWSM(t);
  for (int i = 0; i < parts.Count(); ++i) {
    if (parts.Alive(i)) box += parts.points[i];
  }
  return box;
}

Box3 SimpleParticle::GetLocalBoundBox(TimeValue t, INode& node, ViewExp& view) {
  // Undoes the same matrix that placed the emitter, which brings the particles into the node's
  // space too.
  return GetWorldBoundBox(t, node, view) * Inverse(node.GetObjTMBeforeWSM(t));
}

}  // namespace host
