/*
 * Masks flare lines by the depth of the surfaces they cross and softens the outline that this
 * leaves. The constructor builds one kernel for the view; then Begin sets up a band, Add takes
 * each line once, in any order, and Resolve finishes each row. Add marks the pixels of a line as
 * free, edge or covered, keeps the free ones and spreads the edge ones over the rows around them.
 * Colour sums and weights grow side by side until Resolve divides one by the other.
 */
#include "glintfx/flare/render/behind_objects.h"

namespace glintfx {
namespace {

using common::AtLeast;

// A sharp peak with a faint skirt. The distance runs from 0 to 1 at k rows.
float SpillWeight(float distance, float k) {
  // With k = 5 the weight falls from 30 / 36, about 0.83, at distance 0 to 30 / (121 * 1001),
  // about 0.00025, at distance 1.
  const float rise = (1 - std::cos(kPi * distance)) / 2, far = rise * rise;
  const float spread = k + 1 + k * far;
  return 30 / (spread * spread * (1 + 1000 * far));
}

// The black of a covered pixel weighs so little that even the skirt shows on it.
float CoveredWeight(int k) { return 0.05f / static_cast<float>((k + 1) * (k + 1)); }

}  // namespace

BehindObjects::BehindObjects(const FlareView& view) : view_(view), marks_(view.width) {
  const float k = static_cast<float>(SpillRows(view));
  // The height of a row in pixel widths keeps the kernel round on the screen. With k = 3, lineStep
  // 2 and square pixels it is 2, so the middle row reaches 6 columns to each side and the
  // outermost row only its own column.
  const float rowHeight = view.pixelAspect * static_cast<float>(view.lineStep);
  for (float j = 0; j <= k; ++j) {
    const int columns = std::min(TruncToInt(std::sqrt(k * k - j * j) * rowHeight), view.width);
    std::vector<float>& weights = kernel_.emplace_back();
    for (int i = 0; i <= columns; ++i) {
      const float distance = std::hypot(static_cast<float>(i), j * rowHeight);
      weights.push_back(SpillWeight(distance / (k * rowHeight), k));
    }
  }
}

IPoint2 BehindObjects::Reach() const {
  return {static_cast<int>(kernel_[0].size()) - 1, SpillRows(view_) * view_.lineStep};
}

void BehindObjects::Begin(const Band& band, Span columns, float depth) {
  band_ = band;
  columns_ = Intersection(columns, view_.Columns());
  depth_ = depth;
  // Rows are added but not removed, so a band with fewer rows leaves the last ones unused.
  while (std::ssize(rows_) < band.rows) {
    rows_.push_back({ColorRow(view_.width), std::vector<float>(view_.width)});
  }
  // An edge may lie one column outside those.
  const Span touched = Intersection(columns_.Widened(Reach().x + 1), view_.Columns());
  for (int i = 0; i < band.rows; ++i) {
    rows_[i].sums.Clear();
    ForEachPixel(touched, [weights = rows_[i].weights.data()](int x) { weights[x] = 1; });
  }
}

void BehindObjects::Add(int y, const ColorRow& line) {
  if (columns_.Empty()) return;
  // Lines outside the band are marked too, because their edges can spill into it.
  const Span marked = MarkLine(y);
  const int row = band_.Row(y);
  if (band_.Lines().Contains(y)) KeepFree(marked, line, rows_[row]);
  const auto end = marks_.begin() + marked.end;
  for (auto at = marks_.begin() + marked.begin; (at = std::find(at, end, kEdge)) != end; ++at) {
    const int x = static_cast<int>(at - marks_.begin());
    Spill(x, row, line.At(x));
  }
}

// An edge is a free pixel with a covered one beside, above or below it.
Span BehindObjects::MarkLine(int y) {
  const int step = view_.lineStep;
  const float* here = view_.DepthRow(y);
  const float* above = view_.DepthRow(y >= step ? y - step : y);
  const float* below = view_.DepthRow(y + step < view_.height ? y + step : y);
  const auto mark = [=, marks = marks_.data(), depth = depth_](int x, int left, int right) {
    const float own = Surface(here[x]);
    const float neighbours = AtLeast(AtLeast(Surface(here[left]), Surface(here[right])),
                                     AtLeast(Surface(above[x]), Surface(below[x])));
    marks[x] = own > depth ? kCovered : neighbours > depth ? kEdge : kFree;
  };
  const int first = columns_.begin, last = columns_.end - 1;
  ForEachPixel({first + 1, last}, [mark](int x) { mark(x, x - 1, x + 1); });
  // The two ends are done apart, with neighbours clamped to the columns.
  for (const int x : {first, last}) mark(x, std::max(x - 1, first), std::min(x + 1, last));

  // What lies left of the columns counts as free.
  if (first == 0 || marks_[first] != kCovered) return columns_;
  // If the columns are 40 to 59 and 40 is covered, 39 becomes an edge and joins the span that Add
  // goes on with.
  marks_[first - 1] = kEdge;
  return {first - 1, last + 1};
}

// An edge pixel gets its own colour back through the kernel.
void BehindObjects::KeepFree(Span marked, const ColorRow& line, WeightedRow& row) const {
  const Mark* marks = marks_.data();
  const Span lit = Intersection(line.Lit(), marked);
  row.sums.Include(lit);
  ForEachPixel(
      lit, [&, marks](int x) { row.sums.Add(x, line.Get(x) * (marks[x] == kFree ? 1.f : 0.f)); });
  ForEachPixel(marked, [marks, weights = row.weights.data(),
                        covered = CoveredWeight(SpillRows(view_))](int x) {
    // Added to the starting 1, this leaves 1 for a free pixel, 0 for an edge and the small covered
    // weight. With k = 5 that is 0.05 / 36, about 0.0014, so a lone edge at distance 1 still shows
    // at about 15 percent.
    weights[x] += marks[x] == kFree ? 0 : marks[x] == kEdge ? -1 : covered - 1;
  });
}

void BehindObjects::Spill(int x, int row, Color color) {
  const int k = SpillRows(view_);
  // Rows are cut to the band. With k = 3, an edge two rows above it has row -2 and reaches rows 0
  // and 1.
  const Span rows = Intersection({row - k, row + k + 1}, {0, band_.rows});
  for (int i = rows.begin; i < rows.end; ++i) {
    const std::vector<float>& weights = kernel_[std::abs(i - row)];
    const int reach = static_cast<int>(weights.size()) - 1;
    const Span columns = Intersection(Span{x, x + 1}.Widened(reach), view_.Columns());
    WeightedRow& target = rows_[i];
    target.sums.Include(columns);
    for (int column = columns.begin; column < columns.end; ++column) {
      const float weight = weights[std::abs(column - x)];
      target.sums.Add(column, color * weight);
      target.weights[column] += weight;
    }
  }
}

// Call it once for a row, since it divides in place. An edge pixel has a weight above 0 by then,
// because Spill also gives it the centre of its own kernel.
ColorRow& BehindObjects::Resolve(int row) {
  ColorRow& sums = rows_[row].sums;
  ForEachPixel(sums.Lit(), [&, weights = rows_[row].weights.data()](int x) {
    sums.Set(x, sums.Get(x) * (1 / weights[x]));
  });
  return sums;
}

}  // namespace glintfx
