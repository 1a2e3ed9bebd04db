// The filter's last stage, which draws lens flares and highlights. For each field it gathers the
// sources from the scene, and then lays their sum over the picture line by line.
#pragma once

#include <memory>

#include "glintfx/filter/stage.h"

namespace glintfx {

class Compositor;
class FlareCanvas;

class FlareRenderEngine final : public Stage {
 public:
  // The mask may be null.
  FlareRenderEngine(const Interface& core, Bitmap& image, const Bitmap* mask,
                    const FilterConfig& config);
  ~FlareRenderEngine() override;

 private:
  Setup BeginField(const Field& field) override;
  bool ComputeLine(int row, std::span<BMM_Color_64> line) override;
  void EndField() override;

  const Interface& core_;
  const Bitmap* mask_;
  const FilterConfig& config_;
  Field field_;
  std::unique_ptr<FlareCanvas> canvas_;
  std::unique_ptr<Compositor> compositor_;
};

}  // namespace glintfx
