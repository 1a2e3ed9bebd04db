// The falloff around one edge pixel, from 1 at its centre to 0 at the rim. Its rows are kept as
// running sums, so that the cones of a whole piece of outline are added for the price of one.
#pragma once

#include <span>
#include <vector>

#include "glintfx/passes/edges/outline.h"

namespace glintfx {

class Cone {
 public:
  // The radius is in rows, and may be 0.
  Cone(int radius, int width, const Field& field);

  int Radius() const { return radius_; }
  // In pixel widths.
  float Rim() const { return rim_; }

  // The columns of the row that these pieces may reach. They lie within the radius of it.
  Span Reach(std::span<const Outline::Piece> pieces, int row) const;
  // Adds up the cones of all their pixels.
  void Sum(std::span<const Outline::Piece> pieces, int row, std::span<float> sums) const;

 private:
  struct Slice {
    int halfWidth;
    // From a piece's length left of the slice to a piece's length right of it.
    std::vector<float> runningSums;
  };

  Slice MakeSlice(double offCentre) const;
  Span Reach(const Outline::Piece& piece, int row) const;

  int radius_, width_;
  float rim_;
  std::vector<Slice> slices_;  // By the number of rows from the centre.
};

}  // namespace glintfx
