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
  // Saturates.
  void AddAlphaToPlane();

 private:
  template <class Combine>
  void ReadAlpha(Combine combine);

  Bitmap& image_;
  std::vector<BMM_Color_64> line_;
  std::vector<std::uint16_t> plane_;
};

}  // namespace glintfx
