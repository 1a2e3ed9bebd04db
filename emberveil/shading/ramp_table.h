// A gradient's colours or alphas, laid out for millions of look-ups. Most of a gradient runs
// straight, and is read from a table; only beside a key or in a smooth span is it evaluated.
#pragma once

#include <vector>

#include "common/simd_math.h"
#include "emberveil/cluster/bounded.h"
#include "norvik/gradient/gradient_list.h"

namespace emberveil {

template <class Value>
class RampTable {
 public:
  RampTable(norvik::GradientList<Value> keys, norvik::GradientRange range);

  // Always bounded.
  Value At(float x) const {
    const float position = common::Saturate((x - range_.minimum) * perWidth_) * kCells;
    const int index = static_cast<int>(position);
    const Cell& cell = cells_[index];
    if (!cell.straight) return Evaluate(x);
    return cell.start + cell.rise * (position - static_cast<float>(index));
  }

 private:
  static constexpr int kCells = 256;

  struct Cell {
    Value start, rise;
    bool straight;
  };

  Value Evaluate(float x) const { return Bounded(keys_.Evaluate(x, range_)); }

  norvik::GradientList<Value> keys_;
  norvik::GradientRange range_;
  float perWidth_;
  // One more than kCells, for the end of the range.
  std::vector<Cell> cells_;
};

template <class Value>
RampTable<Value>::RampTable(norvik::GradientList<Value> keys, norvik::GradientRange range)
    : keys_(std::move(keys)), range_(range), perWidth_(1 / (range.maximum - range.minimum)) {
  const auto position = [&](int cell) {
    return std::lerp(range.minimum, range.maximum,
                     std::min(static_cast<float>(cell) / kCells, 1.f));
  };
  for (int i = 0; i <= kCells; ++i) {
    const float from = position(i), to = position(i + 1);
    const auto* before = keys_.FindKeyBeforeX(from);
    const auto* behind = keys_.FindKeyBehindX(from);
    const bool straight =
        (!before || before->type == norvik::kLinearKey) && (!behind || behind->position > to);
    cells_.push_back({Evaluate(from), Evaluate(to) - Evaluate(from), straight});
  }
}

}  // namespace emberveil
