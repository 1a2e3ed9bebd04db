// An invisible atmospheric that notes the camera's near and far range while the scene is shaded,
// for the post effects, which run when the renderer can no longer be asked.
#pragma once

#include <string>

#include "glintfx/namespace.h"
#include "host/sdk/atmospheric.h"
#include "host/sdk/module.h"
#include "norvik/base/message_port.h"

namespace glintfx {

// Of the last segment that an NVKAtmos saw, in this render or an earlier one.
extern float gAtmosCamNear;
extern float gAtmosCamFar;

inline constexpr ClassInfo kRangeAtmosphericClass{
    "NVKAtmos", kAtmosphericSuperClass, {0x7f796a35, 0x260e6a8b}};

class NVKAtmos : public Atmospheric {
 public:
  Class_ID ClassID() const override { return kRangeAtmosphericClass.id; }
  std::string GetClassName() const override { return kRangeAtmosphericClass.name; }

  int RenderBegin(TimeValue, unsigned flags = 0) override;
  void Shade(ShadeContext& sc, Point3 p0, Point3 p1, Color& color, Color& trans,
             bool isBG) override;

 private:
  bool renderBegun_ = false;
  norvik::OwnedPort port_{norvik::CreateMsgPort("AtmosPort")};
};

// The host's container whose sub-anims are the scene's atmospherics; null without a renderer.
Atmospheric* FindSceneAtmospheric(const Interface& core);

}  // namespace glintfx
