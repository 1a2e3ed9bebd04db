#include "glintfx/lights/cube_shadows.h"

#include "glintfx/lights/obj_light_params.h"

namespace glintfx {
namespace {

// Those of the spinners.
constexpr int kLargestSize = 32767;
constexpr float kLargestSampleRange = 20;

// Each looks down its -Z.
constexpr Matrix3 kViews[] = {
    {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
    {{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
};

int FaceToward(Point3 way) {
  int axis = 0;
  for (const int other : {1, 2}) {
    if (std::abs(way[other]) > std::abs(way[axis])) axis = other;
  }
  return way[axis] < 0 ? axis + 3 : axis;
}

Point3 InView(int face, Point3 v) {
  const Matrix3& view = kViews[face];
  return {DotProd(v, view.GetRow(0)), DotProd(v, view.GetRow(1)), DotProd(v, view.GetRow(2))};
}

}  // namespace

ShadowSettings ShadowSettings::Read(const BlockReader& shadows) {
  using enum ShadowParam;
  const bool maps = shadows.Choice<ShadowType>(Type) == ShadowType::Map;
  return {.cast = shadows.Bool(CastShadows),
          .maps = maps,
          .size = std::clamp(shadows.Int(Size), 1, kLargestSize),
          .sampleRange = std::clamp(shadows.Float(SampleRange), 0.f, kLargestSampleRange),
          .bias = shadows.Float(maps ? MapBias : RayTraceBias),
          .absoluteBias = shadows.Bool(AbsoluteMapBias)};
}

bool CubeShadows::Update(ObjLightDesc& light, const RendContext& rc, const ShadowSettings& settings,
                         Point3 center) {
  settings_ = settings;
  center_ = center;
  ramp_ = settings.maps ? std::sqrt(2 * settings.sampleRange / settings.size) : 0;
  for (int face = 0; face < kFaces && settings_.cast; ++face) {
    if (settings.maps && !buffers_[face]) buffers_[face] = rc.NewShadowBuffer();
    if (!settings.maps && !trees_[face]) trees_[face] = rc.NewShadowQuadTree();
    settings_.cast = settings.maps ? buffers_[face] != nullptr : trees_[face] != nullptr;
    if (settings_.cast && !UpdateFace(face, light, rc)) return false;
  }
  return true;
}

bool CubeShadows::UpdateFace(int face, ObjLightDesc& light, const RendContext& rc) {
  ShadowView view{.lightToWorld = kViews[face] * TransMatrix(center_),
                  .bias = settings_.bias,
                  .absoluteBias = settings_.absoluteBias};
  if (!settings_.maps) return trees_[face]->Update(light, rc, view);
  view.fov = 2 * std::atan(static_cast<float>(settings_.BufferSize()) / settings_.size);
  return buffers_[face]->Update(light, rc, view, settings_.BufferSize(), settings_.sampleRange);
}

void CubeShadows::UpdateViewDepParams(const Matrix3& worldToCam) {
  for (int face = 0; face < kFaces && settings_.cast; ++face) {
    if (settings_.maps) {
      buffers_[face]->UpdateViewDepParams(worldToCam);
    } else {
      trees_[face]->UpdateViewDepParams(worldToCam);
    }
  }
}

CubeShadows::MapPoint CubeShadows::CubeFaceProjection(Point3 way) const {
  const int face = FaceToward(way);
  const Point3 p = InView(face, way);
  const float toFace = p.z < 0 ? -0.5f / p.z : 0;
  const auto pixel = [&](float offset) {
    return (0.5f + offset * toFace) * settings_.size + settings_.Border();
  };
  return {face, pixel(p.x), pixel(-p.y), p.z};
}

float CubeShadows::SampleMap(Point3 way, Point3 normal) const {
  const MapPoint at = CubeFaceProjection(way);
  // On the surface's plane z changes by z^2 n / (n . way) for each half map that one moves along n.
  const Point3 slope =
      InView(at.face, normal) * (at.z * at.z / (DotProd(normal, way) * 0.5f * settings_.size));
  return buffers_[at.face]->Sample(at.x, at.y, at.z, slope.x, -slope.y);
}

Color CubeShadows::OnSurface(const ShadeContext& sc, Point3 point, Point3 normal, Color color,
                             float strength) const {
  if (!settings_.cast || color == kBlack) return color;
  const Point3 way = point - center_;
  const float facing = -DotProd(way, normal) / Length(way);
  if (!(facing > 0)) return color;
  if (facing < ramp_) strength *= facing / ramp_;

  Color filtered = color;
  const float lit = settings_.maps ? SampleMap(way, normal)
                                   : trees_[FaceToward(way)]->Sample(sc, sc.P(), filtered);
  return color + strength * (filtered * lit - color);
}

float CubeShadows::InVolume(Point3 point, unsigned flags) const {
  if (!settings_.cast || !settings_.maps) return 1;
  const MapPoint at = CubeFaceProjection(point - center_);
  const ShadowBuffer& map = *buffers_[at.face];
  const int x = TruncToInt(at.x), y = TruncToInt(at.y);
  if (flags & VolumeTraversal::kLineSampleShadows) return map.LineSample(x, y, at.z, x, y, at.z);
  if (flags & VolumeTraversal::kFilterShadows) return map.FiltSample(x, y, at.z, 1);
  return map.QuickSample(x, y, at.z) ? 1 : 0;
}

}  // namespace glintfx
