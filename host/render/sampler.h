// Finds and shades the surfaces at points of the screen, and gathers them into a pixel's fragments.
#pragma once

#include <span>
#include <vector>

#include "host/render/fragment.h"

namespace host {

class Sampler {
 public:
  Sampler(const World& world, const CameraView& view, FragmentContext& context, Color background)
      : world_(world), view_(view), context_(context), background_(background) {}

  // The nearest thing at the centre of each pixel from `first` to the right. Its share is its
  // opacity.
  void SampleCentres(IPoint2 first, std::span<Fragment> fronts);

  // Both give a pixel's fragments from front to back, with shares that add up to 1, and last until
  // the next call. The first looks through the pixel's centre only, the second all over it.
  std::span<const Fragment> Layers(IPoint2 pixel, const Fragment& centre) {
    return centre.share == 1 ? std::span(&centre, 1) : Gather(pixel, centre, {});
  }
  std::span<const Fragment> Supersample(IPoint2 pixel, const Fragment& centre);

 private:
  void TraceDirections();
  void Shade(Fragment& fragment, Point3 dir, const RayHit& hit);
  std::span<const Fragment> Gather(IPoint2 pixel, const Fragment& centre,
                                   std::span<const Point2> offsets);
  void AddSample(const Fragment& front);
  void Add(const Fragment& fragment, float share);

  const World& world_;
  const CameraView& view_;
  FragmentContext& context_;
  Color background_;

  std::vector<Point3> dirs_, worldDirs_;
  std::vector<RayHit> hits_;
  std::vector<Fragment> fragments_;
};

}  // namespace host
