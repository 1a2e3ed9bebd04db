/*
 * Reads a flare's globals, stars and reflections once for a fixed time, and makes the two streak
 * tables only when they are first asked for.
 */
#include "glintfx/flare/render/flare_recipe.h"

#include "glintfx/flare/render/elements/interference_streaks.h"
#include "glintfx/flare/render/elements/random_streaks.h"

namespace glintfx {

// The flare is held by reference because Block reads it later, so it must outlive the recipe.
FlareRecipe::FlareRecipe(const LensFlareObject& flare, TimeValue t)
    : flare_(flare), globals_(flare.Read(FlareBlock::Globals, t)) {
  for (int i = 0; i < flare.NumStars(); ++i) stars_.push_back(flare.ReadStar(i, t));
  for (int set = 0; set < flare.NumReflectionSets(); ++set) {
    for (int i = 0; i < flare.NumReflectionsInSet(set); ++i) {
      reflections_.push_back(flare.ReadReflection(set, i, t));
    }
  }
}

const std::shared_ptr<const StreakFan>& FlareRecipe::Fan() {
  // Later calls return the same pointer, so sources set up from one recipe share one table.
  if (!fan_) fan_ = std::make_shared<StreakFan>(StreakFan::Read(Block(FlareBlock::RandomStreaks)));
  return fan_;
}

const std::shared_ptr<RayNoise>& FlareRecipe::Rays() {
  if (!rays_) rays_ = std::make_shared<RayNoise>(Block(FlareBlock::InterferenceStreaks));
  return rays_;
}

}  // namespace glintfx
