#include "glintfx/passes/motion/object_lines.h"

#include <bit>

#include "glintfx/passes/picture.h"

namespace glintfx {
namespace {

void AddBetween(Tally& tally, const Tally& from, const Tally& to, std::uint32_t times = 1) {
  const Tally added{to[0] - from[0], to[1] - from[1], to[2] - from[2], to[3] - from[3]};
  for (std::size_t c = 0; c < tally.size(); ++c) tally[c] += added[c] * times;
}

// Adds to each tally the difference of two running sums, each either moving along with the
// tallies or held at one entry. The four channels of a tally make one vector.
template <bool kFromMoves, bool kToMoves>
void AddDifferences(std::span<Tally> tallies, const Tally* from, const Tally* to) {
  for (std::size_t i = 0; i < tallies.size(); ++i) {
    const Tally& low = from[kFromMoves ? i : 0];
    const Tally& high = to[kToMoves ? i : 0];
    for (std::size_t c = 0; c < kTallyLanes; ++c) tallies[i][c] += high[c] - low[c];
  }
}

// One run of a line, seen through one stretch of the smear.
struct Piece {
  Span run;
  // A start, and then the sum after each pixel of the run.
  const Tally* sums;
  Span offsets;

  // The columns x for which some of the run lies within the offsets from x.
  Span Seeing(Span seen, int width) const {
    return Intersection({seen.begin - offsets.end + 1, seen.end - offsets.begin}, {0, width});
  }
  // Left of this column the stretch starts before the run.
  int FromMoves() const { return run.begin - offsets.begin; }
  // From this column on it ends after the run.
  int ToStops() const { return run.end - offsets.end + 1; }
  // Where both ends of the stretch lie on the run, and so move with x.
  Span Inside(int width) const {
    return Intersection(Seeing(run, width), {FromMoves(), ToStops()});
  }
  const Tally* From(int x) const { return sums + x + offsets.begin - run.begin; }
  const Tally* To(int x) const { return sums + x + offsets.end - run.begin; }
};

// Several pieces at once where each lies inside its run, which saves loads and stores of the
// tallies.
template <std::size_t kPieces>
void AddInside(const std::array<Piece, kPieces>& pieces, Span columns, std::span<Tally> tallies) {
  if (columns.Empty()) return;
  std::array<const Tally*, kPieces> from, to;
  for (std::size_t p = 0; p < kPieces; ++p) {
    from[p] = pieces[p].From(columns.begin);
    to[p] = pieces[p].To(columns.begin);
  }
  const auto part = tallies.subspan(columns.begin, columns.Length());
  for (std::size_t i = 0; i < part.size(); ++i) {
    for (std::size_t c = 0; c < kTallyLanes; ++c) {
      std::uint32_t added = 0;
      for (std::size_t p = 0; p < kPieces; ++p) added += to[p][i][c] - from[p][i][c];
      part[i][c] += added;
    }
  }
}

// Adds, for each column x outside the skipped ones, the pixels of the run that lie within the
// offsets from x. Answers the columns that it reaches, skipped ones too.
Span AddRun(const Piece& piece, std::span<Tally> tallies, Span skipped = {}) {
  const auto [run, sums, offsets] = piece;
  const int width = static_cast<int>(tallies.size()), length = run.Length();
  const auto seeing = [&](Span seen) { return piece.Seeing(seen, width); };
  Span reached = seeing(run);

  // Between fromMoves and toStops (in either order) one end of the sum moves with x, beyond both
  // the end that has passed, and before both the other.
  const int fromMoves = piece.FromMoves(), toStops = piece.ToStops();
  const auto addAll = [&](Span columns) {
    if (columns.Empty()) return;
    const int x = columns.begin;
    const bool fromMoving = x >= fromMoves, toMoving = x < toStops;
    const Tally* from = fromMoving ? piece.From(x) : sums;
    const Tally* to = toMoving ? piece.To(x) : sums + length;
    const auto part = tallies.subspan(x, columns.Length());
    if (fromMoving && toMoving) AddDifferences<true, true>(part, from, to);
    if (fromMoving && !toMoving) AddDifferences<true, false>(part, from, to);
    if (!fromMoving && toMoving) AddDifferences<false, true>(part, from, to);
    if (!fromMoving && !toMoving) AddDifferences<false, false>(part, from, to);
  };
  const auto add = [&](Span columns) {
    columns = Intersection(columns, reached);
    if (skipped.Empty()) return addAll(columns);
    addAll(Intersection(columns, {columns.begin, skipped.begin}));
    addAll(Intersection(columns, {skipped.end, columns.end}));
  };
  const int first = std::min(fromMoves, toStops), second = std::max(fromMoves, toStops);
  add({reached.begin, first});
  add({first, second});
  add({second, reached.end});

  // The border pixel also stands for all that lie beyond it.
  const auto repeat = [&](Span beyond, const Tally* border) {
    const Span columns = seeing(beyond);
    for (int x = columns.begin; x < columns.end; ++x) {
      const int times = Intersection({x + offsets.begin, x + offsets.end}, beyond).Length();
      AddBetween(tallies[x], border[0], border[1], times);
    }
    reached = Hull(reached, columns);
  };
  if (run.begin == 0) repeat({-width, 0}, sums);
  if (run.end == width) repeat({width, 2 * width}, sums + length - 1);
  return reached;
}

// Widens the bounds to hold these depths. The bounds are only compared with, so which of two equal
// zeros they keep makes no difference, and lanes that each keep their own are vectorised.
void WidenDepths(std::span<const float> depths, float& nearest, float& farthest) {
  constexpr std::size_t kDepthLanes = 8;
  std::array<float, kDepthLanes> near, far;
  near.fill(nearest);
  far.fill(farthest);
  std::size_t x = 0;
  for (; x + kDepthLanes <= depths.size(); x += kDepthLanes) {
    for (std::size_t lane = 0; lane < kDepthLanes; ++lane) {
      const float depth = DepthOrEmpty(depths[x + lane]);
      near[lane] = near[lane] < depth ? depth : near[lane];
      far[lane] = depth < far[lane] ? depth : far[lane];
    }
  }
  for (; x < depths.size(); ++x) {
    near[0] = std::max(near[0], DepthOrEmpty(depths[x]));
    far[0] = std::min(far[0], DepthOrEmpty(depths[x]));
  }
  for (std::size_t lane = 0; lane < kDepthLanes; ++lane) {
    nearest = std::max(nearest, near[lane]);
    farthest = std::min(farthest, far[lane]);
  }
}

}  // namespace

ObjectLines::ObjectLines(const Bitmap& image, std::uint16_t id, int reach)
    : image_(image), id_(id), reach_(reach), lines_(image.Height()), pixels_(image.Width()) {}

bool ObjectLines::MoveTo(int y) {
  y_ = y;
  for (; window_.end <= Clamped(reach_); ++window_.end) {
    if (!Read(window_.end)) return false;
  }
  for (; window_.begin < Clamped(-reach_); ++window_.begin) lines_[window_.begin] = Line{};

  nearest_ = kEmptyDepth;
  farthest_ = -kEmptyDepth;
  for (int line = window_.begin; line < window_.end; ++line) {
    nearest_ = std::max(nearest_, lines_[line].nearest);
    farthest_ = std::min(farthest_, lines_[line].farthest);
  }
  return true;
}

bool ObjectLines::Read(int y) {
  const auto ids = ChannelLine(image_.Channels().nodeID, image_, y);
  const auto depths = ChannelLine(image_.Channels().z, image_, y);
  const Span bounds = BoundsOf(id_, ids);
  if (bounds.Empty()) return true;
  if (!image_.GetPixels(bounds.begin, y,
                        std::span(pixels_).subspan(bounds.begin, bounds.Length()))) {
    return false;
  }

  Line& line = lines_[y];
  std::size_t entries = 0;
  ForEachRun(
      bounds, [&](int x) { return ids[x] == id_; },
      [&](Span run) {
        line.runs.push_back(run);
        entries += run.Length() + 1;
      });
  line.sums.resize(entries);
  auto next = line.sums.begin();
  for (const Span run : line.runs) {
    Tally sum = *next++;
    for (int x = run.begin; x < run.end; ++x) {
      // The alpha's place counts the pixel.
      auto levels = std::bit_cast<std::array<std::uint16_t, kTallyLanes>>(pixels_[x]);
      levels[3] = 1;
      for (std::size_t c = 0; c < kTallyLanes; ++c) sum[c] += levels[c];
      *next++ = sum;
    }
    WidenDepths(depths.subspan(run.begin, run.Length()), line.nearest, line.farthest);
  }
  return true;
}

Span ObjectLines::AddSamples(const Smear& smear, std::span<Tally> tallies) const {
  const int width = static_cast<int>(tallies.size());
  const auto& stretches = smear.stretches;
  const auto lineOf = [&](std::size_t k) -> const Line& {
    return lines_[Clamped(stretches[k].row)];
  };
  const auto isSingle = [&](std::size_t k) {
    return k < stretches.size() && lineOf(k).runs.size() == 1;
  };
  const auto pieceOf = [&](std::size_t k) {
    return Piece{lineOf(k).runs[0], lineOf(k).sums.data(), stretches[k].columns};
  };
  Span reached;
  // Stretches whose lines hold one run each go through the middles of those together.
  const auto addTogether = [&]<std::size_t kPieces>(std::size_t k) {
    std::array<Piece, kPieces> pieces;
    Span inside{0, width};
    for (std::size_t p = 0; p < kPieces; ++p) {
      pieces[p] = pieceOf(k + p);
      inside = Intersection(inside, pieces[p].Inside(width));
    }
    AddInside(pieces, inside, tallies);
    for (const Piece& piece : pieces) reached = Hull(reached, AddRun(piece, tallies, inside));
  };
  for (std::size_t k = 0; k < stretches.size();) {
    if (isSingle(k) && isSingle(k + 1) && isSingle(k + 2) && isSingle(k + 3)) {
      addTogether.operator()<4>(k);
      k += 4;
    } else if (isSingle(k) && isSingle(k + 1)) {
      addTogether.operator()<2>(k);
      k += 2;
    } else {
      const Tally* sums = lineOf(k).sums.data();
      for (const Span run : lineOf(k).runs) {
        reached = Hull(reached, AddRun({run, sums, stretches[k].columns}, tallies));
        sums += run.Length() + 1;
      }
      ++k;
    }
  }
  return reached;
}

bool ObjectLines::ShowsAt(const Smear& smear, int x) const {
  if (ChannelLine(image_.Channels().nodeID, image_, y_)[x] == id_) return true;
  const float depth = DepthOrEmpty(ChannelLine(image_.Channels().z, image_, y_)[x]);
  return depth <= farthest_ || (depth <= nearest_ && HasSampleBefore(smear, x, depth));
}

bool ObjectLines::HasSampleBefore(const Smear& smear, int x, float depth) const {
  for (const Smear::Stretch& stretch : smear.stretches) {
    const int y = Clamped(stretch.row);
    if (lines_[y].nearest < depth) continue;
    const auto ids = ChannelLine(image_.Channels().nodeID, image_, y);
    const auto depths = ChannelLine(image_.Channels().z, image_, y);
    for (int offset = stretch.columns.begin; offset < stretch.columns.end; ++offset) {
      const int column = std::clamp(x + offset, 0, image_.Width() - 1);
      if (ids[column] == id_ && DepthOrEmpty(depths[column]) >= depth) return true;
    }
  }
  return false;
}

}  // namespace glintfx
