// How strongly the filter's mask bitmap lets an effect through, one line at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "glintfx/passes/picture.h"

namespace glintfx {

class MaskLine {
 public:
  // Without a mask everything passes.
  MaskLine(const Bitmap* mask, int width) : mask_(mask), grays_(width, 65535) {}

  bool Read(int y) { return !mask_ || mask_->Get16Gray(0, y, grays_); }
  // From 0 to 1.
  float operator[](int x) const { return grays_[x] / 65535.f; }

 private:
  const Bitmap* mask_;
  std::vector<std::uint16_t> grays_;
};

}  // namespace glintfx
