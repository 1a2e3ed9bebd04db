// The second stage of the filter: chosen pixels bleed light into their surroundings.
#pragma once

#include <optional>

#include "glintfx/filter/stage.h"
#include "glintfx/passes/glow/glow_layer.h"

namespace glintfx {

class GlowPass : public Stage {
 public:
  // The mask may be null.
  GlowPass(Interface& core, Bitmap& image, const Bitmap* mask, const FilterConfig& config)
      : Stage(image, Counting::FieldRows), core_(core), mask_(mask), config_(config) {}

 private:
  Setup BeginField(const Field& field) override;
  bool ComputeLine(int row, std::span<BMM_Color_64> line) override {
    return layer_->Apply(row, line);
  }
  void EndField() override { layer_.reset(); }

  Interface& core_;
  const Bitmap* mask_;
  const FilterConfig& config_;
  std::optional<GlowLayer> layer_;
};

}  // namespace glintfx
