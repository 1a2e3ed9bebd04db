// Takes a pixel's fragments through the atmosphere, and into the picture and its G-buffer.
#pragma once

#include <span>

#include "host/render/fragment.h"
#include "host/sdk/atmospheric.h"

namespace host {

class PixelWriter {
 public:
  PixelWriter(Bitmap& bitmap, FragmentContext& context, const RendParams& params);

  // The fragments run from front to back.
  void Write(IPoint2 pixel, std::span<const Fragment> fragments);

 private:
  struct Seen {
    Color color;
    float transparency = 0;
  };

  Seen Look(const Fragment& fragment);
  void WriteChannels(std::size_t index, const Fragment& front, Color real, Color behind);

  Bitmap& bitmap_;
  bool hasChannels_;
  FragmentContext& context_;
  Atmospheric* atmosphere_;  // Null when it is empty.
  Color background_;
};

}  // namespace host
