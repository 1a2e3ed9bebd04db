// A 96x72 scene in which one light sample can be worked out by hand. The camera looks along +Y
// from 200 units away at a white wall 50 units behind the origin; between them a tiny plane, the
// "Lamp" of kLampColor, faces the wall from 70 units before it, with an object light attached. With
// "Light per Face" 2 only the first of its two faces carries a sample, which lights the wall at
// kAxisX, kAxisY, on its axis.
#pragma once

#include <string>

#include "host/sdk/color.h"

namespace test {

inline constexpr host::Color kLampColor{0.8f, 0.4f, 0.2f};
inline constexpr int kAxisX = 53, kAxisY = 36;

struct LightScene {
  std::string base = R"("Self Light ON": true, "Light per Face": 2)";
  std::string params;  // Of the light, after the base; each starts with its comma.
  std::string light;   // Further keys of the light's node.
  std::string lamp = R"("size": [0.01, 0.01], "position": [10, -20, 0])";
  std::string lampMaterial = R"("diffuse": [0.8, 0.4, 0.2])";
  std::string nodes;     // Further nodes.
  std::string settings;  // Further top-level keys.

  std::string Describe() const {
    return R"({"size": [96, 72], "antialias": false, "background": [0, 0, 0], "ambient": [0, 0, 0])" +
           settings + R"(, "filters": [], "nodes": [
      {"name": "Camera", "class": "Camera", "position": [0, -200, 0], "target": [0, 0, 0]},
      {"name": "Wall", "class": "Plane", "size": [400, 400], "rotation": [90, 0, 0],
       "position": [0, 50, 0], "material": {"diffuse": [1, 1, 1]}},
      {"name": "Lamp", "class": "Plane", "rotation": [-90, 0, 0], )" +
           lamp + R"(, "material": {)" + lampMaterial + R"(}},
      {"name": "Glow", "class": "ObjLight", "parent": "Lamp")" +
           light + R"(, "params": {)" + base + params + "}}" + nodes + "]}";
  }
};

}  // namespace test
