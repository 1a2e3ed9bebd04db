// The fractal that breaks up a glowing edge: flames, smoke or sparks.
#pragma once

#include <span>
#include <vector>

#include "glintfx/base/tempest.h"
#include "host/sdk/bitmap.h"

namespace glintfx {

class EdgeNoise {
 public:
  // Unless it is static, the pattern moves with the screen point.
  EdgeNoise(const BlockReader& block, const Bitmap& image, Point2 anchor);

  // What a unit of it adds to the glow's value, takes from its saturation, and lays over it.
  float density, brightness;
  Color color;

  // Its amount at pixels of line y. Nearness is 1 on the outline and 0 at the glow's rim.
  void Sample(int y, std::span<const int> columns, std::span<const float> nearness,
              std::span<float> amounts);

 private:
  float Depth(float nearness) const;

  Tempest tempest_;
  float intensity_, radius_, drift_, cos_, sin_;
  // From the screen to the plane of the noise: first the origin, then the factor.
  Point2 origin_, scale_;
  // Scratch, for the pixels where the cloud shows.
  std::vector<int> shown_;
  std::vector<Point3> points_;
  std::vector<float> distance_, pattern_;
};

}  // namespace glintfx
