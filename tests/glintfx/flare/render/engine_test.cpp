#include "glintfx/flare/render/engine.h"

#include "host/core/objects.h"
#include "host/render/atmospherics.h"
#include "host/render/default_renderer.h"
#include "host/render/lights.h"
#include "tests/glintfx/flare/render/flare_bench.h"

namespace glintfx {
namespace {

// The camera stands at the origin, and at a depth of 160 a unit is a pixel. The flare is a glow
// that is one half at its source.
class FlareEngine : public FlareBench {
 protected:
  static constexpr int kHalf = 32767;

  FlareEngine() { UseGlow(new Lensflare); }

  void UseGlow(LensFlareObject* object) {
    Use(object);
    Set(Globals::Glow, 1);
    Set(GlowParam::Intensity, 0.5f);
  }

  static Point3 At(float x, float y) { return {x - 80, 60 - y, -160}; }

  Node* Add(Object* object, Point3 position, Node* parent = nullptr) {
    Node* node = core.AddNode(object, "Node");
    if (parent) node->SetParent(parent);
    node->SetNodeTM(0, TransMatrix(position));
    return node;
  }
  Node* AddLight(Point3 position, Color color) {
    auto* light = new OmniLight;
    light->Params().SetValue(OmniLight::kColor, 0, color);
    return Add(light, position);
  }
  void AddSparks(std::vector<PointsObject::Particle> particles) {
    auto* points = new PointsObject;
    points->SetParticles(std::move(particles));
    Add(&*flare, At(80, 60), Add(points, {}));
  }

  Bitmap Blank() const {
    Bitmap blank(kWidth, kHeight);
    blank.CreateChannels(kChannelZ | kChannelRealPixel | kChannelNodeID | kChannelMtlID);
    blank.SetRenderInfo(info);
    return blank;
  }
  StageResult Run(const Bitmap* mask = nullptr) {
    return FlareRenderEngine(core, image, mask, config).Run({});
  }
  void Render() {
    image = Blank();
    ASSERT_EQ(Run(), StageResult::Done);
  }
  BMM_Color_64& Pixel(int x, int y) { return image.Pixels()[y * kWidth + x]; }
  // How many pixels the flare at this place reaches to its right.
  int Reach(int x, int y) {
    int reach = 0;
    while (x + reach < kWidth && Pixel(x + reach, y).a > 0) ++reach;
    return reach;
  }

  RenderInfo info{.kx = kWidth, .ky = kWidth, .xc = 80, .yc = 60};
  FilterConfig config;
  Bitmap image = Blank();
};

TEST_F(FlareEngine, FailsWithoutItsChannelsButNotWithoutACamera) {
  Add(&*flare, At(80, 60));
  image = Bitmap(kWidth, kHeight);
  EXPECT_EQ(Run(), StageResult::Done);
  image.SetRenderInfo(info);
  image.CreateChannels(kChannelZ);
  EXPECT_EQ(Run(), StageResult::Failed);
  EXPECT_EQ(Pixel(80, 60).a, 0);
  config.highlightScope = 0;
  EXPECT_EQ(Run(), StageResult::Done);
  EXPECT_EQ(Pixel(80, 60).a, kHalf);
}

TEST_F(FlareEngine, DimsThePictureAndEarlierFlaresByLuminous) {
  Add(&*flare, At(80, 60));
  Pixel(80, 60) = {30000, 0, 0, 3000};
  Run();
  EXPECT_EQ(Pixel(80, 60), (BMM_Color_64{20000 + kHalf, kHalf, kHalf, 2000 + kHalf}));

  Add(&*flare, At(80, 60));
  Render();
  EXPECT_NEAR(Pixel(80, 60).g, 65535 * (0.5 + 0.5 / 1.5), 1);
  config.luminous = 0;
  Run();
  EXPECT_EQ(Pixel(80, 60).g, 65535);
}

TEST_F(FlareEngine, TheMaskScalesTheFlaresAndMustCoverThePicture) {
  Add(&*flare, At(80, 60));
  Bitmap mask(kWidth, kHeight);
  mask.Pixels()[60 * kWidth + 80] = {13107, 13107, 13107};
  Run(&mask);
  EXPECT_EQ(Pixel(80, 60).r, 6553);
  EXPECT_EQ(Pixel(81, 60), BMM_Color_64{});
  const Bitmap small(8, 8);
  EXPECT_EQ(Run(&small), StageResult::Failed);
}

TEST_F(FlareEngine, TheAlphaMaskPutsTheFlareBehindTheObjects) {
  Add(&*flare, At(80, 60));
  config.flareAlphaMask = 1;
  // A fifth of the source's pixel shows the red object to its right, and the rest a blue sky.
  Pixel(80, 60) = {10000, 0, 14000, 13107};
  Pixel(81, 60) = {50000, 0, 0, 65535};
  Run();
  EXPECT_EQ(Pixel(81, 60), (BMM_Color_64{50000, 0, 0, 65535}));
  EXPECT_NEAR(Pixel(80, 60).r, 10000 + 0.8 * kHalf, 1);
  EXPECT_NEAR(Pixel(80, 60).b, 14000 / 1.4 + 0.8 * kHalf, 1);
}

// A spark born between the fields shows in the second only.
TEST_F(FlareEngine, EachFieldHasItsOwnTimeAndAnEmptyFirstOneLeavesTheSecondToDraw) {
  info.fieldRender = info.fieldOdd = true;
  info.renderTime[1] = 80;
  const PointsObject::Particle spark{.position = At(20, 60), .velocity = {1, 0, 0}};
  AddSparks({{.position = spark.position, .age = -1}});
  Render();
  EXPECT_EQ(Pixel(20, 61).a, 0);
  EXPECT_EQ(Pixel(20, 60).a, kHalf);

  core.ResetScene();
  AddSparks({spark});
  Render();
  EXPECT_GT(Pixel(20, 61).a, 0);
  EXPECT_EQ(Pixel(20, 60).a, 0);
  EXPECT_EQ(Pixel(100, 60).a, kHalf);
}

TEST_F(FlareEngine, LightsGiveTheirColourAndStrengthToOneFlareEach) {
  Set(Globals::ColorOn, 1);
  Set(Globals::Color, Color{0, 0, 1});
  Add(&*flare, At(20, 60), AddLight(At(20, 60), kWhite));
  UseGlow(new AutoFlare);
  Add(&*flare, {});
  AddLight(At(120, 60), {0.5f, 0, 0});
  // One behind the camera does not shine into the lens.
  AddLight({0, 50, 160}, kWhite);
  config.autoFlareScope = kRenderObjects;
  Render();
  EXPECT_EQ(Pixel(20, 60), (BMM_Color_64{0, 0, kHalf, kHalf}));
  EXPECT_EQ(Pixel(120, 60), (BMM_Color_64{kHalf, 0, 0, kHalf}));
  EXPECT_EQ(Reach(120, 60), 20);
  EXPECT_EQ(Pixel(80, 110).a, 0);

  config.lensflareScope = 0;
  config.autoFlareLightIntensity = 0.3f;
  Render();
  EXPECT_EQ(Pixel(20, 60), (BMM_Color_64{kHalf, kHalf, kHalf, kHalf}));
  EXPECT_EQ(Pixel(120, 60).a, 0);
}

TEST_F(FlareEngine, DistanceAndCoverShrinkAFlareDownToItsMinimum) {
  Add(&*flare, At(80, 60));
  Set(Globals::AttenuationOn, 1);
  Set(Globals::AttenuationEnd, 240.f);
  Render();
  EXPECT_EQ(Reach(80, 60), 20);

  Set(Globals::RadiusOn, 1);
  image = Blank();
  std::fill_n(image.Channels().z.begin(), kWidth * 60, -50.f);
  Run();
  EXPECT_NEAR(Reach(80, 60), 10, 1);

  Set(Globals::MinIntensity, 0.375f);
  Render();
  EXPECT_EQ(Reach(80, 60), 30);
}

TEST_F(FlareEngine, AParallelViewScalesFlaresByItsWidth) {
  info.projType = kParallel;
  info.kx = info.ky = 0.8f;
  Add(&*flare, {0, 0, 10});
  Render();
  EXPECT_EQ(Reach(80, 60), 20);
}

// It takes half of the light that passes, and notes the calls that it gets.
class Haze : public Atmospheric {
 public:
  Class_ID ClassID() const override { return kFogClassID; }
  std::string GetClassName() const override { return "Haze"; }
  int RenderBegin(TimeValue, unsigned) override { return calls += 'B', 0; }
  void Update(TimeValue, Interval&) override { calls += 'U'; }
  void Shade(ShadeContext&, Point3, Point3 to, Color& color, Color& trans, bool) override {
    calls += 'S';
    end = to;
    color.r = 0;
    trans *= 0.5f;
  }
  int RenderEnd(TimeValue) override { return calls += 'E', 0; }

  std::string calls;
  Point3 end;
};

TEST_F(FlareEngine, HighlightsSitOnTheirSpotsAndFadeThroughTheAtmosphere) {
  core.AssignCurRenderer(new DefaultRenderer);
  auto* haze = new Haze;
  core.AddAtmosphere(haze);
  UseGlow(new AutoHighLight);
  Add(&*flare, {});
  config.autoHighlightScope = kRenderObjects;
  config.autoHighlightMaxIntensity = 0.25f;
  const auto render = [&] {
    image = Blank();
    image.Channels().realPixel[30 * kWidth + 40] = kWhite * 1e4f;
    image.Channels().z[30 * kWidth + 40] = -160;
    // Too weak for a highlight.
    image.Channels().realPixel[90 * kWidth + 120] = kWhite * 2;
    Run();
  };
  Set(Globals::FadeInAtmosOn, 1);
  render();
  EXPECT_EQ(Reach(40, 30), 20);
  EXPECT_EQ(Pixel(120, 90).a, 0);
  EXPECT_EQ(haze->calls, "");

  Set(Globals::FadeInFogOn, 1);
  Set(Globals::FogColorFactor, 0.5f);
  Set(Globals::FogTransFactor, 0.5f);
  render();
  EXPECT_NEAR(Pixel(40, 30).r, kHalf * 0.5 * 0.75, 1);
  EXPECT_NEAR(Pixel(40, 30).g, kHalf * 0.75, 1);
  EXPECT_EQ(haze->calls, "BUSE");
  EXPECT_LT(Length(haze->end - At(40, 30)), 1e-3f);

  // During a render it must stay open for the filters that follow.
  haze->SetFlag(kFlagRendering);
  haze->calls.clear();
  render();
  EXPECT_EQ(haze->calls, "US");
}

TEST_F(FlareEngine, ParticlesVaryAlikeWithAndWithoutRandomStreaks) {
  Set(Globals::MasterIntensity, 0.25f);
  Set(Globals::Color, Color{1, 0.5f, 0});
  Set(Globals::ParticleColorRandomOn, 1);
  Set(RandomStreaksParam::Intensity, 0.f);
  AddSparks({{At(30, 60)}, {At(60, 60)}, {At(90, 60)}});
  Render();
  const Bitmap without = image;
  EXPECT_NE(Pixel(60, 60), Pixel(90, 60));
  Set(Globals::RandomStreaks, 1);
  Render();
  EXPECT_TRUE(std::ranges::equal(image.Pixels(), without.Pixels()));
}

// A particle that is not shown, unborn or behind the camera, still casts its dice.
TEST_F(FlareEngine, AParticleKeepsItsLooksWhenAnEarlierOneIsNotShown) {
  Set(Globals::MasterIntensity, 0.25f);
  Set(Globals::Color, Color{1, 0.5f, 0});
  Set(Globals::ParticleColorRandomOn, 1);
  Set(Globals::ParticleIntensityRandomOn, 1);
  Set(Globals::ParticleIntensityVariation, 0.2f);
  AddSparks({{At(20, 60)}, {At(140, 60)}});
  Render();
  const BMM_Color_64 shown = Pixel(140, 60);
  for (const PointsObject::Particle& hidden :
       {PointsObject::Particle{.position = At(20, 60), .age = -1},
        PointsObject::Particle{.position = {0, 0, 50}}}) {
    core.ResetScene();
    AddSparks({hidden, {At(140, 60)}});
    Render();
    EXPECT_EQ(Pixel(20, 60), BMM_Color_64{});
    EXPECT_EQ(Pixel(140, 60), shown);
  }
}

TEST_F(FlareEngine, ParticlesFadeWithAgeAndBlurOnlyOffTheAxes) {
  Set(Globals::MasterIntensity, 0.5f);
  Set(Globals::MotionBlur, 1);
  AddSparks({{.position = At(30, 20), .age = 4200},
             {.position = At(30, 80), .velocity = {1, 0, 0}, .age = 200},
             {.position = At(80, 60), .velocity = {1, 1, 0}, .age = 200},
             {.position = At(130, 90), .velocity = {1, 1, 0}, .age = 0}});
  Render();
  EXPECT_EQ(Reach(30, 20), 10);
  EXPECT_EQ(Pixel(30, 80).a, kHalf);
  EXPECT_NE(Pixel(80, 60).a, kHalf);
  EXPECT_GT(Pixel(88, 52).a, Pixel(88, 68).a);
  EXPECT_EQ(Pixel(130, 90).a, kHalf) << "it was not born a frame ago";
}

}  // namespace
}  // namespace glintfx
