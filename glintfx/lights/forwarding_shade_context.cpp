#include "glintfx/lights/forwarding_shade_context.h"

namespace glintfx {

ForwardingShadeContext::ForwardingShadeContext(const ShadeContext& wrapped,
                                               const ShadedObject& object)
    : wrapped_(wrapped), object_(object) {
  mode = wrapped.mode;
  doMaps = wrapped.doMaps;
  filterMaps = wrapped.filterMaps;
  shadow = wrapped.shadow;
  shadeID = wrapped.shadeID;
  globContext = wrapped.globContext;
}

void ForwardingShadeContext::MoveTo(const ShadedPoint& point) {
  at_ = point;
  view_ = OrigView();
  out.Reset();
}

void ForwardingShadeContext::UseLights(std::span<LightDesc* const> lights) {
  lights_ = lights;
  selfLight_ = false;
  nLights = static_cast<int>(lights.size());
}

void ForwardingShadeContext::UseWhiteLight() {
  selfLight_ = true;
  nLights = 1;
}

LightDesc* ForwardingShadeContext::Light(int i) const {
  if (selfLight_) return &whiteLight_;
  return i >= 0 && i < std::ssize(lights_) ? lights_[i] : nullptr;
}

Point3 ForwardingShadeContext::PObjRelBox() const {
  const Point3 size = object_.box.pmax - object_.box.pmin, offset = PObj() - object_.box.pmin;
  const auto along = [&](int axis) {
    return size[axis] > 0 ? 2 * offset[axis] / size[axis] - 1 : 0;
  };
  return {along(0), along(1), along(2)};
}

Point3 ForwardingShadeContext::PointTo(Point3 p, RefFrame frame) const {
  if (frame == RefFrame::Object) return PointTo(p, RefFrame::World) * object_.fromWorld;
  return frame == RefFrame::World ? wrapped_.PointTo(p, frame) : p;
}

Point3 ForwardingShadeContext::PointFrom(Point3 p, RefFrame frame) const {
  if (frame == RefFrame::Object) return PointFrom(p * object_.toWorld, RefFrame::World);
  return frame == RefFrame::World ? wrapped_.PointFrom(p, frame) : p;
}

Point3 ForwardingShadeContext::VectorTo(Point3 v, RefFrame frame) const {
  if (frame == RefFrame::Object) {
    return VectorTransform(object_.fromWorld, VectorTo(v, RefFrame::World));
  }
  return frame == RefFrame::World ? wrapped_.VectorTo(v, frame) : v;
}

Point3 ForwardingShadeContext::VectorFrom(Point3 v, RefFrame frame) const {
  if (frame == RefFrame::Object) {
    return VectorFrom(VectorTransform(object_.toWorld, v), RefFrame::World);
  }
  return frame == RefFrame::World ? wrapped_.VectorFrom(v, frame) : v;
}

}  // namespace glintfx
