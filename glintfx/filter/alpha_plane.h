// A copy of a picture's alpha channel, kept aside while the stages change the picture's own.
#pragma once

#include <cstdint>
#include <vector>

#include "glintfx/namespace.h"
#include "host/sdk/bitmap.h"

namespace glintfx {

// It starts as the picture's alpha, and allocates nothing later.
class AlphaPlane {
 public:
  explicit AlphaPlane(Bitmap& image);

  void CopyAlphaToPlane();
  void CopyPlaneToAlpha();
  // The picture's alpha becomes this plane's plus what an effect added to the picture over the
  // alpha in start, saturating. So an effect that drew over other alpha counts once, over this.
  void AddGainToAlpha(const AlphaPlane& start);

 private:
  Bitmap& image_;
  std::vector<BMM_Color_64> line_;
  std::vector<std::uint16_t> plane_;
};

}  // namespace glintfx
