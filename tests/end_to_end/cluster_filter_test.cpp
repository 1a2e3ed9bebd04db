#include <gtest/gtest.h>

#include "desktop/system.h"
#include "emberveil/cluster/cluster_params.h"
#include "norvik/netrender/new_image_filter.h"
#include "tests/end_to_end/cluster_scene.h"
#include "tests/end_to_end/pictures.h"
#include "tests/end_to_end/real_host.h"

namespace test {
namespace {

using namespace host;
using norvik::FilterResult;

// A slanted bar before the ball, and a wall close behind the bar that cuts the ball.
constexpr char kBarAndWall[] = R"(,
    {"name": "Bar", "class": "Box", "size": [200, 2, 12], "position": [0, -40, 0],
     "rotation": [0, 20, 0], "material": {"diffuse": [0, 1, 0], "selfIllumination": 1}},
    {"name": "Wall", "class": "Plane", "size": [500, 400], "rotation": [90, 0, 0],
     "material": {"diffuse": [1, 1, 1], "selfIllumination": 1}})";

class ClusterFilterThreads : public testing::Test {
 protected:
  ~ClusterFilterThreads() override { desktop::SetProcessorCount(0); }

  // The scene's picture and channels before the filter. Its captured depth is gone by then.
  Bitmap RenderBare(const ClusterScene& scene) {
    host.Describe(scene.ForFilter());
    auto& block = *static_cast<IParamBlock*>(host.NodeNamed("Cluster").GetObjectRef()->SubAnim(0));
    const norvik::Pid use = emberveil::ClusterParam::Use;
    block.SetValue(use, 0, 0);
    Bitmap bare = host.Render();
    block.SetValue(use, 0, 1);
    return bare;
  }

  FilterResult Filter(Bitmap& picture, RendProgressCallback* progress = nullptr) {
    auto& filter = static_cast<norvik::NewImageFilter&>(*host.core.GetScene().Filters().Items()[0]);
    filter.SetSource(&picture);
    return filter.RenderFilter(progress);
  }

  RealHost host;
};

TEST_F(ClusterFilterThreads, GiveTheSameBitsInAnyNumber) {
  const ClusterScene scene{
      .particles =
          R"({"position": [0, -8, 0], "velocity": [0.1, 0, 0]}, {"position": [15, -20, 12]})",
      .params =
          R"(, "Use FractalTempest": true, "Use Light-Illumination": true, "Illumination-Mode": 1,
                   "Cast Shadows": true, "Use Intersection": true)",
      .nodes =
          kBarAndWall +
          std::string(
              R"(, {"name": "Lamp", "class": "Omni", "position": [90, -200, 90], "shadows": true})"),
      .settings = R"(, "fields": "odd")",
      .switches = R"({"Affect to Z": true})",
      .antialias = true};
  const Bitmap bare = RenderBare(scene);
  for (const bool captured : {true, false}) {
    const auto render = [&](int threads) {
      desktop::SetProcessorCount(threads);
      Bitmap picture = captured ? host.Render() : bare;
      EXPECT_TRUE(captured || Filter(picture) == FilterResult::Done);
      return picture;
    };
    const Bitmap alone = render(1);
    EXPECT_GT(DifferingShare(alone, bare), 0.03);
    for (const int threads : {3, 100}) {
      const Bitmap shared = render(threads);
      EXPECT_EQ(DifferingShare(alone, shared), 0) << threads;
      EXPECT_EQ(alone.Channels().z, shared.Channels().z) << threads;
    }
  }
}

// The atmospheric sees each fragment of an edge pixel; the filter has only the channels.
TEST_F(ClusterFilterThreads, ShowTheBallPastAnAntialiasedEdgeAsTheAtmosphericDoes) {
  const ClusterScene scene{.nodes = kBarAndWall, .antialias = true};
  host.Describe(scene.ForAtmospheric());
  const Bitmap expected = host.Render();
  Bitmap guessed = RenderBare(scene);
  const Bitmap captured = host.Render();
  Filter(guessed);

  int edges = 0;
  for (int y = 20; y < 29; ++y) {
    for (int x = 28; x < 37; ++x) {
      const int coverage = captured.Channels().coverage[y * 64 + x];
      if (coverage == 0 || coverage == 255) continue;
      ++edges;
      EXPECT_NEAR(PixelAt(captured, x, y).b, PixelAt(expected, x, y).b, 600) << x << " " << y;
    }
  }
  EXPECT_GT(edges, 8);
}

// The slanted bar alone before the ball, with the sky behind both. Where the bar covers a share cf
// of a pixel, the ball shows in the rest: P + (1 - cf) a (C - bg), with the ball's colour C and
// opacity a, and bg the colour behind the bar; alpha becomes min(1, alpha + (1 - cf) a). It was
// once alpha + a, as though the ball lay over the bar as well.
TEST_F(ClusterFilterThreads, CompositeTheBallIntoTheUncoveredShareOfAnEdgePixel) {
  const ClusterScene scene{.nodes = R"(,
    {"name": "Bar", "class": "Box", "size": [200, 2, 12], "position": [0, -40, 0],
     "rotation": [0, 20, 0], "material": {"diffuse": [0, 1, 0], "selfIllumination": 1}})",
                           .antialias = true};
  const Bitmap bare = RenderBare(scene);
  const Bitmap captured = host.Render();
  Bitmap guessed = bare;
  Filter(guessed);
  host.Describe(scene.ForAtmospheric());
  const Bitmap atmospheric = host.Render();

  constexpr float kOpacity = 0.5f, kWord = 65535;
  int edges = 0, composited = 0;
  // Where the ball is evenly dense: 6 pixels are 16 units at its distance, and its radius is 20.
  for (int y = 18; y <= 30; ++y) {
    for (int x = 26; x <= 38; ++x) {
      if ((x - 32) * (x - 32) + (y - 24) * (y - 24) > 36) continue;
      const std::size_t i = y * 64 + x;
      const int coverage = bare.Channels().coverage[i];
      if (coverage == 0 || coverage == 255) continue;
      ++edges;
      const BMM_Color_64 before = PixelAt(bare, x, y);
      const Color24 behind = bare.Channels().background[i];
      const float share = kOpacity * (1 - coverage / 255.f);
      const Color shown =
          Color{before.r / kWord, before.g / kWord, before.b / kWord} +
          share * (kBallColor - Color{behind.r / 255.f, behind.g / 255.f, behind.b / 255.f});
      const BMM_Color_64 expected = {
          static_cast<std::uint16_t>(std::lround(shown.r * kWord)),
          static_cast<std::uint16_t>(std::lround(shown.g * kWord)),
          static_cast<std::uint16_t>(std::lround(shown.b * kWord)),
          static_cast<std::uint16_t>(std::lround(std::min(1.f, before.a / kWord + share) * kWord))};
      const auto expectPixel = [&](const BMM_Color_64& actual, const BMM_Color_64& wanted) {
        EXPECT_NEAR(actual.r, wanted.r, 2) << x << " " << y;
        EXPECT_NEAR(actual.g, wanted.g, 2) << x << " " << y;
        EXPECT_NEAR(actual.b, wanted.b, 2) << x << " " << y;
        EXPECT_NEAR(actual.a, wanted.a, 2) << x << " " << y;
      };
      expectPixel(PixelAt(captured, x, y), expected);
      // Its alpha is the atmospheric's, which sees the bar's fragment and the sky's apart.
      EXPECT_NEAR(PixelAt(captured, x, y).a, PixelAt(atmospheric, x, y).a, 2) << x << " " << y;
      // Without the captured depth, what lies behind is guessed from the neighbours: the sky, or
      // the bar itself, which leaves the pixel as it was.
      const bool sawSky = std::abs(PixelAt(guessed, x, y).a - expected.a) <= 2;
      composited += sawSky;
      expectPixel(PixelAt(guessed, x, y), sawSky ? expected : before);
    }
  }
  EXPECT_GT(edges, 8);
  EXPECT_GT(composited, 0);
}

TEST_F(ClusterFilterThreads, WriteAlphaAndDepthOnRequestAndTouchNothingElse) {
  for (const bool affect : {true, false}) {
    Bitmap picture = RenderBare(
        {.params = R"(, "Use Darken Opacity": true)",
         .switches = affect ? R"({"Affect to Z": true})" : R"({"Affect to Alpha": false})"});
    std::uint16_t level = 0;
    for (BMM_Color_64& pixel : picture.Pixels().first(64 * 14)) pixel = {level += 73, 1, 65534, 9};
    const Bitmap before = picture;
    Filter(picture);
    EXPECT_NEAR(PixelAt(picture, 32, 24).a, affect ? 32767 : 0, 1);
    EXPECT_FLOAT_EQ(picture.Channels().z[24 * 64 + 32], affect ? -180 : kEmptyDepth);
    EXPECT_TRUE(
        std::ranges::equal(picture.Pixels().first(64 * 14), before.Pixels().first(64 * 14)));
  }
}

TEST_F(ClusterFilterThreads, DrawHiddenHelpersOnlyOnRequest) {
  host.Describe(
      ClusterScene{.helper = R"(, "hidden": true)",
                   .switches = R"({"Render Objects": false, "Render hidden Objects": true})"}
          .ForFilter());
  host.Reload();
  EXPECT_GT(PixelAt(host.Render(), 32, 24).a, 0);
  host.NodeNamed("Cluster").hidden = false;
  EXPECT_EQ(PixelAt(host.Render(), 32, 24).a, 0);
}

TEST_F(ClusterFilterThreads, DrawEachFieldAtItsTimeAndNoneAfterAnAbort) {
  // In half a frame the ball moves from the left of the picture to the right.
  const Bitmap bare =
      RenderBare({.particles = R"({"position": [-40, 0, 0], "velocity": [1, 0, 0]})",
                  .settings = R"(, "fields": "odd")"});
  Bitmap picture = bare;
  Filter(picture);
  for (const int y : {23, 24}) {
    EXPECT_EQ(PixelAt(picture, 16, y).a > 0, y == 23);
    EXPECT_EQ(PixelAt(picture, 48, y).a > 0, y == 24);
  }

  struct : RendProgressCallback {
    void SetTitle(const std::string& title) override { EXPECT_EQ(title, "Rendering Emberveil"); }
    bool Progress(int row, int) override {
      EXPECT_EQ(row % 2, 1);
      return false;
    }
  } abort;
  picture = bare;
  EXPECT_EQ(Filter(picture, &abort), FilterResult::Done);
  EXPECT_EQ(PixelAt(picture, 48, 24).a, 0);
}

// Born half a frame in, the ball is in the second field alone. It was once left out with the
// first field, which has no particle.
TEST_F(ClusterFilterThreads, DrawTheSecondFieldWhenTheFirstHasNothing) {
  Bitmap picture = RenderBare(
      {.particles = R"({"position": [0, 0, 0], "age": -80})", .settings = R"(, "fields": "odd")"});
  Filter(picture);
  EXPECT_EQ(PixelAt(picture, 32, 23).a, 0);
  EXPECT_NEAR(PixelAt(picture, 32, 24).a, 32767, 1);
}

TEST_F(ClusterFilterThreads, FailWithoutARowOrAChannel) {
  struct Unwritable : Bitmap {
    explicit Unwritable(const Bitmap& picture) : Bitmap(picture) {}
    bool PutPixels(int x, int y, std::span<const BMM_Color_64> pixels) override {
      return y != 30 && Bitmap::PutPixels(x, y, pixels);
    }
  };
  Bitmap picture = RenderBare({});
  Unwritable unwritable(picture);
  EXPECT_EQ(Filter(unwritable), FilterResult::Failed);
  picture.Channels().coverage.clear();
  EXPECT_EQ(Filter(picture), FilterResult::Failed);
}

TEST_F(ClusterFilterThreads, SkipOnlyThePixelThatALightLiesOn) {
  // The second light lies on the wall at the middle pixel, within the ball's shadow from the first.
  host.Describe(ClusterScene{.particles = R"({"position": [0, -30, 40]})",
                             .params = R"(, "Cast Shadows": true)",
                             .nodes = R"(,
      {"name": "Wall", "class": "Plane", "size": [500, 400], "rotation": [90, 0, 0],
       "material": {"diffuse": [1, 1, 1]}},
      {"name": "Lamp", "class": "Omni", "position": [0, -300, 400], "shadows": true},
      {"name": "Flush", "class": "Omni", "multiplier": 0.01, "shadows": true})"}
                    .ForFilter());
  EXPECT_NEAR(PixelAt(host.Render(), 35, 24).r, 0.3 * 65535, 400);
}

}  // namespace
}  // namespace test
