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

// Every light sample is weighed at every shaded point, at about 2 ns each on one thread (measured
// with a sphere's 22,080 lights over a floor). One object light may take a millisecond of a shaded
// point, five minutes of a 640 x 480 frame: that many lights.
inline constexpr double kLightSampleSeconds = 2e-9, kLightSecondsAPoint = 1e-3;
inline constexpr std::size_t kMaxLightSamples = kLightSecondsAPoint / kLightSampleSeconds;
// The iteration samples are all held until they are shaded, once a frame at about 0.5 us each, and
// then freed: a render may hold a gibibyte of them, with their place in the index of cells,
// which it shades in about five seconds.
inline constexpr std::size_t kIterationSampleBytes = std::size_t{1} << 30;
inline constexpr std::size_t kMaxIterationSamples =
    kIterationSampleBytes / (sizeof(ObjLightIterationSample) + sizeof(void*));
static_assert(kMaxLightSamples <= kMaxIterationSamples, "a grid without extra cells must fit");
// A grid's cells are found by adding up steps in single precision (sample_pattern.cpp), and after n
// steps of 1/n a centre may have drifted by n times half the spacing of floats below 1, 2^-25 n.
// Past 4,096 cells a side that is more than half a cell, and a light would lie in a cell that holds
// none of its iteration samples.
inline constexpr int kMaxGridSide = 1 << 12;

// Past the bounds the grids are made coarser, and past that the faces fewer, so that the samples
// fit. Nothing when memory runs out.
std::optional<SurfaceSamples> SampleSurface(Mesh mesh, const Matrix3& toWorld,
                                            const SamplingSettings& settings);

}  // namespace glintfx
