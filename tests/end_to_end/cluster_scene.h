// A 64x48 scene around one cluster, whose middle pixel can be worked out by hand: a ball of radius
// 20, evenly half opaque and of kBallColor, lies at the origin before a background of kSkyColor.
// The camera looks along +Y from 200 units away.
#pragma once

#include <string>

#include "host/sdk/color.h"

namespace test {

inline constexpr host::Color kBallColor{0.8f, 0.4f, 0.2f}, kSkyColor{0.1f, 0.2f, 0.6f};

// The texts are pieces of JSON; all but the first start with their comma.
struct ClusterScene {
  std::string particles = R"({"position": [0, 0, 0], "velocity": [0, 0, 0.01], "age": 2400})";
  std::string params;    // Set after those of the plain ball. A name there cannot come again here.
  std::string helper;    // Further keys of the helper's node, which is called "Cluster".
  std::string nodes;     // Further nodes.
  std::string settings;  // Further top-level keys.
  std::string switches = "{}";
  bool antialias = false;

  std::string ForFilter() const {
    return Describe(R"("55": true, "54": false)",
                    R"([{"class": "Emberveil", "params": )" + switches + "}]");
  }
  std::string ForAtmospheric() const { return Describe(R"("54": true)", "[]"); }

 private:
  std::string Describe(const std::string& driver, const std::string& filters) const {
    return R"({"size": [64, 48], "background": [0.1, 0.2, 0.6], "filters": )" + filters + settings +
           R"(, "antialias": )" + (antialias ? "true" : "false") + R"(, "nodes": [
      {"name": "Camera", "class": "Camera", "position": [0, -200, 0], "target": [0, 0, 0]},
      {"name": "Puffs", "class": "Points", "position": [30, 0, -40], "particles": [)" +
           particles + R"(]},
      {"name": "Cluster", "class": "Emberveil", "parent": "Puffs")" +
           helper + R"(, "params": {"3": 20, "6": false, "32": false,
       "5": {"color": [[0, [0.8, 0.4, 0.2]]], "alpha": [[0, 0.5]]}, )" +
           driver + params + "}}" + nodes + "]}";
  }
};

}  // namespace test
