/*
 * Implements lights as scene objects with time-dependent parameters, and the descriptor that such
 * an object makes for a render. The descriptor's Update reads the light's state and prepares its
 * shadows, UpdateViewDepParams brings the result into camera space, and Illuminate then answers
 * for single points. They must run in that order, since each uses what the earlier ones stored.
 */
#include "host/render/lights.h"

#include "host/sdk/node.h"

namespace host {
namespace {

constexpr HostParam kParams[] = {
    {"color", ParamType::Color, {1, 1, 1}},
    {"multiplier", ParamType::Float, {1}},
    {"shadows", ParamType::Bool, {0}},
};

constexpr ChunkID kExclusionsChunk = 1;

class StandardLightDesc final : public ObjLightDesc {
 public:
  StandardLightDesc(INode& node, const NameTab& exclusions)
      : ObjLightDesc(&node), exclusions_(exclusions) {}

  const NameTab* GetExclList() const override { return &exclusions_; }

  bool Update(TimeValue t, const RendContext& rc, bool shadows) override {
    ObjLightDesc::Update(t, rc, shadows);
    color_ = ls.color * ls.intensity * rc.GlobalLightLevel();
    // A null tree stands for no shadows: Update then succeeds, and Illuminate takes the point as
    // fully lit.
    shadows_ = shadows && ls.shadow ? rc.NewShadowQuadTree() : nullptr;
    return !shadows_ ||
           shadows_->Update(*this, rc, {.lightToWorld = lightToWorld, .parallel = IsParallel()});
  }

  bool UpdateViewDepParams(const Matrix3& worldToCam) override {
    ObjLightDesc::UpdateViewDepParams(worldToCam);
    // Row 2 is the light's Z axis. The light shines along -Z, so +Z points toward it, as light.dir
    // must.
    axis_ = Normalize(lightToCam.GetRow(2));
    if (shadows_) shadows_->UpdateViewDepParams(worldToCam);
    return true;
  }

  bool Illuminate(ShadeContext& sc, Point3 normal, Illumination& light) override {
    const Point3 p = sc.P();
    light.dir = IsParallel() ? axis_ : Normalize(lightPos - p);
    light.dotNL = light.diffuseCoef = DotProd(normal, light.dir);
    light.color = color_;
    // Surfaces that are edge-on or turned away get nothing. The negated test rejects a NaN too,
    // for which > is false.
    if (!(light.dotNL > 0)) return false;
    if (!shadows_ || !sc.shadow) return true;

    const float lit = shadows_->Sample(sc, p, light.color);
    light.color *= lit;
    return lit > 0;
  }

 private:
  bool IsParallel() const { return ls.type == LightType::Directional; }

  // A copy, so later changes to the light's own list do not reach this descriptor.
  NameTab exclusions_;
  Color color_;
  Point3 axis_;  // Toward a directional light, in camera space.
  std::unique_ptr<ShadowQuadTree> shadows_;
};

void DrawStar(TimeValue t, INode& node, GraphicsWindow& gw) {
  gw.setTransform(node.GetObjectTM(t));
  gw.marker({}, MarkerType::PlusSign);
  gw.marker({}, MarkerType::X);
}

}  // namespace

StandardLight::StandardLight(const ClassInfo& info, LightType type)
    : BlockOwner(info, kParams), type_(type) {}

RefResult StandardLight::EvalLightState(TimeValue t, Interval& valid, LightState& state) {
  int shadows = 0;
  // Resets every field first, so that nothing is left in the caller's state from an earlier
  // evaluation.
  state = {.type = type_};
  Params().GetValue(kColor, t, state.color, valid);
  Params().GetValue(kMultiplier, t, state.intensity, valid);
  Params().GetValue(kShadows, t, shadows, valid);
  state.shadow = shadows != 0;
  return RefResult::Succeed;
}

std::unique_ptr<ObjLightDesc> StandardLight::CreateLightDesc(INode& node) {
  return std::make_unique<StandardLightDesc>(node, exclusions_);
}

int StandardLight::Display(TimeValue t, INode& node, ViewExp& view) {
  DrawStar(t, node, view.getGW());
  return 0;
}

// Draws the same star as Display, so what can be clicked matches what is seen.
bool StandardLight::HitTest(TimeValue t, INode& node, const HitRegion& region, ViewExp& view) {
  GraphicsWindow& gw = view.getGW();
  gw.BeginPick(region);
  DrawStar(t, node, gw);
  return gw.EndPick();
}

Box3 StandardLight::GetWorldBoundBox(TimeValue t, INode& node, ViewExp&) {
  const Point3 origin = node.GetObjectTM(t).GetTrans();
  return {origin, origin};
}

IOResult StandardLight::Save(ISave& save) {
  save.BeginChunk(kExclusionsChunk);
  const IOResult result = exclusions_.Save(save);
  save.EndChunk();
  return result;
}

IOResult StandardLight::Load(ILoad& load) {
  // Chunks with another id are answered with Ok, so they do not count as a failure.
  return load.ForEachChunk(
      [&](ChunkID id) { return id == kExclusionsChunk ? exclusions_.Load(load) : IOResult::Ok; });
}

}  // namespace host
