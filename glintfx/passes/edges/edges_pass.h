// The third stage of the filter: it lights up the silhouettes of chosen objects.
#pragma once

#include <optional>
#include <vector>

#include "glintfx/filter/line_window.h"
#include "glintfx/passes/edges/edge_glow.h"
#include "glintfx/passes/mask_line.h"

namespace glintfx {

class EdgesGlowProcessor : public Stage {
 public:
  // The mask may be null.
  EdgesGlowProcessor(Interface& core, Bitmap& image, const Bitmap* mask, const FilterConfig& config)
      : Stage(image, Counting::FieldRows),
        core_(core),
        mask_(mask, image.Width()),
        config_(config) {}

 private:
  Setup BeginField(const Field& field) override;
  bool ComputeLine(int row, std::span<BMM_Color_64> line) override;
  void EndField() override;

  void Composite(float dark, std::span<BMM_Color_64> line) const;

  Interface& core_;
  MaskLine mask_;
  const FilterConfig& config_;
  Field field_;
  std::vector<EdgeGlow> glows_;
  // Only when the glow goes behind the objects.
  std::optional<LineWindow> window_;
  EdgeSamples samples_;
};

}  // namespace glintfx
