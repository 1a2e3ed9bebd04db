// The renderer, and each effect on a 1920x1080 frame.
#include "bench/budget.h"
#include "bench/scenes.h"
#include "host/core/objects.h"

namespace bench {
namespace {

constexpr const char* kScene = "Scene";
constexpr Limit kMemoryLimit = AtMost(48, "MiB added");

Budget Stage(const char* scene, const char* step, double yardsticks) {
  return {scene, AtMost(yardsticks, "yardsticks"), [=] { return Yardsticks(StepOf(scene, step)); }};
}

// An effect that runs inside the renderer costs what it adds to the same scene without it.
Budget Shading(const char* scene, double yardsticks) {
  return {scene, AtMost(yardsticks, "yardsticks"), [=] {
            return YardsticksBeyond(StepOf(scene, kScene),
                                    StepOf(scene, kScene, &LoadedScene::RemoveEffects));
          }};
}

Budget Memory(const std::string& scene) {
  return {scene + "/memory", kMemoryLimit, [=] { return LoadedScene(scene).Render().addedMiB; }};
}

// The parameters are those that double the scene's radius.
Budget TwiceTheRadius(const std::string& scene, const char* step, const char* node,
                      const char* params) {
  return {scene + "/twice-the-radius", AtMost(2.5, "times"), [=] {
            const auto widen = [=](LoadedScene& loaded) { loaded.SetParams(node, params); };
            return Ratio(StepOf(scene, step, widen), StepOf(scene, step));
          }};
}

double RendererAlone() { return Yardsticks(StepOf("glow", kScene, &LoadedScene::RemoveEffects)); }

// How many times as fast as on one thread the cluster filter is on some.
std::function<double()> ClusterFilterSpeedUp(int threads) {
  const auto on = [](int threads) {
    return [=] { return LoadedScene("cluster-filter").Render(threads).Step("Emberveil"); };
  };
  return [=] { return Ratio(on(1), on(threads)); };
}

// A grid of particles across the view, each moving its own way by up to some 40 pixels a frame.
double MotionBlurOfAThousandParticles() {
  constexpr int kColumns = 40, kRows = 25;
  std::vector<host::PointsObject::Particle> particles;
  for (int i = 0; i < kColumns * kRows; ++i) {
    const float x = i % kColumns - kColumns / 2, z = i / kColumns - kRows / 2;
    const host::Point3 velocity = host::Point3{std::cos(1.f * i), 0, std::sin(1.f * i)} * 0.025f;
    particles.push_back({.position = {4 * x, 0, 3 * z}, .velocity = velocity});
  }
  LoadedScene scene("motion-particles");
  static_cast<host::PointsObject&>(scene.ObjectOf("Sparks")).SetParticles(std::move(particles));
  return scene.Render().addedMiB;
}

const Budgets kRows = {
    {"renderer", AtMost(80, "yardsticks"), RendererAlone},
    Stage("flare-default", "Lens Flare", 3),
    Stage("flare-particles", "Lens Flare", 4.5),
    Stage("blur", "Distance Blur", 5.4),
    Stage("glow", "Glow", 2.7),
    Stage("edges", "Glow Edges", 1.7),
    Stage("motion", "Motion Blur", 0.75),
    Stage("cluster-filter", "Emberveil", 20),
    Shading("cluster-atmos", 40),
    Shading("cluster-sparks", 20),
    Shading("light-object", 150),
    Shading("light-particles", 125),

    TwiceTheRadius("blur", "Distance Blur", "Lens", R"({"Blur": 2})"),
    TwiceTheRadius("glow", "Glow", "Halo", R"({"Max Size": 0.1})"),
    {"cluster-filter/four-threads", AtLeast(3.6, "times"), ClusterFilterSpeedUp(4)},
    {"cluster-filter/eight-threads", AtLeast(6.5, "times"), ClusterFilterSpeedUp(8)},

    Memory("flare-default"),
    Memory("flare-particles"),
    Memory("blur"),
    Memory("glow"),
    Memory("edges"),
    Memory("motion"),
    {"motion-particles/memory", kMemoryLimit, MotionBlurOfAThousandParticles},
    Memory("cluster-filter"),
    Memory("cluster-atmos"),
    Memory("cluster-sparks"),
    Memory("light-object"),
    Memory("light-particles"),
};

}  // namespace
}  // namespace bench
