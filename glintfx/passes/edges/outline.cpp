/*
 * Finds a field's edge pixels once, at construction, and then measures distances to them for one
 * row at a time. Tracing goes through the rows in ascending order, which leaves the pieces sorted
 * for the binary searches in Near. The pieces found there go on to SquaredDistances, unless there
 * are none. Its scratch arrays are reused from call to call, so one outline can't measure two rows
 * at once.
 */
#include "glintfx/passes/edges/outline.h"

#include <limits>
#include <utility>

#include "glintfx/passes/neighbourhood.h"

namespace glintfx {
namespace {

constexpr int kNoEdge = std::numeric_limits<int>::max();

}  // namespace

Outline::Outline(const Bitmap& image, const Field& field, const Channels& channels)
    : verticalScale_(field.verticalScale), rowsAway_(image.Width(), kNoEdge) {
  for (int row = 0; row < field.rows; ++row) Trace(image, field, channels, row);
}

void Outline::Trace(const Bitmap& image, const Field& field, const Channels& channels, int row) {
  const Neighbourhood objects(image.Channels().nodeID, image, field, row);
  const Neighbourhood materials(image.Channels().mtlID, image, field, row);
  Span columns;
  if (channels.useObject) columns = Hull(columns, BoundsOf(channels.object, objects.Own()));
  if (channels.useMaterial) columns = Hull(columns, BoundsOf(channels.material, materials.Own()));

  // The object goes first: on its pixels a mere change of material is no edge, even if the
  // material is wanted too.
  const auto isEdge = [&](int x) {
    if (channels.useObject && objects.Own()[x] == channels.object) return objects.IsEdge(x);
    return channels.useMaterial && materials.Own()[x] == channels.material && materials.IsEdge(x);
  };
  ForEachRun(columns, isEdge, [&](Span run) {
    // A run from 10 to 80 becomes 10 to 42, 42 to 74 and 74 to 80, ends excluded.
    for (int x = run.begin; x < run.end; x += kLongestPiece) {
      pieces_.push_back({row, Intersection({x, x + kLongestPiece}, run)});
    }
  });
}

std::span<const Outline::Piece> Outline::Near(int row, int reach) const {
  // Both ends are exclusive: with a reach of 3, row 10 gets the pieces of rows 8 to 12.
  const auto first = std::ranges::upper_bound(pieces_, row - reach, {}, &Piece::row);
  return {first, std::ranges::lower_bound(first, pieces_.end(), row + reach, {}, &Piece::row)};
}

// Columns come from left to right. A parabola that the new one undercuts from its start is dropped.
void Outline::AddToEnvelope(int column, double lowest) {
  for (; !envelope_.empty(); envelope_.pop_back()) {
    const Parabola& last = envelope_.back();
    // Where the two parabolas meet: for columns 2 and 6 that is 4 if both have a lowest value of
    // 0, and 5 if the new one has 8. Columns must differ, or this divides by 0.
    const double crossing =
        ((lowest - last.lowest) / (column - last.column) + column + last.column) / 2;
    if (crossing > last.nearestFrom) return envelope_.push_back({column, lowest, crossing});
  }
  envelope_.push_back({column, lowest, -std::numeric_limits<double>::infinity()});
}

// Only the nearest edge pixel of each column matters, and the distances are the lower envelope of
// one parabola for each of those.
void Outline::SquaredDistances(std::span<const Piece> pieces, int row, Span columns,
                               std::span<float> squared) {
  Span withEdges;
  for (const Piece& piece : pieces) {
    withEdges = Hull(withEdges, piece.columns);
    for (int x = piece.columns.begin; x < piece.columns.end; ++x) {
      rowsAway_[x] = std::min(rowsAway_[x], std::abs(piece.row - row));
    }
  }
  envelope_.clear();
  for (int x = withEdges.begin; x < withEdges.end; ++x) {
    if (rowsAway_[x] == kNoEdge) continue;
    // Reading an entry also resets it, which leaves the scratch ready for the next row.
    const double away = std::exchange(rowsAway_[x], kNoEdge) * double{verticalScale_};
    AddToEnvelope(x, away * away);
  }
  // The columns and the starts of the parabolas both ascend, so one forward pass is enough. An
  // empty envelope would have nothing to point at.
  auto nearest = envelope_.begin();
  for (int x = columns.begin; x < columns.end; ++x) {
    while (nearest + 1 != envelope_.end() && nearest[1].nearestFrom < x) ++nearest;
    const double across = x - nearest->column;
    squared[x] = static_cast<float>(across * across + nearest->lowest);
  }
}

}  // namespace glintfx
