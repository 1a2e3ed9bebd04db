/*
 * Adds up the flares of all sources in a band of lines and answers from it until a line outside
 * the band is asked for. AccumulateSources then starts a new band at that line and draws into it
 * the sources whose lines meet it. DrawInFront smears body and reflections together, while
 * DrawBehindObjects sends the body through behind_ first. The smear and the scratch rows are
 * shared, so one source must be finished before the next begins.
 */
#include "glintfx/flare/render/flare_canvas.h"

namespace glintfx {
namespace {

// The lines around a band are drawn again for the next one. At this ratio that adds an eighth.
constexpr int kBandRowsPerMarginRow = 16;
constexpr int kMostBandRows = 128;

}  // namespace

FlareCanvas::FlareCanvas(const FlareView& view, FlareSources sources, float luminous)
    : view_(view),
      sources_(std::move(sources)),
      luminous_(luminous),
      smear_(view),
      behind_(view),
      line_(view.width),
      reflections_(view.width) {
  int margin = 0;
  for (const FlareSource& source : sources_) {
    const Span sharp = Hull(source.BodyLines(), source.Reflections().Lines());
    // How far smear and spill carry light past the sharp lines. A source skipped for too small a
    // reach would be cut off at a band's edge.
    const int own = SmearReach(source.Motion(), view_.lineStep).y +
                    (source.GlowsBehindObjects() ? behind_.Reach().y : 0);
    lines_.push_back(sharp.Widened(own));
    margin = std::max(margin, own);
  }
  // A margin of 4 at a step of 2 gives 32 rows, and one of 20 at a step of 1 stops at 128. Without
  // a margin, one row is enough.
  sums_.assign(std::clamp(kBandRowsPerMarginRow * margin / view.lineStep, 1, kMostBandRows), line_);
}

const ColorRow& FlareCanvas::AccumulateSources(int y) {
  if (band_.Lines().Contains(y) && band_.Line(band_.Row(y)) == y) return sums_[band_.Row(y)];

  // AddToSum finds its row through band_, so this is set before anything is drawn. The band starts
  // at y, which is why sums_[0] is the answer.
  band_ = Band{y, view_.lineStep, static_cast<int>(sums_.size())}.Within(view_.Lines());
  for (ColorRow& sum : sums_) sum.Clear();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (Intersection(lines_[i], band_.Lines()).Empty()) continue;
    const FlareSource& source = sources_[i];
    if (source.GlowsBehindObjects()) {
      DrawBehindObjects(source, band_.Within(lines_[i]));
    } else {
      DrawInFront(source, band_.Within(lines_[i]));
    }
  }
  return sums_[0];
}

void FlareCanvas::DrawInFront(const FlareSource& source, const Band& band) {
  // The callback supplies sharp lines, and Draw blurs them. It uses reflections_ as scratch, so
  // the blurred result goes to line_.
  smear_.Begin(source.Motion(), [&](int y, ColorRow& row) {
    source.DrawBody(y, row);
    source.Reflections().Draw(y, reflections_);
    row.AddReflections(reflections_);
  });
  for (int row = 0; row < band.rows; ++row) {
    smear_.Draw(band.Line(row), line_);
    AddToSum(band.Line(row), line_);
  }
}

void FlareCanvas::DrawBehindObjects(const FlareSource& source, const Band& band) {
  // A sharp flare looks for surfaces only where it lies itself, a blurred one wherever they matter.
  const IPoint2 smear = SmearReach(source.Motion(), view_.lineStep), spill = behind_.Reach();
  // For a smear of 10 columns and a spill of 3, the margin is 17 columns.
  const IPoint2 margin = source.Motion() == IPoint2{}
                             ? IPoint2{}
                             : IPoint2{smear.x + 2 * spill.x + 1, smear.y + 2 * spill.y};
  const Span lines = Intersection(source.BodyLines().Widened(margin.y), view_.Lines());
  behind_.Begin(band, source.BodyColumns().Widened(margin.x), source.Depth());
  smear_.Begin(source.Motion(), [&](int y, ColorRow& row) { source.DrawBody(y, row); });
  // Light spills into the band from lines around it, so these are fed in too, and all of them
  // before the first Resolve below.
  const Band feed = band.Widened(SpillRows(view_)).Within(lines);
  for (int row = 0; row < feed.rows; ++row) {
    smear_.Draw(feed.Line(row), line_);
    behind_.Add(feed.Line(row), line_);
  }

  // The body is fully handed over by now, so the smear can be started again for the reflections,
  // which bypass behind_ and join its result.
  smear_.Begin(source.Motion(), [&](int y, ColorRow& row) { source.Reflections().Draw(y, row); });
  for (int row = 0; row < band.rows; ++row) {
    ColorRow& flare = behind_.Resolve(row);
    smear_.Draw(band.Line(row), reflections_);
    flare.AddReflections(reflections_);
    AddToSum(band.Line(row), flare);
  }
}

}  // namespace glintfx
