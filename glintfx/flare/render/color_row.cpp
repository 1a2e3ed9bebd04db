/*
 * Keeps one line of light in three planes and blackens pixels only when they join the lit span, so
 * that clearing a row costs nothing.
 */
#include "glintfx/flare/render/color_row.h"

namespace glintfx {

ColorRow::ColorRow(int width)
    : width_(width), r_(Span{0, width}.WholeLanes().end), g_(r_), b_(r_) {}

void ColorRow::Include(Span span) {
  const Span hull = Hull(lit_, span);
  if (lit_.Empty()) {
    Blacken(hull);
  } else {
    // Only the new parts are blackened: with 10 to 19 lit, including 30 to 39 clears 20 to 39, gap
    // and all.
    Blacken({hull.begin, lit_.begin});
    Blacken({lit_.end, hull.end});
  }
  lit_ = hull;
}

void ColorRow::AddReflections(const ColorRow& reflections) {
  Include(reflections.lit_);
  ForEachPixel(reflections.lit_, [&](int x) {
    Add(x, BoundedColor(reflections.Get(x)) * common::FastExp(-Brightest(Get(x))));
  });
}

void ColorRow::AddFlare(const ColorRow& flare, float luminous) {
  Include(flare.lit_);
  ForEachPixel(flare.lit_, [&, luminous](int x) {
    Add(x, flare.Get(x) * (1 / (Brightest(Get(x)) * luminous + 1)));
  });
}

void ColorRow::Blacken(Span span) {
  ForEachPixel(span, [&](int x) { Set(x, kBlack); });
}

}  // namespace glintfx
