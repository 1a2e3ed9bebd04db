// The square of pixels within which the filter draws each particle, found by row.
#pragma once

#include <vector>

#include "emberveil/shading/cluster_particle.h"
#include "host/sdk/bitmap.h"

namespace emberveil {

// Each end is one past the last pixel.
struct ScreenSquare {
  const ClusterParticle* particle;
  int left, right, top, bottom;
};

class ScreenSquares {
 public:
  ScreenSquares(ParticleList particles, const Bitmap& bitmap, const RenderInfo& info, int field);

  // Calls visit with each square that reaches that row, in the particles' order.
  template <class Visit>
  void ForEachOnRow(int y, Visit visit) const {
    for (const std::uint32_t i : bands_[y / bandHeight_]) {
      if (y >= squares_[i].top && y < squares_[i].bottom) visit(squares_[i]);
    }
  }

 private:
  static constexpr int kBands = 64;

  std::vector<ScreenSquare> squares_;
  int bandHeight_;
  std::vector<std::uint32_t> bands_[kBands];
};

}  // namespace emberveil
