// Fades the colours of sources through the scene's atmospherics, at one time.
#pragma once

#include <deque>
#include <optional>

#include "common/render_scope.h"
#include "glintfx/base/block_reader.h"
#include "glintfx/flare/render/shade_context.h"

namespace glintfx {

class AtmosphereFade {
 public:
  AtmosphereFade(const Interface& core, const RenderInfo& info, TimeValue t);

  // A flare's globals say which kinds of atmospherics count, and how much.
  Color ComputeAtmosphereFade(const BlockReader& globals, Point3 cameraPos, Color color);

 private:
  struct Layer {
    Atmospheric* atmospheric = nullptr;
    // Opened for the first source that needs it, since that may take an atmospheric long.
    std::optional<common::RenderScope> rendering;
  };

  FlareShadeContext context_;
  TimeValue time_;
  std::deque<Layer> layers_;
};

}  // namespace glintfx
