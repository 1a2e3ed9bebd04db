#include "glintfx/flare/render/behind_objects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace glintfx {
namespace {

// A wall covers the columns from 20 on of a picture 40 wide, in front of a source at depth -100.
// Each row of the flare is one red level, the row's number, so that a pixel's mean shows which rows
// reached it and how much each weighed.
constexpr int kWidth = 40, kWall = 20;

// The spill's kernel, transcribed: k rows up and down and a half width of sqrt(k^2 - j^2) rows,
// rows being a times as high as a pixel is wide.
struct Kernel {
  int k;
  double a;

  int HalfWidth(int j) const { return static_cast<int>(std::sqrt(double(k * k - j * j)) * a); }
  double Weight(int j, int column) const {
    const double dd = std::hypot(column, j * a);
    double sv = (std::sin(std::numbers::pi * dd / (k * a) - std::numbers::pi / 2) + 1) / 2;
    sv *= sv;
    return 30 / ((k + 1 + k * sv) * (k + 1 + k * sv) * (1 + 1000 * sv));
  }
  // The edge pixels are the last free column; each keeps its own colour only through the kernel, a
  // covered pixel none, a free one all of it with a weight of 1.
  double Mean(int x, int row, int rows) const {
    const bool covered = x >= kWall, edge = x == kWall - 1;
    double sum = covered || edge ? 0 : row, weight = covered ? 0.05 / ((k + 1) * (k + 1)) : !edge;
    for (int j = -k; j <= k; ++j) {
      const int from = row + j, column = std::abs(x - (kWall - 1));
      if (from < 0 || from >= rows || column > HalfWidth(std::abs(j))) continue;
      sum += Weight(std::abs(j), column) * from;
      weight += Weight(std::abs(j), column);
    }
    return sum / weight;
  }
};

TEST(BehindObjects, SpillsTheLightBesideAnOutlineOverItWithItsKernel) {
  const struct {
    const char* what;
    int lineStep, rows;
    float pixelAspect;
    Kernel kernel;
  } cases[] = {{"frame", 1, 30, 1, {5, 1}},
               {"field", 2, 15, 1, {3, 2}},
               {"tall pixels", 1, 30, 1.5f, {5, 1.5}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int height = c.rows * c.lineStep;
    std::vector<float> depths(kWidth * height, kEmptyDepth);
    for (int i = 0; i < kWidth * height; ++i) {
      if (i % kWidth >= kWall) depths[i] = -50;
    }
    const FlareView view{.width = kWidth,
                         .height = height,
                         .pixelAspect = c.pixelAspect,
                         .lineStep = c.lineStep,
                         .depths = depths};
    BehindObjects behind(view);
    const Band band{0, c.lineStep, c.rows};
    behind.Begin(band, view.Columns(), -100);
    ColorRow line(kWidth);
    line.Overwrite(view.Columns());
    for (int row = 0; row < c.rows; ++row) {
      for (int x = 0; x < kWidth; ++x) line.Set(x, {float(row), 0, 0});
      behind.Add(band.Line(row), line);
    }
    for (int row = 0; row < c.rows; ++row) {
      const ColorRow& resolved = behind.Resolve(row);
      for (int x = 0; x < kWidth; ++x) {
        const double expected = c.kernel.Mean(x, row, c.rows);
        ASSERT_NEAR(resolved.At(x).r, expected, 1e-4 * std::max(1.0, expected))
            << "row " << row << ", column " << x;
      }
    }
  }
}

}  // namespace
}  // namespace glintfx
