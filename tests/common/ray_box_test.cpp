#include "common/ray_box.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(RayBox, GivesWhereARayEntersAndLeavesTheBox) {
  Box3 box;
  box += Point3{-1, -1, -1};
  box += Point3{1, 1, 1};
  const struct {
    Ray ray;
    std::optional<RaySpan> span;
  } cases[] = {
      {{{-3, 0, 0}, {1, 0, 0}}, RaySpan{2, 4}},
      {{{3, 0.5f, 0}, {-2, 0, 0}}, RaySpan{1, 2}},
      // From inside, the entry lies behind the origin.
      {{{0, 0, 0}, {0, 0, 1}}, RaySpan{-1, 1}},
      // Along an axis, outside the slab of another one.
      {{{-3, 2, 0}, {1, 0, 0}}, std::nullopt},
      // The box lies behind the ray.
      {{{3, 0, 0}, {1, 0, 0}}, std::nullopt},
      {{{-3, -3, 0}, {1, 3, 0}}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ray.p.x << " " << c.ray.p.y);
    const std::optional<RaySpan> span = IntersectRayBox(c.ray, box);
    ASSERT_EQ(span.has_value(), c.span.has_value());
    if (!span) continue;
    EXPECT_FLOAT_EQ(span->entry, c.span->entry);
    EXPECT_FLOAT_EQ(span->exit, c.span->exit);
  }
}

}  // namespace
}  // namespace common
