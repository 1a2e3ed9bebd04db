/*
 * Renders one row of a small picture with a RowShader and compares the pixels with values worked
 * out by hand. The fixture builds the picture, its channels and a frame with a single particle. A
 * test may change the scene's depths, then calls RenderMiddleRow and reads the colours and the Z
 * channel back from the same picture.
 */
#include "emberveil/filter/row_shader.h"

#include <gtest/gtest.h>

#include "host/core/core.h"
#include "host/core/objects.h"

namespace emberveil {
namespace {

constexpr int kSize = 32, kMiddle = kSize / 2;
// The channels differ, so a mix-up would show, and the alpha of about 0.46 leaves room to add the
// ball's 0.5 without passing 1.
constexpr BMM_Color_64 kSky{6553, 13107, 39321, 30000};

// A red ball of radius 10, half opaque all through, 100 before a camera that sees 100 pixels to a
// unit at that distance: the middle pixel's ray enters it at depth -90 and runs 20 through it.
class RowShaderTest : public testing::Test {
 protected:
  RowShaderTest() : picture(kSize, kSize) {
    picture.CreateChannels(kChannelZ | kChannelCoverage | kChannelBackground);
    std::ranges::fill(picture.Pixels(), kSky);
    info.kx = info.ky = 100;
    info.xc = info.yc = kMiddle;
    picture.SetRenderInfo(info);

    norvik::GradientList<Color> colors;
    // With a single key, colour and opacity are the same from the centre to the rim.
    colors.keys = {{{.position = 0, .id = 1}, Color{1, 0, 0}}};
    norvik::GradientList<float> alphas;
    alphas.keys = {{{.position = 0, .id = 1}, 0.5f}};
    std::deque<ClusterEntry> entries;
    entries.push_back({.systemNode = system,
                       .lights = ShadeLightList(Matrix3(), *system),
                       .visibility = 1,
                       .colors = {colors, {}},
                       .alphas = {alphas, {}},
                       .testIntersection = false,
                       .castShadows = false,
                       .selfShadows = false,
                       .shadowColorFilter = false,
                       .shadowTransmit = 1});
    std::vector<ClusterParticle> particles{
        {.position = {0, 0, -100}, .radius = 10, .entry = &entries.front()}};
    // The particle points into entries. Moving a deque leaves its elements where they are, so the
    // pointer stays good; a container that moves its elements would break it.
    frame.emplace(std::move(entries), std::move(particles), Matrix3());
  }

  // Renders the middle row.
  void RenderMiddleRow(bool affectZ) {
    const GBuffer& channels = picture.Channels();
    const FieldJob job{.bitmap = picture,
                       .info = info,
                       .field = 0,
                       .affectAlpha = true,
                       .affectZ = affectZ,
                       .frame = *frame,
                       .squares = {frame->DepthList(), picture, info, 0},
                       .scene = {kSize, kSize, sceneDepth, channels.coverage},
                       .context = nullptr};
    RowShader shader(job);
    ASSERT_TRUE(shader.RenderRow(kMiddle));
  }

  BMM_Color_64 PixelAt(int x, int y) const { return picture.Pixels()[y * kSize + x]; }

  Core core;
  const Node* system = core.AddNode(new PointsObject, "Puffs");
  Bitmap picture;
  RenderInfo info;
  std::optional<ClusterFrame> frame;
  // Empty depth everywhere, so nothing hides the ball until a test puts a surface in front.
  std::vector<float> sceneDepth = std::vector<float>(kSize * kSize, kEmptyDepth);
};

// Cuts off the fraction, hence the tolerance of 1 in the comparisons.
std::uint16_t Word(float value) { return static_cast<std::uint16_t>(value * 65535); }

// Only the part of the chord before the scene's surface counts.
TEST_F(RowShaderTest, ShowsThePartOfAParticleBeforeTheScene) {
  // The chord runs from -90 to -110. A surface at -95 leaves 5 of its 20 units in front, a
  // quarter; one at -80 lies before the whole ball.
  const struct {
    float surface;
    float inFront;
  } kCases[] = {{kEmptyDepth, 1}, {-100, 0.5f}, {-95, 0.25f}, {-80, 0}};
  for (const auto& [surface, inFront] : kCases) {
    SCOPED_TRACE(surface);
    // Rendering blends over what the picture holds, so the sky must be restored before each case.
    std::ranges::fill(picture.Pixels(), kSky);
    sceneDepth[kMiddle * kSize + kMiddle] = surface;
    RenderMiddleRow(/*affectZ=*/false);

    const BMM_Color_64 middle = PixelAt(kMiddle, kMiddle);
    const float seen = 0.5f * inFront;
    const auto channel = [&](std::uint16_t sky, float own) {
      return Word(own * seen + sky / 65535.f * (1 - seen));
    };
    EXPECT_NEAR(middle.r, channel(kSky.r, 1), 1);
    EXPECT_NEAR(middle.g, channel(kSky.g, 0), 1);
    EXPECT_NEAR(middle.b, channel(kSky.b, 0), 1);
    // Alpha is added, where colour is blended: at -95 it is 0.458 + 0.125, while red is 0.125 +
    // 0.1 * 0.875.
    EXPECT_NEAR(middle.a, Word(kSky.a / 65535.f + seen), 1);
    if (inFront == 0) {
      // An unseen particle must leave the pixel exactly as it was, not merely within the
      // tolerance.
      EXPECT_EQ(middle, kSky);
    }
  }
}

TEST_F(RowShaderTest, LeavesEveryPixelBeyondTheParticleAsItWas) {
  RenderMiddleRow(/*affectZ=*/true);
  // The ray of a pixel p from the middle passes the centre at p / sqrt(1 + (p / 100)^2).
  for (int x = 0; x < kSize; ++x) {
    SCOPED_TRACE(x);
    // Pixel 10 passes the centre at 9.95, inside the radius of 10; pixel 11 passes at 10.93 and
    // misses.
    const bool beyond = std::abs(x - kMiddle) > 10;
    EXPECT_EQ(PixelAt(x, kMiddle) == kSky, beyond);
    EXPECT_EQ(picture.Channels().z[kMiddle * kSize + x] == kEmptyDepth, beyond);
  }
  // Z takes the depth at which the ray enters the ball, not that of its centre.
  EXPECT_FLOAT_EQ(picture.Channels().z[kMiddle * kSize + kMiddle], -90);
  for (int y = 0; y < kSize; ++y) {
    if (y != kMiddle) {
      EXPECT_EQ(PixelAt(kMiddle, y), kSky) << y;
    }
  }
}

}  // namespace
}  // namespace emberveil
