#include "glintfx/lights/surface_samples.h"

#include <new>

#include "glintfx/lights/obj_light_params.h"
#include "host/sdk/mesh_intersector.h"

namespace glintfx {
namespace {

constexpr int kSmoothingGroups = 32;

class SurfaceSampler {
 public:
  SurfaceSampler(const Mesh& mesh, const Matrix3& toWorld, const SamplingSettings& settings)
      : mesh_(mesh), toWorld_(toWorld), settings_(settings) {
    if (settings.intersectionTest) intersector_.emplace(mesh);
  }

  std::optional<SurfaceSamples> Run() && {
    if (!(settings_.useUV ? SampleByUV() : SampleByFace())) return {};
    samples_.meshBox = mesh_.BoundingBox();
    samples_.center = lightBox_.Center() * toWorld_;
    return std::move(samples_);
  }

 private:
  std::vector<int> UsedFaces() const {
    std::vector<int> used;
    int passed = 0;
    for (int f = 0; f < std::ssize(mesh_.faces); ++f) {
      if (!settings_.Passes(mesh_.faces[f]) || passed++ % settings_.faceStride != 0) continue;
      if (mesh_.FaceNormal(f) != Point3{}) used.push_back(f);
    }
    return used;
  }

  int CellsOfGrid() const { return grid_.columns * grid_.rows; }

  bool HasRoomFor(const SamplePattern& pattern, std::size_t faces) const {
    return samples_.lights.size() + faces * pattern.lights.size() <= kMaxLightSamples &&
           samples_.iterations.size() + faces * pattern.iterations.size() <= kMaxIterationSamples;
  }

  // Each face has cells of its own. A grid finer than a render has time for is coarsened until
  // its lights fit, since each light costs at every shaded point: the faces are still lit.
  bool SampleByFace() {
    const std::vector<int> faces = UsedFaces();
    SamplePattern pattern = BuildFacePattern(grid_);
    while (faces.size() * pattern.lights.size() > kMaxLightSamples &&
           (grid_.columns > 1 || grid_.rows > 1)) {
      (grid_.columns >= grid_.rows ? grid_.columns : grid_.rows) /= 2;
      pattern = BuildFacePattern(grid_);
    }
    if (!HasRoomFor(pattern, faces.size())) return false;
    samples_.lights.reserve(faces.size() * pattern.lights.size());
    samples_.iterations.reserve(faces.size() * pattern.iterations.size());
    for (const int f : faces) {
      AddFace(f, pattern, samples_.cells);
      samples_.cells += CellsOfGrid();
    }
    return true;
  }

  // All faces share the cells of one grid.
  bool SampleByUV() {
    if (mesh_.tvFaces.empty()) return true;
    UVRange range;
    for (int f = 0; f < std::ssize(mesh_.faces); ++f) {
      if (!settings_.Passes(mesh_.faces[f])) continue;
      for (const Point2 corner : TextureTriangle(f)) range.Add(corner);
    }
    samples_.cells = CellsOfGrid();
    for (const int f : UsedFaces()) {
      const SamplePattern pattern = BuildUVPattern(grid_, range, TextureTriangle(f));
      if (!HasRoomFor(pattern, 1)) return false;
      AddFace(f, pattern, 0);
    }
    return true;
  }

  Triangle2 TextureTriangle(int f) const {
    const auto corner = [&](int k) {
      const Point3 uvw = mesh_.tVerts[mesh_.tvFaces[f].t[k]];
      return Point2{uvw.x, uvw.y};
    };
    return {corner(0), corner(1), corner(2)};
  }

  // The point with its normal, in object space.
  Ray SurfaceAt(int f, const Barycentric& weights) const {
    const auto& [a, b, c] = mesh_.faces[f].v;
    const auto& normals = mesh_.renderNormals[f];
    return {weights.Mix(mesh_.verts[a], mesh_.verts[b], mesh_.verts[c]),
            Normalize(weights.Mix(normals[0], normals[1], normals[2]))};
  }

  Point3 UVWAt(int f, const Barycentric& weights) const {
    if (mesh_.tvFaces.empty()) return {};
    const auto& [a, b, c] = mesh_.tvFaces[f].t;
    return weights.Mix(mesh_.tVerts[a], mesh_.tVerts[b], mesh_.tVerts[c]);
  }

  Point3 NormalToWorld(Point3 normal) const { return Normalize(VectorTransform(toWorld_, normal)); }

  void AddFace(int f, const SamplePattern& pattern, int firstCell) {
    for (const auto& [weights, cell] : pattern.lights) {
      const Ray at = SurfaceAt(f, weights);
      lightBox_ += at.p;
      samples_.lights.push_back({at.p * toWorld_, NormalToWorld(at.dir), firstCell + cell});
    }
    const Point3 faceNormal = NormalToWorld(mesh_.FaceNormal(f));
    for (const auto& [weights, cell] : pattern.iterations) {
      const Ray at = SurfaceAt(f, weights);
      samples_.iterations.push_back({.position = at.p * toWorld_,
                                     .normal = NormalToWorld(at.dir),
                                     .cell = firstCell + cell,
                                     .objectPosition = at.p,
                                     .faceNormal = faceNormal,
                                     .uvw = UVWAt(f, weights),
                                     .face = f,
                                     .materialID = mesh_.faces[f].matID,
                                     .visible = !intersector_ || !intersector_->IntersectRay(at)});
    }
  }

  const Mesh& mesh_;
  const Matrix3& toWorld_;
  const SamplingSettings& settings_;
  SampleGrid grid_ = settings_.grid;
  std::optional<MeshIntersector> intersector_;
  SurfaceSamples samples_;
  Box3 lightBox_;  // In object space.
};

}  // namespace

SamplingSettings SamplingSettings::Read(const BlockReader& globals) {
  using enum ObjLightParam;
  SamplingSettings settings{
      .faceStride = std::max(1, globals.Int(LightPerFace)),
      .grid = {std::max(1, globals.Int(ULights)), std::max(1, globals.Int(VLights)),
               std::max(0, globals.Int(Iteration))},
      .useUV = globals.Bool(UseUVCoords),
      .intersectionTest = globals.Bool(IntersectionTest)};
  // Users count both from 1.
  if (globals.Bool(UseMaterialID)) settings.materialID = std::int64_t{globals.Int(MaterialID)} - 1;
  if (globals.Bool(UseSmoothingGroup)) {
    const int group = globals.Int(SmoothingGroup);
    settings.smoothingGroups = group >= 1 && group <= kSmoothingGroups ? 1u << (group - 1) : 0;
  }
  return settings;
}

bool SamplingSettings::Passes(const Face& face) const {
  return (!materialID || face.matID == *materialID) &&
         (!smoothingGroups || (face.smGroup & *smoothingGroups) != 0);
}

std::optional<SurfaceSamples> SampleSurface(Mesh mesh, const Matrix3& toWorld,
                                            const SamplingSettings& settings) try {
  if (settings.grid.FineCells() > kMaxIterationSamples) return {};
  mesh.buildRenderNormals();
  return SurfaceSampler(mesh, toWorld, settings).Run();
} catch (const std::bad_alloc&) {
  return {};
}

}  // namespace glintfx
