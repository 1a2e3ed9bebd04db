// The pixels of one object id in a window of lines, as they were before the blur. They are kept as
// running sums, so that a stretch of any length costs one subtraction. All smears of the object
// share them, however many particles it has.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "glintfx/passes/motion/smear.h"
#include "host/sdk/bitmap.h"

namespace glintfx {

// Red, green, blue and the number of pixels. Running sums may wrap: their differences do not.
inline constexpr std::size_t kTallyLanes = 4;
using Tally = std::array<std::uint32_t, kTallyLanes>;

class ObjectLines {
 public:
  // The window reaches so many lines up and down. Beyond the picture its border repeats.
  ObjectLines(const Bitmap& image, std::uint16_t id, int reach);

  // Call it before line y is changed, with rising y. False when the picture cannot be read.
  bool MoveTo(int y);

  // For each pixel of the line, adds the object's samples along the smear. Answers the columns
  // outside which there are none.
  Span AddSamples(const Smear& smear, std::span<Tally> tallies) const;
  // Whether the pixel at x is the object's own, or not in front of all of its samples.
  bool ShowsAt(const Smear& smear, int x) const;

 private:
  struct Line {
    std::vector<Span> runs;
    // For each run: a start, and then the sum after each of its pixels.
    std::vector<Tally> sums;
    float nearest = kEmptyDepth, farthest = -kEmptyDepth;
  };

  bool Read(int y);
  int Clamped(int offset) const { return std::clamp(y_ + offset, 0, image_.Height() - 1); }
  bool HasSampleBefore(const Smear& smear, int x, float depth) const;

  const Bitmap& image_;
  std::uint16_t id_;
  int reach_;
  int y_ = 0;
  std::vector<Line> lines_;
  Span window_;
  // Bounds on the object's depth in the window.
  float nearest_ = 0, farthest_ = 0;
  std::vector<BMM_Color_64> pixels_;
};

}  // namespace glintfx
