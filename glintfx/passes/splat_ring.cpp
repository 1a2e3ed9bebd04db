#include "glintfx/passes/splat_ring.h"

#include <array>
#include <cmath>
#include <experimental/simd>
#include <utility>

namespace glintfx {

template <class Value, int N>
SplatRing<Value, N>::SplatRing(Footprint footprint, int width, const Field& field)
    : footprint_(footprint),
      width_(width),
      verticalScale_(field.verticalScale),
      rows_(field.rows),
      sums_(std::size_t(width) * N) {}

// In pixels, for each number of rows from the centre.
template <class Value, int N>
std::span<const int> SplatRing<Value, N>::HalfWidths(int radius) {
  if (radius >= std::ssize(halfWidths_)) halfWidths_.resize(radius + 1);
  std::vector<int>& widths = halfWidths_[radius];
  for (int d = static_cast<int>(widths.size()); d <= radius; ++d) {
    const double exact = verticalScale_ * std::sqrt(double(radius - d) * (radius + d));
    widths.push_back(std::clamp(TruncToInt(exact), 0, width_));
  }
  return widths;
}

// Null for a row outside the field.
template <class Value, int N>
Value* SplatRing<Value, N>::Touch(int row, Span columns) {
  if (row < 0 || row >= std::ssize(rows_)) return nullptr;
  Row& touched = rows_[row];
  if (touched.differences.empty()) {
    if (spare_.empty()) spare_.emplace_back(sums_.size());
    touched.differences = std::move(spare_.back());
    spare_.pop_back();
  }
  touched.touched = Hull(touched.touched, columns);
  return touched.differences.data();
}

// Calls enter(index, difference) for one row of the stretch's footprints.
template <class Value, int N>
template <class Enter>
void SplatRing<Value, N>::Spread(const Stretch& stretch, int halfWidth, Enter enter) const {
  // Value i starts at index start + i and ends at start + span + i.
  const Value* values = stretch.pixels;
  const long count = long{stretch.length} * N, span = (2L * halfWidth + 1) * N;
  const long start = long{stretch.x - halfWidth} * N;
  const long first = std::max(-start, 0L), last = long{width_} * N - start;

  // Footprints that start left of the picture start at its edge.
  for (long i = 0; i < std::min(first, count); i += N) {
    for (int c = 0; c < N; ++c) enter(c, values[i + c]);
  }
  const auto enterAll = [=](long from, long to, auto difference) {
#pragma GCC ivdep
#pragma GCC unroll 4
    for (long i = from; i < to; ++i) enter(start + i, difference(i));
  };
  enterAll(first, std::min(count, span), [=](long i) { return values[i]; });
  // Where one footprint starts as another ends, equal pixels cancel.
  if (!stretch.flat) enterAll(span, count, [=](long i) { return values[i] - values[i - span]; });
  enterAll(std::max(count, span), std::min(count + span, last),
           [=](long i) { return -values[i - span]; });
}

template <class Value, int N>
void SplatRing<Value, N>::SplatStretch(const Stretch& stretch, int row, int radius) {
  const std::span<const int> halfWidths = HalfWidths(radius);
  const bool dome = footprint_ == Footprint::Dome;
  const int reach = dome ? radius : std::min(radius, static_cast<int>(rows_.size()));
  for (int step = 0; step <= reach; ++step) {
    // Going out and in by turns starts each row among the ring's rows that are still in the cache.
    const int d = row % 2 == 0 ? step : reach - step;
    const int halfWidth = halfWidths[d];
    const Span columns = Intersection(
        {stretch.x - halfWidth, stretch.x + stretch.length + halfWidth + 1}, {0, width_});
    // A rectangle is a difference down the rows as well: plus at its top and minus below it.
    Value* above = Touch(dome ? std::max(row - d, 0) : row - d, columns);
    Value* below = dome ? Touch(row + d + 1, columns) : d > 0 ? Touch(row + d, columns) : nullptr;
    if (above && below && dome) {
      Spread(stretch, halfWidth, [=](long i, Value v) { above[i] += v, below[i] -= v; });
    } else if (above && below) {
      Spread(stretch, halfWidth, [=](long i, Value v) { above[i] += v, below[i] += v; });
    } else if (Value* only = above ? above : below) {
      Spread(stretch, halfWidth, [=](long i, Value v) { only[i] += v; });
    }
  }
}

template <class Value, int N>
void SplatRing<Value, N>::Splat(int x, int row, int radius, std::span<const Value> pixels) {
  const int length = static_cast<int>(pixels.size() / N);
  const auto pixel = [&](int i) { return pixels.data() + std::size_t(i) * N; };
  // Without stopping early, one branch for the pixel rather than one for each value.
  const auto same = [&](int i, int j) {
    bool equal = true;
    for (int c = 0; c < N; ++c) equal &= pixel(i)[c] == pixel(j)[c];
    return equal;
  };
  const auto splat = [&](int begin, int end, bool flat) {
    if (begin < end) SplatStretch({x + begin, end - begin, pixel(begin), flat}, row, radius);
  };

  // A flat stretch costs only its two ends, which pays when it is a few footprints long. Any
  // stretch of twice the stride holds two of the pixels that are probed.
  const int stride = 3 * HalfWidths(radius)[0] + 16;
  int done = 0;
  for (int probe = 0; probe + stride < length; probe += stride) {
    if (!same(probe, probe + stride)) continue;
    int begin = probe, end = probe + 1;
    while (end < length && same(probe, end)) ++end;
    if (end - begin < stride) continue;
    while (begin > done && same(probe, begin - 1)) --begin;
    splat(done, begin, false);
    splat(begin, end, true);
    done = end;
    probe = end - stride;
  }
  splat(done, length, false);
}

template <class Value, int N>
Span SplatRing<Value, N>::Take(int row) {
  const auto index = [](int x) { return std::size_t(x) * N; };
  Row taken = std::exchange(rows_[row], {});
  const Span before = std::exchange(summed_, taken.touched);
  const bool disc = footprint_ == Footprint::Disc;
  double* __restrict sums = sums_.data();
  // A disc's sums are those of its own row: what lay outside it before is cleared.
  if (disc) {
    const Span kept = Intersection(before, summed_);
    if (kept.Empty()) {
      std::fill(sums + index(before.begin), sums + index(before.end), 0.0);
    } else {
      std::fill(sums + index(before.begin), sums + index(kept.begin), 0.0);
      std::fill(sums + index(kept.end), sums + index(before.end), 0.0);
    }
  }
  if (summed_.Empty()) return summed_;

  // A pixel's values as one vector, each summed on its own as in a loop over them.
  using Pixel = std::experimental::fixed_size_simd<double, N>;
  using Entered = std::experimental::fixed_size_simd<Value, N>;
  constexpr auto kUnaligned = std::experimental::element_aligned;
  const Value* __restrict differences = taken.differences.data();
  Pixel running = 0;
  const std::size_t begin = index(summed_.begin), end = index(summed_.end);
  // A dome's sums run on from the row above.
  for (std::size_t i = begin; i < end; i += N) {
    running += std::experimental::static_simd_cast<Pixel>(Entered(differences + i, kUnaligned));
    const Pixel sum = disc ? 0.0 + running : Pixel(sums + i, kUnaligned) + running;
    sum.copy_to(sums + i, kUnaligned);
  }
  std::fill(taken.differences.begin() + begin, taken.differences.begin() + end, Value{0});
  spare_.push_back(std::move(taken.differences));
  return summed_;
}

template class SplatRing<float, 1>;
template class SplatRing<float, 4>;
template class SplatRing<double, 1>;
template class SplatRing<double, 4>;
template class SplatRing<double, 5>;

}  // namespace glintfx
