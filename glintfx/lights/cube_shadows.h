// The shadows of an object light. They are all cast from one point, the centre of its samples,
// through six of the host's generators that look along +X, +Y, +Z, -X, -Y and -Z.
#pragma once

#include <array>

#include "glintfx/base/block_reader.h"
#include "host/sdk/light.h"

namespace glintfx {

struct ShadowSettings {
  bool cast = false;
  bool maps = false;
  int size = 1;  // Of the part of a map that shows its face of the cube, in pixels.
  float sampleRange = 0;
  float bias = 0;
  bool absoluteBias = false;

  static ShadowSettings Read(const BlockReader& shadows);

  // Around that part, so that the filter has something to read at the cube's edges.
  int Border() const { return 1 + TruncToInt(0.5f * (sampleRange + 1)); }
  int BufferSize() const { return size + 2 * Border(); }
};

// Points and normals are in world space.
class CubeShadows {
 public:
  // False when a generator refuses. Without `cast`, or without generators, nothing is shadowed.
  bool Update(ObjLightDesc& light, const RendContext& rc, const ShadowSettings& settings,
              Point3 center);
  void UpdateViewDepParams(const Matrix3& worldToCam);

  // What a shadow of that strength leaves of the colour. sc is at the same point.
  Color OnSurface(const ShadeContext& sc, Point3 point, Point3 normal, Color color,
                  float strength) const;
  // From 0, shadowed, to 1. Only maps shadow a volume; the flags are a VolumeTraversal's.
  float InVolume(Point3 point, unsigned flags) const;

 private:
  static constexpr int kFaces = 6;

  // Where a point lies in a face's map.
  struct MapPoint {
    int face;
    float x, y, z;
  };

  bool UpdateFace(int face, ObjLightDesc& light, const RendContext& rc);
  MapPoint CubeFaceProjection(Point3 way) const;
  float SampleMap(Point3 way, Point3 normal) const;

  ShadowSettings settings_;
  Point3 center_;
  // Where light grazes a surface a map cannot be trusted, so its shadow fades below this cosine.
  float ramp_ = 0;
  // They are kept from frame to frame.
  std::array<std::unique_ptr<ShadowBuffer>, kFaces> buffers_;
  std::array<std::unique_ptr<ShadowQuadTree>, kFaces> trees_;
};

}  // namespace glintfx
