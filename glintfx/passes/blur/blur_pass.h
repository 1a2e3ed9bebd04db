// The first stage of the filter: it blurs each pixel by its distance from the depth in focus.
#pragma once

#include <optional>

#include "glintfx/filter/stage.h"
#include "glintfx/passes/blur/blur_layers.h"

namespace glintfx {

// The node that the configuration names as its view sets the focus, and switches the blur off when
// it does not qualify.
class DistBlurProcessor : public Stage {
 public:
  DistBlurProcessor(Interface& core, Bitmap& image, const FilterConfig& config);

 private:
  Setup BeginField(const Field& field) override;
  bool ComputeLine(int row, std::span<BMM_Color_64> line) override {
    return layers_->Blur(row, line);
  }
  void EndField() override { layers_.reset(); }

  float FocusDepth() const;
  BlurSettings ReadSettings(TimeValue t) const;

  Interface& core_;
  const FilterConfig& config_;
  INode* focusNode_;
  std::optional<BlurLayers> layers_;
};

}  // namespace glintfx
