#include "glintfx/passes/motion/object_lines.h"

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

// Adds, for each column x, the pixels of the run that lie within the offsets from x.
Span AddRun(Span run, const Tally* sums, Span offsets, std::span<Tally> tallies) {
  const int width = static_cast<int>(tallies.size()), length = run.Length();
  const auto seeing = [&](Span seen) {
    return Intersection({seen.begin - offsets.end + 1, seen.end - offsets.begin}, {0, width});
  };
  Span reached = seeing(run);

  // Left of fromMoves the stretch starts before the run, and from toStops on it ends after it;
  // between those two columns (in either order) each end of the sum moves with x.
  const int fromMoves = run.begin - offsets.begin, toStops = run.end - offsets.end + 1;
  const auto add = [&](Span columns) {
    columns = Intersection(columns, reached);
    if (columns.Empty()) return;
    const int x = columns.begin;
    const bool fromMoving = x >= fromMoves, toMoving = x < toStops;
    const Tally* from = sums + (fromMoving ? x + offsets.begin - run.begin : 0);
    const Tally* to = sums + (toMoving ? x + offsets.end - run.begin : length);
    const auto part = tallies.subspan(x, columns.Length());
    if (fromMoving && toMoving) AddDifferences<true, true>(part, from, to);
    if (fromMoving && !toMoving) AddDifferences<true, false>(part, from, to);
    if (!fromMoving && toMoving) AddDifferences<false, true>(part, from, to);
    if (!fromMoving && !toMoving) AddDifferences<false, false>(part, from, to);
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
      const BMM_Color_64 pixel = pixels_[x];
      *next++ = sum = {sum[0] + pixel.r, sum[1] + pixel.g, sum[2] + pixel.b, sum[3] + 1};
      line.nearest = std::max(line.nearest, DepthOrEmpty(depths[x]));
      line.farthest = std::min(line.farthest, DepthOrEmpty(depths[x]));
    }
  }
  return true;
}

Span ObjectLines::AddSamples(const Smear& smear, std::span<Tally> tallies) const {
  Span reached;
  for (const Smear::Stretch& stretch : smear.stretches) {
    const Line& line = lines_[Clamped(stretch.row)];
    const Tally* sums = line.sums.data();
    for (const Span run : line.runs) {
      reached = Hull(reached, AddRun(run, sums, stretch.columns, tallies));
      sums += run.Length() + 1;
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
