#include "glintfx/lights/surface_samples.h"

#include <gtest/gtest.h>

#include <climits>

#include "host/core/core.h"
#include "host/core/objects.h"

namespace glintfx {
namespace {

// A row of right triangles, one unit apart along x, each of legs 10 and facing +z, with the given
// material ids, smoothing groups and texture coordinates.
Mesh Triangles(int count, std::vector<Point3> uvs = {}) {
  Mesh mesh;
  for (int i = 0; i < count; ++i) {
    const auto first = static_cast<std::uint32_t>(mesh.verts.size());
    const Point3 at{20.f * i, 0, 0};
    mesh.verts.insert(mesh.verts.end(), {at, at + Point3{10, 0, 0}, at + Point3{0, 10, 0}});
    mesh.faces.push_back({.v = {first, first + 1, first + 2},
                          .smGroup = 1u << (i % 2),
                          .matID = std::uint16_t(i % 3)});
  }
  if (!uvs.empty()) {
    mesh.tVerts = uvs;
    mesh.tvFaces.assign(count, {.t = {0, 1, 2}});
  }
  return mesh;
}

std::vector<Point3> Positions(const std::vector<ObjLightSample>& samples) {
  std::vector<Point3> positions;
  for (const ObjLightSample& sample : samples) positions.push_back(sample.position);
  return positions;
}

// The one point of a 1 x 1 grid weighs the corners 1/2, 1/4 and 1/4.
TEST(SurfaceSamples, PutTheOnePointOfAGridOfOneWhereTheCornersWeighAHalfAndTwoQuarters) {
  const std::optional<SurfaceSamples> samples = SampleSurface(Triangles(1), {}, {});
  ASSERT_TRUE(samples);
  ASSERT_EQ(samples->lights.size(), 1);
  ASSERT_EQ(samples->iterations.size(), 1);
  EXPECT_EQ(samples->lights[0].position, (Point3{2.5f, 2.5f, 0}));
  EXPECT_EQ(samples->lights[0].normal, (Point3{0, 0, 1}));
  EXPECT_EQ(samples->iterations[0].position, samples->lights[0].position);
  EXPECT_EQ(samples->iterations[0].cell, samples->lights[0].cell);
}

TEST(SurfaceSamples, TakeOnlyTheFacesThatPassTheFilters) {
  const struct {
    const char* what;
    SamplingSettings settings;
    std::vector<float> xs;  // Of the faces' first corners.
  } cases[] = {
      {"every third", {.faceStride = 3}, {0, 60, 120}},
      {"material id 1", {.materialID = 1}, {20, 80}},
      {"smoothing group 2", {.smoothingGroups = 2}, {20, 60, 100}},
      {"material id 1 of smoothing group 2, every second",
       {.materialID = 1, .smoothingGroups = 2, .faceStride = 2},
       {20}},
      {"no group", {.smoothingGroups = 0}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<SurfaceSamples> samples = SampleSurface(Triangles(7), {}, c.settings);
    ASSERT_TRUE(samples);
    std::vector<Point3> expected;
    for (const float x : c.xs) expected.push_back({x + 2.5f, 2.5f, 0});
    EXPECT_EQ(Positions(samples->lights), expected);
  }
}

TEST(SurfaceSamples, GiveNoSamplesWhereThereIsNothingToSpreadThemOver) {
  const struct {
    const char* what;
    Mesh mesh;
    SamplingSettings settings;
  } cases[] = {
      {"a face of no area",
       [] {
         Mesh mesh = Triangles(1);
         mesh.verts[2] = mesh.verts[1];
         return mesh;
       }(),
       {}},
      // Walking a texture range of 0 in steps of its width would never end.
      {"texture coordinates all at 0",
       Triangles(2, {{}, {}, {}}),
       {.grid = {3, 3, 2}, .useUV = true}},
      {"no texture coordinates", Triangles(2), {.useUV = true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<SurfaceSamples> samples = SampleSurface(c.mesh, {}, c.settings);
    ASSERT_TRUE(samples);
    EXPECT_TRUE(samples->lights.empty());
    EXPECT_TRUE(samples->iterations.empty());
  }
}

// With the intersection test, an iteration sample that looks at its own mesh is not seen: the first
// triangle faces a second one above it, which faces it back, while a third looks out freely.
TEST(SurfaceSamples, HideTheIterationSamplesThatLookAtTheirOwnMesh) {
  Mesh mesh = Triangles(3);
  for (int i = 3; i < 6; ++i) mesh.verts[i] = mesh.verts[i - 3] + Point3{0, 0, 5};
  mesh.FlipNormal(1);
  for (const bool test : {false, true}) {
    SCOPED_TRACE(test);
    const std::optional<SurfaceSamples> samples =
        SampleSurface(mesh, {}, {.intersectionTest = test});
    ASSERT_TRUE(samples);
    ASSERT_EQ(samples->iterations.size(), 3);
    std::vector<bool> visible;
    for (const auto& sample : samples->iterations) visible.push_back(sample.visible);
    EXPECT_EQ(visible, (std::vector<bool>{!test, !test, true}));
  }
}

// Past the bounds the grids are made coarser, never so far that the light goes dark: each light
// keeps iteration samples in its cell, from which it takes its colour.
TEST(SurfaceSamples, CoarsenAGridBeyondTheBoundsRatherThanGoDark) {
  const Mesh mesh = Triangles(2, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  // Each is coarsened no further than to a quarter of the bound that bites, or half a side.
  const struct {
    SampleGrid grid;
    std::size_t lights, iterations;
  } cases[] = {
      {{32767, 32767, 0}, kMaxLightSamples / 4, 0},
      {{1, 1, 32767}, 0, kMaxIterationSamples / 4},
      {{INT_MAX, 1, 0}, kMaxGridSide / 2, 0},
      {{INT_MAX, INT_MAX, INT_MAX}, 0, kMaxIterationSamples / 4},
  };
  for (const bool useUV : {false, true}) {
    for (const auto& [grid, leastLights, leastIterations] : cases) {
      SCOPED_TRACE(testing::Message() << (useUV ? "in texture space, " : "") << grid.columns
                                      << " x " << grid.rows << " + " << grid.extra);
      const std::optional<SurfaceSamples> samples =
          SampleSurface(mesh, {}, {.grid = grid, .useUV = useUV});
      ASSERT_TRUE(samples);
      const std::size_t lights = samples->lights.size(), iterations = samples->iterations.size();
      EXPECT_LE(lights, kMaxLightSamples);
      EXPECT_LE(iterations, kMaxIterationSamples);
      EXPECT_GT(lights, leastLights);
      EXPECT_GT(iterations, leastIterations);
      std::vector<bool> lit(samples->cells);
      for (const auto& sample : samples->iterations) lit[sample.cell] = true;
      for (const auto& light : samples->lights) ASSERT_TRUE(lit[light.cell]) << light.cell;
    }
  }
}

// Where even one light a face is too many, so are the faces, and the lights are spread over all.
TEST(SurfaceSamples, ThinOutFacesBeyondTheBoundOfLights) {
  const int faces = kMaxLightSamples + 1;
  const std::optional<SurfaceSamples> samples = SampleSurface(Triangles(faces), {}, {});
  ASSERT_TRUE(samples);
  ASSERT_EQ(samples->lights.size(), (faces + 1) / 2);
  EXPECT_EQ(samples->lights.back().position.x, 20.f * (faces - 1) + 2.5f);
}

// A mesh as the host makes it.
Mesh HostMesh(host::GeomObject* object) {
  host::Core core;
  host::Node* node = core.AddNode(object, "Object");
  return object->GetRenderMesh(0, *node, host::View{});
}

// The bounds lie far beyond what a user asks of the host's sphere: every grid is kept as it is.
TEST(SurfaceSamples, KeepTheGridsThatAUserSetsOnTheHostsSphere) {
  const Mesh sphere = HostMesh(new host::SphereObject);
  ASSERT_EQ(sphere.faces.size(), 2208);
  for (const SampleGrid grid :
       {SampleGrid{8, 8, 0}, SampleGrid{16, 16, 0}, SampleGrid{1, 1, 65}, SampleGrid{8, 8, 20}}) {
    SCOPED_TRACE(testing::Message() << grid.columns << " x " << grid.rows << " + " << grid.extra);
    const std::optional<SurfaceSamples> samples = SampleSurface(sphere, {}, {.grid = grid});
    ASSERT_TRUE(samples);
    const SamplePattern face = BuildFacePattern(grid);
    EXPECT_EQ(samples->lights.size(), sphere.faces.size() * face.lights.size());
    EXPECT_EQ(samples->iterations.size(), sphere.faces.size() * face.iterations.size());
  }
}

// In texture space the cells are shared by all faces: a grid of 2 x 1 over the unit square puts
// its points at u = 1/4 and 3/4, of which only the first lies in the lower left triangle.
TEST(SurfaceSamples, SpreadTheGridOverTextureSpaceInUVMode) {
  const std::optional<SurfaceSamples> samples = SampleSurface(
      Triangles(1, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), {}, {.grid = {2, 1, 0}, .useUV = true});
  ASSERT_TRUE(samples);
  ASSERT_EQ(samples->lights.size(), 1);
  EXPECT_EQ(samples->lights[0].position, (Point3{2.5f, 5, 0}));
  EXPECT_EQ(samples->lights[0].cell, 0);
  ASSERT_EQ(samples->iterations.size(), 1);
  EXPECT_EQ(samples->iterations[0].uvw, (Point3{0.25f, 0.5f, 0}));
}

}  // namespace
}  // namespace glintfx
