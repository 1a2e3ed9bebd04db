// What the passes ask of the picture and its G-buffer.
#pragma once

#include <algorithm>
#include <span>

#include "glintfx/namespace.h"
#include "host/sdk/bitmap.h"

namespace glintfx {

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
