// The distance blur of one field. Each pixel is spread over one of two layers by its defocus, and
// the near layer is then laid over the far one.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "glintfx/passes/blur/defocus.h"
#include "glintfx/passes/rgba.h"
#include "glintfx/passes/splat_ring.h"

namespace glintfx {

class BlurLayers {
 public:
  // The picture needs its depth and its unclamped colours.
  BlurLayers(const Bitmap& image, const Field& field, const Defocus& defocus, bool unclamped);

  // For the rows in order. False when the picture cannot be read.
  bool Blur(int row, std::span<BMM_Color_64> line);

 private:
  // Red, green, blue and alpha, each times the weight; then the weight.
  static constexpr int kValues = 5;

  bool SplatRow(int row, int outputRow);
  void ReadColors(int y);
  void SplatRun(int row, Span run, int radius, bool far);
  // Of the rows between the one put out and the last one read.
  std::span<std::uint8_t> IsFar(int row);
  void Combine(std::span<BMM_Color_64> line, std::span<const std::uint8_t> far);

  const Bitmap& image_;
  Field field_;
  Defocus defocus_;
  bool unclamped_;
  float maxRadius_;
  // Weights fall with the cube of the radius: what float differences leave behind of a sharp pixel
  // would outweigh a blurred one.
  SplatRing<double, kValues> farLayer_, nearLayer_;
  int nextRow_ = 0;

  // Of the row at hand.
  std::vector<BMM_Color_64> source_;
  std::vector<Rgba> colors_;
  std::vector<float> blurred_;
  std::vector<std::uint16_t> channels_;
  std::vector<double> farScales_, nearScales_;
  std::vector<float> radii_;
  std::vector<double> weighted_;

  // 1 for what lies behind the focus, for each row in reach.
  int farSlots_;
  std::vector<std::uint8_t> farRows_;
};

}  // namespace glintfx
