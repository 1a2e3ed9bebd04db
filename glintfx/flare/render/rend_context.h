// The render context for a light descriptor that is made outside the renderer: it offers no
// shadows, never asks to stop, and knows the scene's light level.
#pragma once

#include "glintfx/namespace.h"
#include "host/sdk/interface.h"
#include "host/sdk/light.h"

namespace glintfx {

class FlareRendContext : public RendContext {
 public:
  FlareRendContext(const Interface& core, TimeValue time) : core_(core), time_(time) {}

  Color GlobalLightLevel() const override {
    return core_.GetLightTint(time_) * core_.GetLightLevel(time_);
  }

 private:
  const Interface& core_;
  TimeValue time_;
};

}  // namespace glintfx
