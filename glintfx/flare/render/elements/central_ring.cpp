#include "glintfx/flare/render/elements/central_ring.h"

namespace glintfx {

CentralRing CentralRing::Read(const BlockReader& block, const SourceScale& source) {
  using Param = CentralRingParam;
  // The ring is measured in half picture widths, so it keeps its size as the flare grows.
  const float unit = 0.5f * static_cast<float>(source.view.width) * source.stretch / source.size;
  return {.middle = block.Float(Param::Radius) * unit,
          .halfWidth = source.Blurred(0.05f * block.Float(Param::Width)) * unit,
          .isStatic = block.Bool(Param::Static),
          .emission = Emission::Read<Param>(block, source.Strength<Param>(block))};
}

void CentralRing::Shade(SampleRun& run) const {
  if (!(halfWidth > 0)) return;
  const float own = isStatic ? 1 : 0;
  ForEachPixel(run.Within(Reach()), [&run, *this, own](int i) {
    const float band = common::AtLeast(1 - std::abs(run.r[i] - middle) / halfWidth, 0);
    run.Emit(i, emission, band * (own + (1 - own) * (run.value[i] + run.density[i])));
  });
}

}  // namespace glintfx
