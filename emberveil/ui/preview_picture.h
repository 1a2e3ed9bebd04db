// The picture of one particle that the "Fractal-Tempest" rollup shows: a disc shaded with the
// particle gradient and the fractal noise, over a plain colour or a checkerboard. It is read once
// and then drawn without the block, so that a thread may draw it while the block is being edited.
#pragma once

#include "emberveil/cluster/cluster_reader.h"
#include "emberveil/shading/fractal.h"
#include "host/sdk/color.h"

namespace emberveil {

struct PreviewPicture {
  bool on = true;
  Color background;
  bool checker = false;

  norvik::GradientRamp particle;
  // The noise, shaped as the renderers shape it.
  Fractal fractal;

  static PreviewPicture Read(const ClusterReader& read);
};

// The area drawn, inside the control's border.
struct PreviewArea {
  int left, top, right, bottom;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// The colour of pixel (x, y) of the area, each channel in [0, 1].
Color PreviewPixel(const PreviewPicture& picture, const PreviewArea& area, int x, int y);

// The five colours of the checkerboard, which repeat from left to right and top to bottom.
inline constexpr Color kCheckerColors[] = {{0.03f, 0.58f, 0.15f},
                                           {0.59f, 0.03f, 0.03f},
                                           {0.055f, 0.03f, 0.52f},
                                           {0.59f, 0.59f, 0.59f},
                                           {0, 0, 0}};

}  // namespace emberveil
