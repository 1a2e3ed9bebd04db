// The edge pixels of the objects on a channel, in one field, and how far other pixels are from
// them.
#pragma once

#include <span>
#include <vector>

#include "glintfx/base/helper.h"
#include "glintfx/filter/stage.h"
#include "glintfx/passes/runs.h"

namespace glintfx {

class Outline {
 public:
  struct Piece {
    int row;
    Span columns;
  };
  // Longer stretches are cut into several pieces.
  static constexpr int kLongestPiece = 32;

  Outline(const Bitmap& image, const Field& field, const Channels& channels);

  // Those that lie fewer than `reach` rows from this one.
  std::span<const Piece> Near(int row, int reach) const;

  // For each column of the row, the squared distance in pixel widths to the nearest edge pixel
  // among these pieces, of which there is at least one.
  void SquaredDistances(std::span<const Piece> pieces, int row, Span columns,
                        std::span<float> squared);

 private:
  // The squared distance to one edge pixel, as a function of the column.
  struct Parabola {
    int column;
    double lowest;
    double nearestFrom;  // Left of this, an earlier one is lower.
  };

  void Trace(const Bitmap& image, const Field& field, const Channels& channels, int row);
  void AddToEnvelope(int column, double lowest);

  float verticalScale_;
  std::vector<Piece> pieces_;  // In the order of their rows.
  // Scratch: how many rows away each column's nearest edge pixel is, and the lowest parabolas.
  std::vector<int> rowsAway_;
  std::vector<Parabola> envelope_;
};

}  // namespace glintfx
