// Finds the places of a picture that are brighter than a threshold, where highlights go. It cuts
// each line into bright runs and grows spots from the runs that overlap from one line to the next.
#pragma once

#include <optional>
#include <vector>

#include "glintfx/filter/stage.h"

namespace glintfx {

struct BrightSpot {
  // The middle of its brightest pixels.
  Point2 centroid;
  // Its largest channel is 1.
  Color color;
  // 1 for a spot that holds as much light as a tenth of the picture in white.
  float intensity = 0;
};

// With neither id, every pixel may be part of a spot; otherwise those that have one of them.
struct SpotFilter {
  std::optional<int> objectId, materialId;
};

// The picture must have its unclamped colours, and the id channels that the filter asks for. The
// spots come in the order in which they end.
std::vector<BrightSpot> FindBrightSpots(const Bitmap& image, const Field& field, float threshold,
                                        const SpotFilter& filter = {});

}  // namespace glintfx
