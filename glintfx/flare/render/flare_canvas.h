// The sum of all flares of a field, line by line.
//
// A motion blur or a glow behind objects needs the lines around the one that it gives. If every
// source kept those, a shower of sparks would take memory without bound. So the canvas draws a band
// of lines at a time, one source after the other, and all sources share one set of buffers.
#pragma once

#include <vector>

#include "glintfx/flare/render/behind_objects.h"
#include "glintfx/flare/render/flare_source.h"
#include "glintfx/flare/render/motion_smear.h"

namespace glintfx {

class FlareCanvas {
 public:
  // Luminous is how much a bright sum holds back what is added to it.
  FlareCanvas(const FlareView& view, FlareSources sources, float luminous);

  // Any line may be asked for, but it is fastest to ask for those of a field from the top down.
  // The answer lasts until the next call.
  const ColorRow& AccumulateSources(int y);

 private:
  void DrawInFront(const FlareSource& source, const Band& band);
  void DrawBehindObjects(const FlareSource& source, const Band& band);
  void AddToSum(int y, const ColorRow& flare) { sums_[band_.Row(y)].AddFlare(flare, luminous_); }

  FlareView view_;
  FlareSources sources_;
  float luminous_;
  MotionSmear smear_;
  BehindObjects behind_;
  // For each source, the lines that it may show on.
  std::vector<Span> lines_;

  Band band_;
  std::vector<ColorRow> sums_;
  ColorRow line_, reflections_;
};

}  // namespace glintfx
