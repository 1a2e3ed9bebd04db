// One picture of a flare object as a preview shows it: a single source on black.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "glintfx/flare/render/flare_view.h"
#include "glintfx/flare/render/source_seed.h"
#include "glintfx/namespace.h"
#include "host/sdk/color.h"
#include "host/sdk/time.h"

namespace glintfx {

class BlockReader;
class FlareCanvas;
class LensFlareObject;

// Where the preview puts its source: with reflections off the middle, so that they spread out
// along their axis, and otherwise in the middle.
SourceSeed PreviewSeed(const BlockReader& globals, const FlareView& view);

class FlarePreviewEngine {
 public:
  // Reads all that it needs. From then on the flare may change or go, on any thread. The marked
  // reflection, counted through all sets, gets a red frame; -1 marks none.
  FlarePreviewEngine(const LensFlareObject& flare, TimeValue t, int width, int height,
                     int markedReflection = -1);
  ~FlarePreviewEngine();

  // The colours of one row of the picture for the display, which last until the next call.
  std::span<const desktop::ColorRef> DrawPreviewRow(int y);

 private:
  std::unique_ptr<FlareCanvas> canvas_;
  std::vector<desktop::ColorRef> row_;
};

}  // namespace glintfx
