// One flare, ready to be drawn: plain values, from which any line can be had in any order.
#pragma once

#include <deque>
#include <optional>

#include "glintfx/flare/render/elements/anamorphic_streaks.h"
#include "glintfx/flare/render/elements/central_ring.h"
#include "glintfx/flare/render/elements/fractal.h"
#include "glintfx/flare/render/elements/glow.h"
#include "glintfx/flare/render/elements/interference_streaks.h"
#include "glintfx/flare/render/elements/lens_reflections.h"
#include "glintfx/flare/render/elements/outer_glow.h"
#include "glintfx/flare/render/elements/random_streaks.h"
#include "glintfx/flare/render/elements/star_filter.h"
#include "glintfx/flare/render/source_seed.h"

namespace glintfx {

class FlareRecipe;

class FlareSource {
 public:
  // Nothing for a source that has no intensity, or that is covered and does not glow behind
  // objects.
  static std::optional<FlareSource> SetUpSource(FlareRecipe& recipe, const SourceSeed& seed,
                                                const FlareView& view,
                                                int markedReflection = kNoReflection);

  float Depth() const { return depth_; }
  // Whether the surfaces in front of it cut out its body. Its reflections lie in the lens, and are
  // never cut.
  bool GlowsBehindObjects() const { return glowsBehindObjects_; }
  IPoint2 Motion() const { return motion_; }

  // The body is what all the elements around the source make together. It lies inside these.
  Span BodyColumns() const;
  Span BodyLines() const;
  void DrawBody(int y, ColorRow& row) const;

  const LensReflections& Reflections() const { return reflections_; }

 private:
  FlareSource(FlareRecipe& recipe, const SourceSeed& seed, const SourceScale& scale);

  // In the order of drawing, since some build on what the earlier ones left.
  template <class Visit>
  void ForEachElement(Visit visit) const;

  SourceScale scale_;
  float depth_;
  bool glowsBehindObjects_;
  IPoint2 motion_;
  // Of the body, in flare sizes.
  float reach_ = 0;

  std::optional<FlareGlow> glow_;
  std::optional<FlareFractal> fractal_;
  std::optional<InterferenceStreaks> interference_;
  std::optional<RandomStreaks> randomStreaks_;
  std::optional<StarFilter> stars_;
  std::optional<OuterGlow> outerGlow_;
  std::optional<AnamorphicStreaks> anamorphic_;
  std::optional<CentralRing> ring_;
  LensReflections reflections_;
};

// Earlier sources count more in the sum.
using FlareSources = std::deque<FlareSource>;

}  // namespace glintfx
