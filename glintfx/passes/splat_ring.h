// Spreads pixels over elliptical footprints in time linear in the radius. Each row of a footprint
// is entered as a difference, plus at its start and minus past its end, and a row is summed up when
// it is taken. Only the rows between the last one taken and the reach of the footprints are kept.
#pragma once

#include <span>
#include <vector>

#include "glintfx/filter/stage.h"
#include "glintfx/passes/runs.h"

namespace glintfx {

enum class Footprint {
  Disc,  // Every pixel of the ellipse, once.
  Dome,  // The sum of the rectangles inscribed in it, one for each half-height.
};

// A pixel is N consecutive values. Differences do not cancel exactly, and what they leave lies on
// everything to their right and below: in float, about a millionth of the largest sum.
template <class Value, int N>
class SplatRing {
 public:
  SplatRing(Footprint footprint, int width, const Field& field);

  // Spreads consecutive pixels from (x, row) on, each over `radius` rows up and down. None of those
  // rows may have been taken.
  void Splat(int x, int row, int radius, std::span<const Value> pixels);

  // Sums up the next row, and answers the columns that footprints may have reached.
  Span Take(int row);
  // Of the row taken last. Zero, but for rounding, where no footprint lies.
  const double* Sums(int x) const { return &sums_[std::size_t(x) * N]; }

 private:
  struct Row {
    std::vector<Value> differences;
    Span touched;
  };
  // Consecutive pixels, which are all equal when it is flat.
  struct Stretch {
    int x, length;
    const Value* pixels;
    bool flat;
  };

  void SplatStretch(const Stretch& stretch, int row, int radius);
  template <class Enter>
  void Spread(const Stretch& stretch, int halfWidth, Enter enter) const;
  Value* Touch(int row, Span columns);
  std::span<const int> HalfWidths(int radius);

  Footprint footprint_;
  int width_;
  float verticalScale_;
  std::vector<Row> rows_;
  // Taken rows, cleared, to be used again.
  std::vector<std::vector<Value>> spare_;
  std::vector<double> sums_;
  Span summed_;
  // By radius, filled on first use.
  std::vector<std::vector<int>> halfWidths_;
};

}  // namespace glintfx
