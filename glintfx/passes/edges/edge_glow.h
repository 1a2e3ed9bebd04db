// The light that one EdgesGlow helper puts around its outline in one field.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "common/hsv.h"
#include "glintfx/passes/edges/cone.h"
#include "glintfx/passes/edges/edge_noise.h"
#include "glintfx/passes/edges/edges_object.h"

namespace glintfx {

// The pixels of a row that lie within reach of the outline, on one side of it.
struct EdgeSamples {
  std::vector<int> columns;
  std::vector<float> nearness;  // The highest cone: 1 on the outline, 0 from the rim on.
  std::vector<float> sums;      // Of all cones.
  std::vector<float> noise;
  std::vector<Color> light;
};

class EdgeGlow {
 public:
  enum class Side { Outer, Inner };

  // Behind the objects, where only their soft edges show it, the inner glow is the outer one.
  EdgeGlow(const EdgesGlowObject& helper, Point2 anchor, const Bitmap& image, const Field& field,
           bool behindObjects);

  // 0 adds the light; 1 dims the picture under it by as much.
  float Dark() const { return dark_; }

  // Measures the row's distances from the outline. False when it is out of reach.
  bool MoveTo(int row);
  // The light on one side of the outline in that row.
  void Shade(Side side, EdgeSamples& samples);

 private:
  struct Halo {
    Cone cone;
    float scale;  // From the sum of the cones to the value of the light.
    bool noisy;
  };

  static Halo ReadHalo(const BlockReader& block, Side side, const Bitmap& image,
                       const Field& field);
  void Collect(Side side, const Halo& halo, EdgeSamples& samples);
  void Colorize(const Halo& halo, EdgeSamples& samples) const;

  const Bitmap& image_;
  Field field_;
  Channels channels_;
  Outline outline_;
  Halo outer_, inner_;
  common::Hsv color_;
  float expBlend_, dark_;
  std::optional<EdgeNoise> noise_;

  int row_ = 0;
  Span reached_;
  std::vector<float> squaredDistances_, sums_;
};

}  // namespace glintfx
