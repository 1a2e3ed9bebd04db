#include "glintfx/lights/surface_samples.h"

#include <cmath>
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

  SurfaceSamples Run() && {
    while (std::max(grid_.columns, grid_.rows) > kMaxGridSide &&
           CoarsenLights(kMaxIterationSamples)) {
    }
    settings_.useUV ? SampleByUV() : SampleByFace();
    samples_.meshBox = mesh_.BoundingBox();
    samples_.center = lightBox_.Center() * toWorld_;
    return std::move(samples_);
  }

 private:
  // The faces that pass the filters, of which every n-th, n being the user's stride times thinning.
  std::vector<int> UsedFaces() const {
    std::vector<int> used;
    std::int64_t passed = 0, kept = 0;
    for (int f = 0; f < std::ssize(mesh_.faces); ++f) {
      if (!settings_.Passes(mesh_.faces[f]) || passed++ % settings_.faceStride != 0) continue;
      if (kept++ % thinning_ == 0 && mesh_.FaceNormal(f) != Point3{}) used.push_back(f);
    }
    return used;
  }

  int CellsOfGrid() const { return grid_.columns * grid_.rows; }

  // Makes the grid of lights coarser along its longer side, and gives the iteration grid back as
  // much of what was asked for as now fits in `fineCells`; false when there is but one cell left.
  bool CoarsenLights(double fineCells) {
    if (grid_.columns == 1 && grid_.rows == 1) return false;
    (grid_.columns >= grid_.rows ? grid_.columns : grid_.rows) /= 2;
    grid_.extra = ExtraWithin(settings_.grid.extra, fineCells);
    return true;
  }
  // Cuts the iteration grid's extra cells by at least one, in proportion to the share that fits.
  bool CoarsenIterations(double share) {
    if (grid_.extra == 0) return false;
    grid_.extra = std::min(grid_.extra - 1, ExtraWithin(grid_.extra, grid_.FineCells() * share));
    return true;
  }
  // The most extra cells, up to `wanted`, with which the fine grid has no more than `fineCells`.
  int ExtraWithin(int wanted, double fineCells) const {
    const double sum = double(grid_.columns) + grid_.rows,
                 difference = double(grid_.columns) - grid_.rows;
    // The larger root of (columns + e)(rows + e) = fineCells.
    const double root = (std::sqrt(difference * difference + 4 * fineCells) - sum) / 2;
    return root >= wanted ? wanted : std::max(0, static_cast<int>(root));
  }

  // Each face has cells of its own. A grid of more samples than a render has time and memory for
  // is made coarser until they fit, and where even one light a face is too many, so are the faces:
  // the light loses detail but never goes dark.
  void SampleByFace() {
    std::vector<int> faces = UsedFaces();
    if (faces.size() > kMaxLightSamples) {
      thinning_ = static_cast<int>((faces.size() + kMaxLightSamples - 1) / kMaxLightSamples);
      faces = UsedFaces();
    }
    if (faces.empty()) return;
    const SamplePattern pattern = FitFacePattern(faces.size());
    samples_.lights.reserve(faces.size() * pattern.lights.size());
    samples_.iterations.reserve(faces.size() * pattern.iterations.size());
    for (const int f : faces) {
      AddFace(f, pattern, samples_.cells);
      samples_.cells += CellsOfGrid();
    }
  }

  SamplePattern FitFacePattern(std::size_t faces) {
    const double lights = double(kMaxLightSamples) / faces,
                 iterations = double(kMaxIterationSamples) / faces;
    // Building a pattern takes time in its cells, so they are first brought near the bounds: the
    // reference triangle covers half of its square, and so about half of the cells.
    while (grid_.columns * double(grid_.rows) > 2 * lights && CoarsenLights(2 * iterations)) {
    }
    grid_.extra = ExtraWithin(grid_.extra, 2 * iterations);
    for (;;) {
      SamplePattern pattern = BuildFacePattern(grid_);
      if (pattern.lights.size() > lights && CoarsenLights(2 * iterations)) continue;
      if (pattern.iterations.size() > iterations &&
          CoarsenIterations(iterations / pattern.iterations.size())) {
        continue;
      }
      return pattern;
    }
  }

  // All faces share the cells of one grid, which holds a light a cell where faces do not overlap.
  void SampleByUV() {
    if (mesh_.tvFaces.empty()) return;
    UVRange range;
    for (int f = 0; f < std::ssize(mesh_.faces); ++f) {
      if (!settings_.Passes(mesh_.faces[f])) continue;
      for (const Point2 corner : TextureTriangle(f)) range.Add(corner);
    }
    const double lights = kMaxLightSamples, iterations = kMaxIterationSamples;
    while (grid_.columns * double(grid_.rows) > lights && CoarsenLights(iterations)) {
    }
    grid_.extra = ExtraWithin(grid_.extra, iterations);
    std::vector<int> faces = UsedFaces();
    std::vector<SamplePattern> patterns;
    std::size_t lightCount = 0, iterationCount = 0;
    // Overlapping faces share cells, so only the patterns tell whether the samples fit.
    for (;;) {
      patterns.clear();
      lightCount = iterationCount = 0;
      for (const int f : faces) {
        if (lightCount > lights || iterationCount > iterations) break;
        SamplePattern& pattern =
            patterns.emplace_back(BuildUVPattern(grid_, range, TextureTriangle(f)));
        lightCount += pattern.lights.size();
        iterationCount += pattern.iterations.size();
      }
      if (lightCount > lights) {
        if (!CoarsenLights(iterations)) ThinFaces(faces);
      } else if (iterationCount > iterations) {
        if (!CoarsenIterations(iterations / iterationCount) && !CoarsenLights(iterations)) {
          ThinFaces(faces);
        }
      } else {
        break;
      }
    }
    samples_.cells = CellsOfGrid();
    samples_.lights.reserve(lightCount);
    samples_.iterations.reserve(iterationCount);
    for (std::size_t i = 0; i < faces.size(); ++i) AddFace(faces[i], patterns[i], 0);
  }

  void ThinFaces(std::vector<int>& faces) {
    thinning_ *= 2;
    faces = UsedFaces();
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
  Box3 lightBox_;     // In object space.
  int thinning_ = 1;  // Of the faces that the user's stride leaves, every n-th.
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
  mesh.buildRenderNormals();
  return SurfaceSampler(mesh, toWorld, settings).Run();
} catch (const std::bad_alloc&) {
  return {};
}

}  // namespace glintfx
