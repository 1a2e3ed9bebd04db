/*
 * Gathers the lights that matter to one particle system while the constructor runs. It scans the
 * scene for light nodes, takes the render data of each and asks the light's exclusion list about
 * the system's node. If the scan finds no light node, it makes two omni lights of its own,
 * prepares them for the given camera and keeps them alive beside the items that point to them.
 */
#include "emberveil/shading/shade_light_list.h"

#include "host/sdk/interface.h"
#include "host/sdk/node.h"
#include "norvik/base/scan_tree.h"

namespace emberveil {
namespace {

// One above the scene and one below it.
constexpr Point3 kDefaultLightPositions[] = {{-900000, -1000000, 1500000},
                                             {900000, 1000000, -1500000}};

class DefaultRendContext : public RendContext {
 public:
  Color GlobalLightLevel() const override {
    return GetCOREInterface()->GetLightTint(0) * GetCOREInterface()->GetLightLevel(0);
  }
};

// A white omni light of intensity 1 that has no node and casts no shadows of the scene's objects.
class DefaultLightDesc : public ObjLightDesc {
 public:
  explicit DefaultLightDesc(Point3 position) : ObjLightDesc(nullptr) {
    lightToWorld = TransMatrix(position);
    worldToLight = TransMatrix(-position);
  }

  bool Update(TimeValue, const RendContext&, bool) override {
    color_ = ls.color * ls.intensity;
    return true;
  }

  bool Illuminate(ShadeContext& sc, Point3 normal, Illumination& light) override {
    light.color = color_;
    light.dir = Normalize(lightPos - sc.P());
    light.dotNL = light.diffuseCoef = DotProd(normal, light.dir);
    return light.dotNL > 0;
  }

 private:
  Color color_;
};

// The list matches nodes by name. A light without a list excludes nothing.
bool Excludes(const ObjLightDesc& light, const INode& node, std::uint32_t affect) {
  const NameTab* list = light.GetExclList();
  return list && list->Excludes(node.GetName(), affect);
}

}  // namespace

ShadeLightList::ShadeLightList(const Matrix3& worldToCam, const INode& systemNode) {
  norvik::ScanTree lightNodes;
  lightNodes.ScanBySClassID(GetCOREInterface()->GetRootNode(), kLightSuperClass);
  for (const INode* node : lightNodes) {
    ObjLightDesc* light = node->GetRenderData();
    if (!light) continue;
    items_.push_back({.light = light,
                      .illuminates = !Excludes(*light, systemNode, NameTab::kAffectIllumination),
                      .isShadowed = !Excludes(*light, systemNode, NameTab::kAffectShadowCasting)});
  }
  // Counts the nodes found, not the items kept: a scene whose light nodes all lack render data
  // ends with an empty list, not with default lights.
  if (lightNodes.Count() > 0) return;

  for (const Point3 position : kDefaultLightPositions) {
    ObjLightDesc& light =
        *defaultLights_.emplace_back(std::make_unique<DefaultLightDesc>(position));
    // Illuminate reads color_, which only Update sets.
    light.Update(0, DefaultRendContext(), /*shadows=*/false);
    light.UpdateViewDepParams(worldToCam);
    // The pointer stays good when defaultLights_ grows, since the vector moves its unique_ptrs and
    // not the lights.
    items_.push_back({&light});
  }
}

}  // namespace emberveil
