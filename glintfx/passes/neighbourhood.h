// One row of a G-buffer channel, with the rows of the same field above and below it. At the border
// a pixel is its own neighbour.
#pragma once

#include <array>

#include "glintfx/filter/stage.h"
#include "glintfx/passes/picture.h"

namespace glintfx {

template <class T>
class Neighbourhood {
 public:
  Neighbourhood(const std::vector<T>& channel, const Bitmap& image, const Field& field, int row)
      : above_(ChannelLine(channel, image, field.Line(std::max(row - 1, 0)))),
        own_(ChannelLine(channel, image, field.Line(row))),
        below_(ChannelLine(channel, image, field.Line(std::min(row + 1, field.rows - 1)))) {}

  std::span<const T> Own() const { return own_; }
  std::array<T, 4> Around(int x) const {
    const int last = static_cast<int>(own_.size()) - 1;
    return {own_[std::max(x - 1, 0)], own_[std::min(x + 1, last)], above_[x], below_[x]};
  }
  bool IsEdge(int x) const {
    return std::ranges::any_of(Around(x), [&](T other) { return other != own_[x]; });
  }

 private:
  std::span<const T> above_, own_, below_;
};

}  // namespace glintfx
