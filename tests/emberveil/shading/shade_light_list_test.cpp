/*
 * Checks how a light's exclusion list decides whether the light illuminates a node and whether the
 * node is shadowed from it. Three prepared lights are set as the render data of light nodes, a
 * ShadeLightList is built for the node "Puffs", and its items are compared with the expected flags
 * in the order in which the nodes were added.
 */
#include "emberveil/shading/shade_light_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/core/core.h"
#include "host/core/objects.h"
#include "host/render/lights.h"

namespace emberveil {
namespace {

// A light as a renderer prepares it, with the exclusion list that it is given, if any.
class PreparedLight final : public ObjLightDesc {
 public:
  explicit PreparedLight(std::optional<NameTab> list) : ObjLightDesc(nullptr), list_(list) {}

  // Null stands for a light without a list; otherwise the pointer aims into this object and is
  // good only while the light lives.
  const NameTab* GetExclList() const override { return list_ ? &*list_ : nullptr; }
  bool Illuminate(ShadeContext&, Point3, Illumination&) override { return true; }

 private:
  std::optional<NameTab> list_;
};

TEST(ShadeLightList, ExcludesOnlyWhatALightsListNames) {
  Core core;
  const Node* system = core.AddNode(new PointsObject, "Puffs");
  PreparedLight withoutList(std::nullopt),
      shadowList(NameTab{{"Puffs"}, NameTab::kAffectShadowCasting}),
      otherList(NameTab{{"Wall"}, NameTab::kAffectIllumination | NameTab::kAffectShadowCasting});
  int number = 0;
  // Lamp1 has no list, Lamp2 names Puffs for shadows alone, and Lamp3 names another node.
  for (PreparedLight* light : {&withoutList, &shadowList, &otherList}) {
    core.AddNode(new OmniLight, "Lamp" + std::to_string(++number))->SetRenderData(light);
  }

  const ShadeLightList list(Matrix3(), *system);
  const struct {
    const ObjLightDesc* light;
    bool illuminates, isShadowed;
  } kExpected[] = {
      {&withoutList, true, true}, {&shadowList, true, false}, {&otherList, true, true}};
  ASSERT_EQ(list.Items().size(), std::size(kExpected));
  for (std::size_t i = 0; i < std::size(kExpected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list.Items()[i].light, kExpected[i].light);
    EXPECT_EQ(list.Items()[i].illuminates, kExpected[i].illuminates);
    EXPECT_EQ(list.Items()[i].isShadowed, kExpected[i].isShadowed);
  }
}

}  // namespace
}  // namespace emberveil
