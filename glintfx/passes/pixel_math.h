// The arithmetic on 16-bit channels that the passes share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "glintfx/namespace.h"
#include "host/sdk/bitmap.h"

namespace glintfx {

inline constexpr double kFullChannel = 65535;

// Clamps and truncates; NaN gives 0.
constexpr std::uint16_t ToChannel(double value) {
  // A weighted mean of equal values can land a rounding error below them, and must not lose a step.
  constexpr double kRoundingSlack = 1e-4;
  value += kRoundingSlack;
  value = value > 0 ? value : 0;
  return static_cast<std::uint16_t>(value < kFullChannel ? value : kFullChannel);
}

// Lays a computed alpha over a pixel's own, like two screens.
constexpr std::uint16_t ScreenAlpha(double alpha, std::uint16_t own) {
  alpha = alpha > 0 ? alpha : 0;
  alpha = alpha < kFullChannel ? alpha : kFullChannel;
  return ToChannel(own + alpha * (1 - own * (1 / kFullChannel)));
}

// Background lies behind everything, whichever sign the renderer gave it.
constexpr float DepthOrEmpty(float z) { return IsEmptyDepth(z) ? kEmptyDepth : z; }

// A larger radius would cost time and memory without bound, and reach no further pixel.
inline float LimitRadius(float radius, const Bitmap& image) {
  return std::clamp(radius, 0.f, static_cast<float>(std::max(image.Width(), image.Height())));
}

// One line of a G-buffer channel.
template <class T>
std::span<const T> ChannelLine(const std::vector<T>& channel, const Bitmap& image, int y) {
  return std::span(channel).subspan(std::size_t(y) * image.Width(), image.Width());
}

inline bool HasChannels(const Bitmap& image, unsigned channels) {
  return (image.ChannelsPresent() & channels) == channels;
}

}  // namespace glintfx
