/*
 * Blurs a flare by averaging its sharp lines along a path of pixel offsets. Begin must come before
 * Draw for each source, since it sets the painter, the path and the ring of lines. Draw adds up
 * shifted lines, which Sharp paints when the ring does not hold them.
 */
#include "glintfx/flare/render/motion_smear.h"

#include "glintfx/base/digital_line.h"

namespace glintfx {
namespace {

constexpr int kNoLine = -1;

// Adds pixel x + shift of a line to each pixel x. Beyond its ends the line repeats them.
void AddShifted(const ColorRow& line, int shift, ColorRow& sum) {
  const Span all{0, line.Width()}, lit = Intersection(line.Lit(), all);
  if (lit.Empty()) return;
  const Span inside = Intersection(lit.Shifted(-shift), all);
  sum.Include(inside);
  ForEachPixel(inside, [&, shift](int x) { sum.Add(x, line.Get(x + shift)); });

  const int end = shift < 0 ? 0 : all.end - 1;
  if (!lit.Contains(end)) return;
  // With a shift of 3 in a line of 640 pixels, pixels 637 to 639 would read past the end, so they
  // take the colour of pixel 639.
  const Span beyond = shift < 0 ? Span{0, -shift} : Span{all.end - shift, all.end};
  sum.Include(beyond);
  ForEachPixel(beyond, [&, color = line.Get(end)](int x) { sum.Add(x, color); });
}

}  // namespace

void MotionSmear::Begin(IPoint2 motion, Painter painter) {
  painter_ = std::move(painter);
  path_.clear();
  if (motion == IPoint2{}) return;
  TracePath(motion);
  // A motion of {10, 6} in a full frame crosses 7 lines, and any 7 neighbouring lines fall into
  // different slots. The slots are then marked empty, because they may hold the last source's
  // lines.
  slots_ = std::min(2 * SmearReach(motion, view_.lineStep).y + 1, view_.height);
  while (std::ssize(ring_) < slots_) ring_.push_back({kNoLine, ColorRow(view_.width)});
  for (int i = 0; i < slots_; ++i) ring_[i].y = kNoLine;
}

void MotionSmear::TracePath(IPoint2 motion) {
  const IPoint2 reach = SmearReach(motion, view_.lineStep);
  const bool falls = (motion.x < 0) == (motion.y < 0);
  for (const IPoint2 at : DigitalLine(2 * reach.x + 1, 2 * reach.y + 1, falls)) {
    // A field takes every second line of the path, from its top on.
    if (at.y % view_.lineStep == 0) path_.push_back({at.x - reach.x, at.y - reach.y});
  }
}

void MotionSmear::Draw(int y, ColorRow& row) {
  if (path_.empty()) return painter_(y, row);
  row.Clear();
  for (const IPoint2 offset : path_) {
    AddShifted(Sharp(std::clamp(y + offset.y, 0, view_.height - 1)), offset.x, row);
  }
  ForEachPixel(row.Lit(), [&, share = 1 / static_cast<float>(path_.size())](int x) {
    row.Set(x, row.Get(x) * share);
  });
}

const ColorRow& MotionSmear::Sharp(int y) {
  SharpLine& line = ring_[y % slots_];
  if (line.y != y) painter_(y, line.row);
  line.y = y;
  return line.row;
}

}  // namespace glintfx
