#include "glintfx/flare/render/bright_spots.h"

#include <gtest/gtest.h>

namespace glintfx {
namespace {

using Places = std::vector<Point2>;

// A digit is a red pixel of that brightness. The left half is object 1, the top line material 1.
Bitmap Picture(std::vector<std::string> lines) {
  const int width = lines[0].size();
  Bitmap image(width, lines.size());
  image.CreateChannels(kChannelRealPixel | kChannelNodeID | kChannelMtlID);
  for (int i = 0; i < width * image.Height(); ++i) {
    const char c = lines[i / width][i % width];
    image.Channels().realPixel[i] = {c == '.' ? 0.f : c - '0', 0, 0};
    image.Channels().nodeID[i] = i % width < width / 2;
    image.Channels().mtlID[i] = i < width;
  }
  return image;
}

Places Centroids(const Bitmap& image, const SpotFilter& filter = {}) {
  Places places;
  for (const BrightSpot& spot : FindBrightSpots(image, {.rows = image.Height()}, 1, filter)) {
    places.push_back(spot.centroid);
  }
  return places;
}

TEST(BrightSpots, GrowFromOverlappingRunsAndLieOnTheirPeaks) {
  EXPECT_EQ(Centroids(Picture({".11.", "1111"})), Places{});
  EXPECT_EQ(Centroids(Picture({"2332", ".22."})), (Places{{1.5f, 0}}));
  // Runs that touch at a corner stay apart.
  EXPECT_EQ(Centroids(Picture({".2..", "2.2."})), (Places{{0, 1}, {1, 0}, {2, 1}}));
  // Where two arms meet, the left spot takes the run and the right one ends. After the last line
  // the spots end in the order in which they stand, from left to right.
  EXPECT_EQ(Centroids(Picture({"2..3", "2242"})), (Places{{2, 1}, {3, 0}}));
  // Before it, a spot ends on the line that it does not reach.
  EXPECT_EQ(Centroids(Picture({"2..3", "2242", "..2."})), (Places{{3, 0}, {2, 1}}));
}

TEST(BrightSpots, KeepToTheObjectOrTheMaterial) {
  const Bitmap image = Picture({"...2", "....", "2349"});
  EXPECT_EQ(Centroids(image, {.objectId = 1}), (Places{{1, 2}}));
  EXPECT_EQ(Centroids(image, {.materialId = 1}), (Places{{3, 0}}));
  EXPECT_EQ(Centroids(image, {1, 1}), (Places{{3, 0}, {1, 2}}));
}

TEST(BrightSpots, AreAsStrongInAFieldAsInTheFrame) {
  const Bitmap image = Picture({".....", ".....", "..4..", "..4.."});
  const BrightSpot frame = FindBrightSpots(image, {.rows = 4}, 1).at(0);
  const BrightSpot odd =
      FindBrightSpots(image, {.firstLine = 1, .lineStep = 2, .rows = 2}, 1).at(0);
  EXPECT_FLOAT_EQ(frame.intensity, 2);
  EXPECT_FLOAT_EQ(odd.intensity, 2);
  EXPECT_EQ(odd.centroid, (Point2{2, 3}));
  EXPECT_EQ(odd.color, (Color{1, 0, 0}));
}

}  // namespace
}  // namespace glintfx
