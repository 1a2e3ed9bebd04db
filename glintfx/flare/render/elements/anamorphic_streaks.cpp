/*
 * Reads the settings of a level streak and emits its light into a run of samples on one line.
 * Shade drops lines beyond both widths, then tests each sample against a height that swells near
 * the source.
 */
#include "glintfx/flare/render/elements/anamorphic_streaks.h"

namespace glintfx {

AnamorphicStreaks AnamorphicStreaks::Read(const BlockReader& block, const SourceScale& source) {
  using Param = AnamorphicStreaksParam;
  return {.bulgeRadius = source.Blurred(block.Float(Param::Radius1)),
          .radius = block.Float(Param::Radius2),
          .bulgeWidth = source.BlurredWidth(block.Float(Param::Width1)),
          .width = source.BlurredWidth(block.Float(Param::Width2)),
          .profile = StreakProfile(block.Float(Param::ExpBlend)),
          .emission = Emission::Read<Param>(block, source.Strength<Param>(block))};
}

void AnamorphicStreaks::Shade(SampleRun& run) const {
  const float height = std::abs(run.dy);
  if (!(height < std::max(bulgeWidth, width))) return;
  // At or above the plain width only the bulge can cover the line, so its radius limits the run.
  const float reach = height < width ? radius : std::min(radius, bulgeRadius);
  ForEachPixel(run.Within(reach), [&run, *this, height](int i) {
    const float r = run.r[i];
    // A raised cosine lets the bulge join the plain width without a step: with widths 4 and 1,
    // half way out gives 1 + 1.5 = 2.5.
    const float bulge = (common::FastCos(kPi * r / bulgeRadius) + 1) / 2 * (bulgeWidth - width);
    const float here = width + (r < bulgeRadius ? bulge : 0);
    const float amount = profile(height / here) * common::AtLeast(radius - r, 0);
    run.Emit(i, emission, height < here ? amount : 0);
  });
}

}  // namespace glintfx
