#include "host/render/shadows.h"

#include "host/render/lights.h"

namespace host {
namespace {

// For each instance, how much of the light it stops.
std::vector<float> CasterOpacities(const World& world, const ObjLightDesc& light) {
  // A plug-in's light is the glow of its parent, and its shadows are cast from within that object.
  const bool glows = light.inode && !dynamic_cast<StandardLight*>(light.inode->GetObjectRef());
  const INode* emitter = glows ? light.inode->GetParentNode() : nullptr;

  std::vector<float> opacities;
  for (const Instance& instance : world.Instances()) {
    const bool casts = instance.node != emitter &&
                       !IsExcluded(light, *instance.node, NameTab::kAffectShadowCasting);
    opacities.push_back(casts ? instance.opacity : 0);
  }
  return opacities;
}

// A bias that is not absolute is a percentage of the distance from the light.
float BiasAt(const ShadowView& view, float distance) {
  return view.absoluteBias ? view.bias : view.bias * distance / 100;
}

class RayShadows final : public ShadowQuadTree {
 public:
  explicit RayShadows(const World& world) : world_(world) {}

  bool Update(ObjLightDesc& light, const RendContext&, const ShadowView& view) override {
    view_ = view;
    axis_ = Normalize(view.lightToWorld.GetRow(2));
    opacities_ = CasterOpacities(world_, light);
    return true;
  }

  void UpdateViewDepParams(const Matrix3& worldToCam) override {
    camToWorld_ = Inverse(worldToCam);
  }

  float Sample(const ShadeContext& sc, Point3 p, Color&) const override {
    const Point3 from = p * camToWorld_;
    const Point3 toLight = view_.lightToWorld.GetTrans() - from;
    const Point3 dir = view_.parallel ? axis_ : Normalize(toLight);
    const float distance = DotProd(toLight, dir);
    const float bias = std::max(kLeastBias * Length(p), BiasAt(view_, distance));
    return Transmittance({{from, dir}, bias, distance}, AtTerminator(sc, dir) ? sc.NodeID() : -1);
  }

 private:
  // Of the distance from the eye, with which the error of a shaded point grows.
  static constexpr float kLeastBias = 1e-4f;
  static constexpr float kGrazingCosine = 0.02f;

  // Where the light leaves a smooth surface, its facets would cast a staircase of shadows on it.
  bool AtTerminator(const ShadeContext& sc, Point3 toLight) const {
    const Point3 facet = sc.GNormal();
    return facet != sc.Normal() &&
           DotProd(VectorTransform(camToWorld_, facet), toLight) < kGrazingCosine;
  }

  float Transmittance(const RaySpan& span, int ignoredID) const {
    float lit = 1;
    std::vector<std::uint32_t> passed;
    const auto blocks = [&](const RayHit& hit) {
      const Instance& caster = world_.Instances()[hit.mesh];
      if (caster.nodeID == ignoredID || hit.t < caster.tolerance) return false;
      const float opacity = opacities_[hit.mesh];
      if (opacity == 1) return true;
      if (opacity > 0 && !std::ranges::count(passed, hit.mesh)) {
        passed.push_back(hit.mesh);
        lit *= 1 - opacity;
      }
      return false;
    };
    return world_.Surfaces().AnyHit(span, std::ref(blocks)) ? 0 : lit;
  }

  const World& world_;
  ShadowView view_;
  Point3 axis_;
  Matrix3 camToWorld_;
  std::vector<float> opacities_;
};

// Texel (i, j) covers the square from (i, j) to (i + 1, j + 1).
class ShadowMap final : public ShadowBuffer {
 public:
  explicit ShadowMap(const World& world) : world_(world) {}

  bool Update(ObjLightDesc& light, const RendContext&, const ShadowView& view, int size,
              float sampleRange) override {
    view_ = view;
    size_ = std::clamp(size, 1, kMaxSize);
    scale_ = static_cast<float>(size_) / std::max(size, 1);
    range_ = sampleRange;
    Trace(CasterOpacities(world_, light));
    return true;
  }

  // It is asked in the light's space, which the camera does not move.
  void UpdateViewDepParams(const Matrix3&) override {}

  float Sample(float x, float y, float z, float xSlope, float ySlope) const override {
    return Average({x, y}, range_, -z, {xSlope, ySlope});
  }
  bool QuickSample(int x, int y, float z) const override { return FiltSample(x, y, z, 0) >= 0.5f; }
  float FiltSample(int x, int y, float z, int level) const override {
    return Average({x + 0.5f, y + 0.5f}, 1 + 2.f * level, -z, {});
  }

  float LineSample(int x1, int y1, float z1, int x2, int y2, float z2) const override {
    const float dx = float(x2) - x1, dy = float(y2) - y1;
    const int steps = std::min(TruncToInt(std::max(std::abs(dx), std::abs(dy))), size_);
    float lit = 0;
    for (int i = 0; i <= steps; ++i) {
      const float along = steps > 0 ? float(i) / steps : 0.5f;
      lit += Average({x1 + 0.5f + along * dx, y1 + 0.5f + along * dy}, 1, -std::lerp(z1, z2, along),
                     {});
    }
    return lit / (steps + 1);
  }

 private:
  // A larger map is kept at this size: six of the largest that can be asked for would take 26 GB.
  static constexpr int kMaxSize = 2048;
  static constexpr float kMaxRange = 32;
  // A map has one depth for each texel, so a see-through surface is either in it or not.
  static constexpr float kLeastOpacity = 0.5f;
  static constexpr float kRoundingBias = 1e-4f;
  static constexpr float kNothing = std::numeric_limits<float>::infinity();

  void Trace(const std::vector<float>& opacities) {
    const HitFilter casts = [&](const RayHit& hit) { return opacities[hit.mesh] >= kLeastOpacity; };
    const float half = size_ / 2.f;
    const float perTexel = std::tan(view_.fov / 2) / half;
    depths_.resize(std::size_t(size_) * size_);
    for (int j = 0; j < size_; ++j) {
      for (int i = 0; i < size_; ++i) {
        const Point3 dir{(i + 0.5f - half) * perTexel, (half - j - 0.5f) * perTexel / view_.aspect,
                         -1};
        const Ray ray{view_.lightToWorld.GetTrans(), VectorTransform(view_.lightToWorld, dir)};
        const RayHit hit = world_.Surfaces().Nearest({ray, 0, view_.clipDistance}, casts);
        depths_[std::size_t(j) * size_ + i] = hit ? hit.t : kNothing;
      }
    }
  }

  // The lit share of a square of the map, whose place and width are in the caller's pixels.
  float Average(Point2 centre, float width, float depth, Point2 slope) const {
    if (depths_.empty() || !(depth > 0)) return 1;
    const float half = std::min(std::max(1.f, width * scale_), kMaxRange) / 2;
    const auto onMap = [&](float at) { return std::min(std::max(0.f, at * scale_), float(size_)); };
    const float x = onMap(centre.x), y = onMap(centre.y);
    const auto overlap = [half](int texel, float at) {
      return std::min(texel + 1.f, at + half) - std::max(float(texel), at - half);
    };
    const float bias = std::max(kRoundingBias * depth, BiasAt(view_, depth));

    float lit = 0, area = 0;
    for (int j = std::max(0, int(y - half)); j < size_ && j < y + half; ++j) {
      for (int i = std::max(0, int(x - half)); i < size_ && i < x + half; ++i) {
        // The surface must not shadow itself where it comes nearer to the light. On a plane it is
        // 1 / depth that changes evenly across the map.
        const float nearer = (slope.x * (i + 0.5f - x) + slope.y * (j + 0.5f - y)) / scale_;
        const float surface = depth / (1 + std::min(std::max(0.f, nearer / depth), 1.f));
        const float weight = overlap(i, x) * overlap(j, y);
        area += weight;
        if (depths_[std::size_t(j) * size_ + i] + bias >= surface) lit += weight;
      }
    }
    return lit / area;
  }

  const World& world_;
  ShadowView view_;
  int size_ = 0;
  float scale_ = 1;  // Texels for each of the caller's pixels.
  float range_ = 0;
  std::vector<float> depths_;  // Positive in front of the light.
};

}  // namespace

std::unique_ptr<ShadowBuffer> WorldRendContext::NewShadowBuffer() const {
  return std::make_unique<ShadowMap>(world_);
}

std::unique_ptr<ShadowQuadTree> WorldRendContext::NewShadowQuadTree() const {
  return std::make_unique<RayShadows>(world_);
}

}  // namespace host
