// Cuts a flare out where surfaces lie in front of its source, and lets the light beside their
// outlines spill softly over them. One of these serves all sources in turn.
#pragma once

#include <cstdint>
#include <vector>

#include "glintfx/flare/render/band.h"
#include "glintfx/flare/render/color_row.h"
#include "glintfx/flare/render/flare_view.h"

namespace glintfx {

// How many lines of a field the light spills up and down.
constexpr int SpillRows(const FlareView& view) { return view.lineStep > 1 ? 3 : 5; }

class BehindObjects {
 public:
  explicit BehindObjects(const FlareView& view);

  // How far light spills, in pixels.
  IPoint2 Reach() const;

  // Starts on a band of the flare of a source at this depth, which lies in these columns.
  void Begin(const Band& band, Span columns, float depth);
  // Call it for the lines of the flare that lie in the band or within reach of it.
  void Add(int y, const ColorRow& line);
  // The finished row of the band, once all were added.
  ColorRow& Resolve(int row);

 private:
  // A pixel is the weighted mean of what fell on it. It starts as its own colour with weight 1.
  struct WeightedRow {
    ColorRow sums;
    std::vector<float> weights;
  };
  enum Mark : std::uint8_t { kFree, kEdge, kCovered };

  // Answers the columns that got a mark.
  Span MarkLine(int y);
  void KeepFree(Span marked, const ColorRow& line, WeightedRow& row) const;
  void Spill(int x, int row, Color color);

  FlareView view_;
  // By distance in rows, then in columns.
  std::vector<std::vector<float>> kernel_;
  Band band_;
  Span columns_;
  float depth_ = 0;
  std::vector<WeightedRow> rows_;
  std::vector<Mark> marks_;
};

}  // namespace glintfx
