// Lays the summed flares over the lines of the picture. A bright flare also dims what lies under
// it.
#pragma once

#include <optional>

#include "glintfx/filter/line_window.h"
#include "glintfx/flare/render/color_row.h"

namespace glintfx {

class Compositor {
 public:
  struct Options {
    // How much a flare dims the picture: at 1, a white one halves it.
    float luminous = 1;
    // The flares go behind whatever the picture's alpha says is there.
    bool alphaMask = false;
    // Its grey scales the flares; may be null.
    const Bitmap* mask = nullptr;
  };

  Compositor(const Bitmap& image, const Field& field, const Options& options);

  // Call it for every row of the field in order. False when a line cannot be read.
  bool ComposeLine(int row, const ColorRow& flares, std::span<BMM_Color_64> line);

 private:
  bool ApplyMask(int y, const ColorRow& flares);

  Field field_;
  Options options_;
  std::optional<LineWindow> window_;
  std::vector<std::uint16_t> maskLine_;
  ColorRow masked_;
};

}  // namespace glintfx
