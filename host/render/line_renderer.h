// Renders the lines of one field. Anti-aliasing is adaptive: every pixel is sampled at its centre,
// and all over only where that differs from a neighbour's, or where a thin face may hide.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "host/render/pixel_writer.h"
#include "host/render/sampler.h"

namespace host {

class LineRenderer {
 public:
  // Everything is borrowed, and the world is at the view's time.
  LineRenderer(World& world, const CameraView& view, const RendParams& params, Bitmap& bitmap);

  void Render(int y);

 private:
  // What neighbours are compared by.
  struct Probe {
    Color color;
    std::uint32_t objects = 0;  // A hash of the instances that are seen.

    bool Differs(const Probe& other) const;
  };

  // The centres of a line, with one more pixel at either end.
  struct Line {
    std::optional<int> y;
    std::vector<Fragment> fronts;
    std::vector<Probe> probes;
  };

  void RenderPlain(int y);
  void RenderSmooth(int y);
  const Line& LineAt(int y);

  int width_;
  bool antialias_;
  FragmentContext context_;
  Sampler sampler_;
  PixelWriter writer_;
  std::array<Line, 3> lines_;
  std::vector<bool> nearThinFace_;
};

}  // namespace host
