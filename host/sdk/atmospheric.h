// An effect in the space between the eye and the surfaces.
#pragma once

#include <string>

#include "host/sdk/reference.h"
#include "host/sdk/shade_context.h"

namespace host {

class Atmospheric : public ReferenceTarget {
 public:
  SClass_ID SuperClassID() const override { return kAtmosphericSuperClass; }

  virtual std::string GetName() const { return GetClassName(); }
  // Once a frame or field, when the particle systems and the lights are at that time.
  virtual void Update(TimeValue, Interval& /*valid*/) {}
  // Changes the colour and the transparency that are seen along the camera-space segment from p0
  // to p1. isBG says that it ends on the background.
  virtual void Shade(ShadeContext& sc, Point3 p0, Point3 p1, Color& color, Color& trans,
                     bool isBG) = 0;
};

}  // namespace host
