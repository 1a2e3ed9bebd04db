// The ring against footprints laid out one pixel at a time: a footprint's row d away from its
// centre reaches floor(s sqrt(r^2 - d^2)) columns either side, s being the field's vertical scale.
#include "glintfx/passes/splat_ring.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace glintfx {
namespace {

struct Dot {
  int x, row, radius;
  float value;
};

struct Case {
  std::string name;
  Footprint footprint;
  int width, rows;
  float verticalScale;
  std::vector<Dot> dots;
};

using Picture = std::vector<std::vector<double>>;

int HalfWidth(int radius, int d, float verticalScale) {
  return static_cast<int>(verticalScale * std::sqrt(double(radius) * radius - double(d) * d));
}

// Adds the value over the columns that reach, in each of the rows, where they lie in the picture.
void Fill(Picture& picture, int fromRow, int toRow, int x, int halfWidth, float value) {
  const int width = static_cast<int>(picture[0].size());
  for (int row = std::max(fromRow, 0); row <= toRow && row < std::ssize(picture); ++row) {
    for (int c = std::max(x - halfWidth, 0); c <= std::min(x + halfWidth, width - 1); ++c) {
      picture[row][c] += value;
    }
  }
}

// A disc covers each of its pixels once; a dome is one rectangle for each half-height d from 0 to
// r, d rows up and down and as wide as the disc's row d away.
Picture Expected(const Case& c) {
  Picture picture(c.rows, std::vector<double>(c.width));
  for (const Dot& dot : c.dots) {
    for (int d = 0; d <= dot.radius; ++d) {
      const int half = HalfWidth(dot.radius, d, c.verticalScale);
      if (c.footprint == Footprint::Dome) {
        Fill(picture, dot.row - d, dot.row + d, dot.x, half, dot.value);
      } else {
        Fill(picture, dot.row - d, dot.row - d, dot.x, half, dot.value);
        if (d > 0) Fill(picture, dot.row + d, dot.row + d, dot.x, half, dot.value);
      }
    }
  }
  return picture;
}

enum class Order { SplatAllFirst, TakeBehind };

// Runs of dots on a row go in as one span. Taking behind, as a pass does, each row is taken as soon
// as no footprint of a row still to come can reach it.
Picture Spread(const Case& c, Order order) {
  SplatRing<float, 1> ring(c.footprint, c.width,
                           Field{.rows = c.rows, .verticalScale = c.verticalScale});
  Picture picture(c.rows, std::vector<double>(c.width));
  int taken = 0;
  const auto takeUpTo = [&](int last) {
    for (; taken <= std::min(last, c.rows - 1); ++taken) {
      ring.Take(taken);
      for (int x = 0; x < c.width; ++x) picture[taken][x] = *ring.Sums(x);
    }
  };
  int reach = 0;
  for (const Dot& dot : c.dots) reach = std::max(reach, dot.radius);
  for (int row = 0; row < c.rows; ++row) {
    for (std::size_t i = 0; i < c.dots.size();) {
      std::size_t end = i + 1;
      while (end < c.dots.size() && c.dots[end].row == c.dots[i].row &&
             c.dots[end].radius == c.dots[i].radius && c.dots[end].x == c.dots[end - 1].x + 1) {
        ++end;
      }
      if (c.dots[i].row == row) {
        std::vector<float> values;
        for (std::size_t k = i; k < end; ++k) values.push_back(c.dots[k].value);
        ring.Splat(c.dots[i].x, row, c.dots[i].radius, values);
      }
      i = end;
    }
    if (order == Order::TakeBehind) takeUpTo(row - reach - 1);
  }
  takeUpTo(c.rows - 1);
  return picture;
}

// A run of dots on one row, from x on.
std::vector<Dot> Run(int x, int row, int radius, std::vector<float> values) {
  std::vector<Dot> dots;
  for (float value : values) dots.push_back({x++, row, radius, value});
  return dots;
}

std::vector<Dot> Flat(int x, int row, int radius, int length, float value) {
  return Run(x, row, radius, std::vector<float>(length, value));
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Footprint footprint : {Footprint::Disc, Footprint::Dome}) {
    const std::string kind = footprint == Footprint::Disc ? "disc " : "dome ";
    cases.push_back({kind + "of one pixel", footprint, 20, 12, 1, {{9, 5, 4, 1}}});
    cases.push_back({kind + "cut by every edge", footprint, 6, 5, 1, {{1, 1, 4, 2}, {5, 4, 3, 1}}});
    cases.push_back({kind + "of a field's rows", footprint, 24, 9, 2, {{11, 4, 3, 1}}});
    cases.push_back({kind + "over pixels that differ", footprint, 30, 10, 1,
                     Run(4, 4, 3, {1, -2, 0.5f, 4, 4, 4, 0, 3})});
    // Longer than the ring's probes, so that it is entered by its two ends.
    auto flat = Flat(3, 6, 2, 60, 0.25f);
    const auto more = Run(63, 6, 2, {1, 2, 3});
    flat.insert(flat.end(), more.begin(), more.end());
    cases.push_back({kind + "over a flat stretch", footprint, 80, 12, 1, flat});
    cases.push_back({kind + "of rows that overlap",
                     footprint,
                     16,
                     10,
                     1,
                     {{7, 3, 3, 1}, {8, 4, 2, 2}, {6, 6, 4, 0.5f}}});
    cases.push_back({kind + "of radius 0", footprint, 5, 3, 1, {{2, 1, 0, 3}}});
  }
  return cases;
}

std::vector<std::pair<Case, Order>> Orders(const std::vector<Case>& cases) {
  std::vector<std::pair<Case, Order>> both;
  for (const Case& c : cases) {
    both.emplace_back(c, Order::SplatAllFirst);
    both.emplace_back(c, Order::TakeBehind);
  }
  return both;
}

TEST(SplatRing, SumsTheFootprintsOfEveryPixel) {
  for (const auto& [c, order] : Orders(Cases())) {
    const Picture expected = Expected(c), got = Spread(c, order);
    double largest = 0;
    for (const auto& row : expected) {
      for (double v : row) largest = std::max(largest, std::abs(v));
    }
    for (int row = 0; row < c.rows; ++row) {
      for (int x = 0; x < c.width; ++x) {
        // Differences that do not cancel exactly leave about a millionth of the largest sum.
        ASSERT_NEAR(got[row][x], expected[row][x], 1e-5 * largest)
            << c.name << (order == Order::TakeBehind ? ", taken behind," : "") << " at (" << x
            << ", " << row << ")";
      }
    }
  }
}

}  // namespace
}  // namespace glintfx
