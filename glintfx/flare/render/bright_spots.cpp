#include "glintfx/flare/render/bright_spots.h"

#include "glintfx/flare/render/color_row.h"

namespace glintfx {
namespace {

// A run, or the box around the runs of a spot.
struct Patch {
  Span columns, rows;
  float peak = 0;
};

class BrightSpotFinder {
 public:
  BrightSpotFinder(const Bitmap& image, const Field& field, float threshold,
                   const SpotFilter& filter)
      : image_(image), field_(field), threshold_(threshold), filter_(filter) {}

  std::vector<BrightSpot> Find() {
    for (int row = 0; row < field_.rows; ++row) Grow(CutRuns(row), row == field_.rows - 1);
    return std::move(spots_);
  }

 private:
  enum class Match { None, Any, Material, Object };

  std::size_t Index(int x, int row) const {
    return static_cast<std::size_t>(field_.Line(row)) * image_.Width() + x;
  }
  float PixelBrightness(std::size_t i) const { return Brightest(image_.Channels().realPixel[i]); }

  bool Matches(std::size_t i, Match match) const {
    if (match == Match::Material) return image_.Channels().mtlID[i] == *filter_.materialId;
    return match == Match::Any || image_.Channels().nodeID[i] == *filter_.objectId;
  }
  Match FirstMatch(std::size_t i) const {
    if (filter_.materialId && Matches(i, Match::Material)) return Match::Material;
    if (filter_.objectId && Matches(i, Match::Object)) return Match::Object;
    return filter_.materialId || filter_.objectId ? Match::None : Match::Any;
  }

  // A run goes on only by the id that it started with.
  std::vector<Patch> CutRuns(int row) const {
    std::vector<Patch> runs;
    const std::size_t line = Index(0, row);
    const auto isBright = [&](int x) { return PixelBrightness(line + x) > threshold_; };
    for (int x = 0; x < image_.Width();) {
      const Match match = isBright(x) ? FirstMatch(line + x) : Match::None;
      if (match == Match::None) {
        ++x;
        continue;
      }
      Patch run{{x, x}, {row, row + 1}, threshold_};
      for (; x < image_.Width() && isBright(x) && Matches(line + x, match); ++x) {
        run.peak = std::max(run.peak, PixelBrightness(line + x));
      }
      run.columns.end = x;
      runs.push_back(run);
    }
    return runs;
  }

  // Runs and open spots both go from left to right. A spot takes one run of a line, so spots never
  // merge, and one that gets none is finished. After the last line every spot is finished, in the
  // order in which they stand, whether it took a run or not.
  void Grow(std::vector<Patch> runs, bool lastRow) {
    std::vector<Patch> open;
    const auto end = [&](const Patch& spot) { lastRow ? open.push_back(spot) : Finish(spot); };
    auto spot = open_.begin();
    for (Patch& run : runs) {
      while (spot != open_.end() && spot->columns.end <= run.columns.begin) end(*spot++);
      if (spot != open_.end() && spot->columns.begin < run.columns.end) {
        run = {Hull(run.columns, spot->columns), Hull(run.rows, spot->rows),
               std::max(run.peak, spot->peak)};
        ++spot;
      }
      open.push_back(run);
    }
    while (spot != open_.end()) end(*spot++);
    if (lastRow) {
      for (const Patch& finished : open) Finish(finished);
      open.clear();
    }
    open_ = std::move(open);
  }

  // Every bright pixel in the box counts, whatever its ids.
  void Finish(const Patch& patch) {
    Color light;
    double xSum = 0, ySum = 0, peaks = 0;
    for (int row = patch.rows.begin; row < patch.rows.end; ++row) {
      for (int x = patch.columns.begin; x < patch.columns.end; ++x) {
        const float brightness = PixelBrightness(Index(x, row));
        if (brightness > threshold_)
          light += BoundedColor(image_.Channels().realPixel[Index(x, row)]);
        if (brightness >= patch.peak) xSum += x, ySum += field_.Line(row), ++peaks;
      }
    }
    const float largest = Brightest(light);
    if (largest <= 0) return;
    const float areaTenth = 0.1f * static_cast<float>(image_.Width() * image_.Height());
    spots_.push_back({{static_cast<float>(xSum / peaks), static_cast<float>(ySum / peaks)},
                      light / largest,
                      std::sqrt(largest * static_cast<float>(field_.lineStep) / areaTenth)});
  }

  const Bitmap& image_;
  Field field_;
  float threshold_;
  SpotFilter filter_;
  std::vector<Patch> open_;
  std::vector<BrightSpot> spots_;
};

}  // namespace

std::vector<BrightSpot> FindBrightSpots(const Bitmap& image, const Field& field, float threshold,
                                        const SpotFilter& filter) {
  return BrightSpotFinder(image, field, threshold, filter).Find();
}

}  // namespace glintfx
