// The settings of one flare object at one time, and the tables that its sources have in common. A
// source that was set up from it needs neither the recipe nor the object any more.
#pragma once

#include <memory>
#include <vector>

#include "glintfx/flare/model/flare_object.h"

namespace glintfx {

class RayNoise;
struct StreakFan;

class FlareRecipe {
 public:
  FlareRecipe(const LensFlareObject& flare, TimeValue t);

  const BlockReader& Globals() const { return globals_; }
  BlockReader Block(FlareBlock block) const { return flare_.Read(block, globals_.Time()); }
  std::span<const BlockReader> Stars() const { return stars_; }
  // Of all sets, one set after the other.
  std::span<const BlockReader> Reflections() const { return reflections_; }

  // Each is made on first use.
  const std::shared_ptr<const StreakFan>& Fan();
  const std::shared_ptr<RayNoise>& Rays();

 private:
  const LensFlareObject& flare_;
  BlockReader globals_;
  std::vector<BlockReader> stars_, reflections_;
  std::shared_ptr<const StreakFan> fan_;
  std::shared_ptr<RayNoise> rays_;
};

}  // namespace glintfx
