// A 64x48 scene around one cluster, whose middle pixel can be worked out by hand: a ball of radius
// 20, evenly half opaque and of kBallColor, lies at the origin before a background of kSkyColor.
// The camera looks along +Y from 200 units away.
#pragma once

#include <string>

#include "emberveil/cluster/cluster_params.h"
#include "host/sdk/color.h"

namespace test {

// "Use Emitter-Distance Effects" names two switches of one group, so these two go by their ids.
inline const std::string kDistanceSwitch =
    '"' + std::to_string(static_cast<int>(emberveil::ClusterParam::UseDistanceEffects)) + '"';
inline const std::string kRadialSwitch =
    '"' + std::to_string(static_cast<int>(emberveil::ClusterParam::UseRadialEffects)) + '"';

inline constexpr host::Color kBallColor{0.8f, 0.4f, 0.2f}, kSkyColor{0.1f, 0.2f, 0.6f};

// The texts are pieces of JSON; all but the first start with their comma.
struct ClusterScene {
  std::string particles = R"({"position": [0, 0, 0], "velocity": [0, 0, 0.01], "age": 2400})";
  std::string params;    // Set after those of the plain ball, which name their groups.
  std::string helper;    // Further keys of the helper's node, which is called "Cluster".
  std::string nodes;     // Further nodes.
  std::string settings;  // Further top-level keys.
  std::string switches = "{}";
  bool antialias = false;

  std::string ForFilter() const {
    return Describe(R"("Use for VideoPost": true, "Use for Atmospheric": false)",
                    R"([{"class": "Emberveil", "params": )" + switches + "}]");
  }
  std::string ForAtmospheric() const { return Describe(R"("Use for Atmospheric": true)", "[]"); }

 private:
  std::string Describe(const std::string& driver, const std::string& filters) const {
    return R"({"size": [64, 48], "background": [0.1, 0.2, 0.6], "filters": )" + filters + settings +
           R"(, "antialias": )" + (antialias ? "true" : "false") + R"(, "nodes": [
      {"name": "Camera", "class": "Camera", "position": [0, -200, 0], "target": [0, 0, 0]},
      {"name": "Puffs", "class": "Points", "position": [30, 0, -40], "particles": [)" +
           particles + R"(]},
      {"name": "Cluster", "class": "Emberveil", "parent": "Puffs")" +
           helper + R"(, "params": {"Globals/Particle Radius": 20,
       "Globals/Use Age-Effects": false, "Fractal Tempest/Use FractalTempest": false,
       "Globals/Particle Gradient": {"color": [[0, [0.8, 0.4, 0.2]]], "alpha": [[0, 0.5]]}, )" +
           driver + params + "}}" + nodes + "]}";
  }
};

}  // namespace test
