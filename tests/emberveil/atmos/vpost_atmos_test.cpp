/*
 * Drives VPostAtmos through three renders on a one-row stub device: a pixel shaded several times
 * in succession should keep its latest depth, and other pixels kEmptyDepth.
 */
#include "emberveil/atmos/vpost_atmos.h"

#include <gmock/gmock.h>

#include "host/sdk/bitmap.h"

namespace emberveil {
namespace {

using testing::ElementsAre;

struct Device : RenderGlobalContext {
  RenderInstance* GetRenderInstance(int) const override { return nullptr; }
  std::optional<ISect> IntersectWorld(const Ray&, ISectList&) const override { return {}; }
};

struct AtPixel : ShadeContext {
  IPoint2 ScreenCoord() const override { return pixel; }
  IPoint2 pixel;
};

TEST(VPostAtmos, KeepsTheLastOfSeveralSegmentsInARowUntilTheNextRender) {
  Device device;
  device.devWidth = 3;
  device.devHeight = 1;
  VPostAtmos capture;
  // The n-th segment ends at depth -n.
  const auto render = [&](RenderGlobalContext* context, std::initializer_list<int> columns) {
    capture.RenderBegin(0, 0);
    AtPixel sc;
    sc.globContext = context;
    Color color, trans;
    float z = 0;
    for (const int x : columns) {
      sc.pixel = {x, 0};
      capture.Shade(sc, {}, {0, 0, --z}, color, trans, false);
    }
    return std::vector(capture.CapturedDepth().begin(), capture.CapturedDepth().end());
  };

  // Column 1 receives -2, -3 and -5, so -5 wins; column 3 is outside the width and must not end
  // that run. Columns 0 and 2 are hit once each.
  EXPECT_THAT(render(&device, {0, 1, 1, 3, 1, 2}), ElementsAre(kEmptyDepth, -5, kEmptyDepth));
  device.devWidth = 2;
  // Both columns are hit twice but not back to back, so neither counts, and the earlier -5 must be
  // gone.
  EXPECT_THAT(render(&device, {0, 1, 0, 1}), ElementsAre(kEmptyDepth, kEmptyDepth));
  EXPECT_EQ(capture.CapturedContext(), &device);
  capture.RenderEnd(0);
  EXPECT_EQ(capture.CapturedContext(), nullptr);
  // A null context must give a zero-length result, not kEmptyDepth entries.
  EXPECT_THAT(render(nullptr, {0, 0}), ElementsAre());
}

}  // namespace
}  // namespace emberveil
