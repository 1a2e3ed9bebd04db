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

double ClusterFilterSpeedUp() {
  const auto on = [](int threads) {
    return [=] { return LoadedScene("cluster-filter").Render(threads).Step("Emberveil"); };
  };
  return Ratio(on(1), on(4));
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
    Stage("flare-default", "Lens Flare", 6),
    Stage("flare-particles", "Lens Flare", 12),
    Stage("blur", "Distance Blur", 10),
    Stage("glow", "Glow", 5),
    Stage("edges", "Glow Edges", 4),
    Stage("motion", "Motion Blur", 3),
    Stage("cluster-filter", "Emberveil", 40),
    Shading("cluster-atmos", 70),
    Shading("cluster-sparks", 35),
    Shading("light-object", 190),
    Shading("light-particles", 160),

    TwiceTheRadius("blur", "Distance Blur", "Lens", R"({"Blur": 2})"),
    TwiceTheRadius("glow", "Glow", "Halo", R"({"Max Size": 0.1})"),
    {"cluster-filter/four-threads", AtLeast(3.2, "times"), ClusterFilterSpeedUp},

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
