// The row of reflections on the axis from the source through the middle of the picture.
#pragma once

#include <vector>

#include "glintfx/flare/render/elements/glow.h"
#include "glintfx/flare/render/elements/reflection.h"

namespace glintfx {

inline constexpr int kNoReflection = -1;

class LensReflections {
 public:
  // There are none.
  LensReflections() = default;
  // The glow lights them even when it is not drawn itself. The marked item gets a frame.
  LensReflections(const BlockReader& block, std::span<const BlockReader> items,
                  const SourceScale& source, const FlareGlow& glow, int marked);

  // No other line has any.
  Span Lines() const { return lines_; }
  void Draw(int y, ColorRow& row) const;

 private:
  struct Item {
    Reflection reflection;
    Span lines;
  };

  std::vector<Item> items_;
  EdgeStretch stretch_;
  float yScale_ = 1;
  Span lines_;
};

}  // namespace glintfx
