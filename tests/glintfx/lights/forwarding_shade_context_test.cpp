#include "glintfx/lights/forwarding_shade_context.h"

#include <gtest/gtest.h>

namespace glintfx {
namespace {

// Where the point lies in the object's box, from -1 to 1 along each axis; a flat object has no
// extent to divide by, and is at its middle.
TEST(ForwardingShadeContext, PlacesThePointInTheObjectsBoxAlsoWhenTheBoxIsFlat) {
  const norvik::TexmapSampleContext wrapped({}, {0, 0, 1}, {}, 0);
  const struct {
    Box3 box;
    Point3 objectPoint, placed;
  } cases[] = {
      {{{0, 0, 0}, {10, 20, 40}}, {5, 5, 40}, {0, -0.5f, 1}},
      {{{-10, -10, 0}, {10, 10, 0}}, {10, 0, 0}, {1, 0, 0}},
      {{{3, 3, 3}, {3, 3, 3}}, {3, 3, 3}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    ForwardingShadeContext context(wrapped, {.box = c.box});
    context.MoveTo({.objectPoint = c.objectPoint});
    EXPECT_EQ(context.PObjRelBox(), c.placed);
  }
}

}  // namespace
}  // namespace glintfx
