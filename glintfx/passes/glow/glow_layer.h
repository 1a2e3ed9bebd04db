// The glow of one field: every glowing pixel is spread over a dome, and the sum is laid over the
// picture.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "glintfx/passes/glow/glow_entry.h"
#include "glintfx/passes/mask_line.h"
#include "glintfx/passes/splat_ring.h"

namespace glintfx {

class GlowLayer {
 public:
  // The picture needs its depth and both ids; for an automatic entry also its unclamped colours.
  GlowLayer(const Bitmap& image, const Bitmap* mask, const Field& field, GlowEntries entries);

  // For the rows in order. False when the picture or the mask cannot be read.
  bool Apply(int row, std::span<BMM_Color_64> line);

 private:
  template <class Value>
  struct Sums {
    Sums(int width, const Field& field)
        : light(Footprint::Dome, width, field),
          weight(Footprint::Dome, width, field),
          lights(std::size_t(width) * 4),
          weights(width) {}

    void Take(int row) {
      light.Take(row);
      weight.Take(row);
    }

    SplatRing<Value, 4> light;
    // Apart from the light, since with full "Luminous" there is no weight to spread.
    SplatRing<Value, 1> weight;
    // Of the run at hand.
    std::vector<Value> lights, weights;
  };

  bool SplatRow(int row);
  void SplatByChannel(const GlowEntry& entry, int row);
  void SplatAutomatic(const GlowEntry& entry, int row);
  void SplatRun(const GlowEntry& entry, int row, Span run);
  template <class Value>
  void SplatLight(const GlowEntry& entry, int row, Span run, Sums<Value>& sums) const;
  BMM_Color_64 Combine(int x, BMM_Color_64 pixel) const;

  const Bitmap& image_;
  MaskLine mask_;
  Field field_;
  GlowEntries entries_;
  int reach_ = 0;
  int nextRow_ = 0;
  // Floats are twice as fast, and precise enough unless a glow is far beyond saturation.
  Sums<float> mild_;
  Sums<double> fierce_;
  // How many footprints lie on a pixel. Unlike the light's sums, it is exactly 0 outside them.
  SplatRing<float, 1> coverage_;

  // Of the row at hand.
  std::vector<BMM_Color_64> source_;
  // Pixels that an entry of radius 0 has taken: no later entry sees them.
  std::vector<std::uint8_t> spent_;
  std::vector<AColor> colors_;
  std::vector<float> brightness_, strengths_, ones_;
};

}  // namespace glintfx
