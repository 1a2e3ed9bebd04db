// What one helper contributes to the glow of a field.
#pragma once

#include <optional>
#include <vector>

#include "glintfx/base/helper.h"
#include "glintfx/filter/stage.h"

namespace glintfx {

struct GlowEntry {
  Channels channels;
  bool edges = false;          // Only the visible outline glows.
  std::optional<Color> color;  // In place of each pixel's own; from 0 to 65535.
  int radius = 0;              // In rows.
  double weight = 0;           // Of a fully bright pixel.
  float bdensity = 0;          // How much less dim pixels glow; when negative, bright ones.
  float dark = 0;              // 0 adds light; 1 blends the glow over the picture.
};

// The automatic glow takes the pixels that are bright enough and lie in a window of colours.
struct AutoGlowRule {
  float faceIntensity = 0, maxIntensity = 0;
  Color low, high;  // From 0 to 65535.

  static AutoGlowRule Read(const FilterConfig& config);
  bool Takes(RealPixel unclamped, BMM_Color_64 pixel) const;
  // From 0 at the face intensity to 1 at the maximum.
  float Brightness(RealPixel unclamped) const;
};

struct GlowEntries {
  std::vector<GlowEntry> byChannel;
  std::optional<GlowEntry> automatic;
  AutoGlowRule rule;

  static GlowEntries Gather(const Interface& core, const FilterConfig& config, const Bitmap& image,
                            const Field& field);
  bool Empty() const { return byChannel.empty() && !automatic; }
};

}  // namespace glintfx
