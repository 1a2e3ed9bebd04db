// The samples that an object light scatters over its parent's mesh.
#pragma once

#include <optional>

#include "glintfx/base/block_reader.h"
#include "glintfx/lights/sample_pattern.h"
#include "host/sdk/mesh.h"

namespace glintfx {

struct SamplingSettings {
  std::optional<std::int64_t> materialID;        // Only faces of this id, counted from 0.
  std::optional<std::uint32_t> smoothingGroups;  // Only faces in one of these.
  int faceStride = 1;                            // Of the faces left, every n-th.
  SampleGrid grid;
  bool useUV = false;
  bool intersectionTest = false;

  static SamplingSettings Read(const BlockReader& globals);
  bool Passes(const Face& face) const;
};

// Positions and unit normals are in world space.
struct ObjLightSample {
  Point3 position, normal;
  int cell = 0;
  Color color;   // Its own, once the samples are shaded.
  Color second;  // With what it passes on of the other object lights.
};

struct ObjLightIterationSample {
  Point3 position, normal;
  int cell = 0;
  Point3 objectPosition, faceNormal, uvw;
  int face = 0, materialID = 0;
  bool visible = true;  // False when it looks at its own mesh.
  Color emitted, reflectance;
};

struct SurfaceSamples {
  std::vector<ObjLightSample> lights;
  std::vector<ObjLightIterationSample> iterations;
  int cells = 0;
  Box3 meshBox;   // In object space.
  Point3 center;  // Of the lights' box.
};

// Every light sample is weighed at every shaded point, so their number is held to what a small
// frame shades in a second or two; the iteration samples are shaded once and may be more.
inline constexpr std::size_t kMaxLightSamples = 1 << 15;
inline constexpr std::size_t kMaxIterationSamples = 1 << 22;

// Nothing when there would be too many, or memory runs out. A face grid of too many lights is
// coarsened first.
std::optional<SurfaceSamples> SampleSurface(Mesh mesh, const Matrix3& toWorld,
                                            const SamplingSettings& settings);

}  // namespace glintfx
