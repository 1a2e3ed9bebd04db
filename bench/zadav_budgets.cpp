// How the Z-Adav simulation's cost grows.
#include <string>

#include "bench/budget.h"
#include "bench/scenes.h"
#include "host/sdk/particles.h"

namespace bench {
namespace {

constexpr int kFrame = 300;  // A whole life into the burst.

// Working out kFrame with so many particles alive, from nothing or from the frame before.
Trial Simulation(int count, bool inSequence) {
  return [=] {
    LoadedScene scene("zadav");
    scene.SetParams("Blast", R"({"Render Count": )" + std::to_string(count) + "}");
    host::INode& node = *scene.core.GetINodeByName("Blast");
    host::SimpleParticle& system = *host::GetParticleInterface(node.GetObjectRef());
    const auto update = [&](int frame) { system.Update(frame * host::GetTicksPerFrame(), node); };
    system.RenderBegin(0);
    if (inSequence) update(kFrame - 1);
    return Milliseconds([&] { update(kFrame); });
  };
}

const Budgets kRows = {
    {"zadav/ten-times-the-particles", AtMost(12, "times"),
     [] { return Ratio(Simulation(20000, false), Simulation(2000, false)); }},
    // A particle lives 300 frames, so a replay moves those alive for 150 on average.
    {"zadav/next-frame", AtMost(3, "% of a replay"),
     [] { return 100 * Ratio(Simulation(20000, true), Simulation(20000, false)); }},
};

}  // namespace
}  // namespace bench
