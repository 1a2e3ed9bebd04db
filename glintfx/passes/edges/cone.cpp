/*
 * Tabulates a cone of light as running sums, one slice for each row distance from its centre, and
 * uses them to add the light of whole outline pieces to a row. The constructor makes the slices;
 * Reach and Sum then pick one by the distance between piece and row, which must be less than the
 * radius. Sum adds to what the buffer holds, so the caller clears it first.
 */
#include "glintfx/passes/edges/cone.h"

#include <cmath>

namespace glintfx {
namespace {

// Sum looks back by a piece's length, so a longer piece would read before the table's start.
constexpr int kMargin = Outline::kLongestPiece;

}  // namespace

Cone::Cone(int radius, int width, const Field& field)
    : radius_(radius), width_(width), rim_(static_cast<float>(radius) * field.verticalScale) {
  // Rows stop short of the radius, which keeps the square root in MakeSlice above 0; a radius of 0
  // makes no slices.
  for (int rows = 0; rows < std::min(radius, field.rows); ++rows) {
    slices_.push_back(MakeSlice(rows * double{field.verticalScale}));
  }
}

Cone::Slice Cone::MakeSlice(double offCentre) const {
  const double rim = rim_;
  const int halfWidth = std::min(TruncToInt(std::sqrt(rim * rim - offCentre * offCentre)), width_);
  Slice slice{halfWidth, {}};
  slice.runningSums.reserve(2 * (halfWidth + kMargin) + 1);
  double sum = 0;
  for (int across = -halfWidth - kMargin; across <= halfWidth + kMargin; ++across) {
    sum += std::max(0.0, 1 - std::sqrt(double(across) * across + offCentre * offCentre) / rim);
    slice.runningSums.push_back(static_cast<float>(sum));
  }
  return slice;
}

Span Cone::Reach(const Outline::Piece& piece, int row) const {
  const int halfWidth = slices_[std::abs(piece.row - row)].halfWidth;
  return Intersection({piece.columns.begin - halfWidth, piece.columns.end + halfWidth},
                      {0, width_});
}

Span Cone::Reach(std::span<const Outline::Piece> pieces, int row) const {
  Span reach;
  for (const Outline::Piece& piece : pieces) reach = Hull(reach, Reach(piece, row));
  return reach;
}

void Cone::Sum(std::span<const Outline::Piece> pieces, int row, std::span<float> sums) const {
  for (const Outline::Piece& piece : pieces) {
    const Slice& slice = slices_[std::abs(piece.row - row)];
    const Span reach = Reach(piece, row);
    // The piece's pixels lie from x - begin down to x - end + 1 columns off column x.
    const float* __restrict upTo =
        &slice.runningSums[slice.halfWidth + kMargin + reach.begin - piece.columns.begin];
    // For a piece over columns 10 to 12, column 12 takes the sum up to offset 2 minus the sum up
    // to -1, which leaves offsets 0, 1 and 2.
    const float* __restrict before = upTo - piece.columns.Length();
    float* __restrict out = &sums[reach.begin];
    for (int i = 0; i < reach.Length(); ++i) out[i] += upTo[i] - before[i];
  }
}

}  // namespace glintfx
