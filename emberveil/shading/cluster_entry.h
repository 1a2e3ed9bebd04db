// One helper's part in a frame: how its particles look, and the lights that reach them.
#pragma once

#include <optional>

#include "emberveil/shading/fractal.h"
#include "emberveil/shading/ramp_table.h"
#include "emberveil/shading/shade_light_list.h"

namespace emberveil {

// Dims whatever is seen through the clusters, and the clusters too, by the optical path.
struct Darkening {
  float factor;
  float brightness;  // What is left behind an endless path.

  float At(float path) const;
};

struct Lighting {
  bool receiveShadows;  // Of the scene's objects.
  float selfIllumination;
  float transparency;  // How far the opacity follows the light.
};

struct ClusterEntry {
  const INode* systemNode;
  ShadeLightList lights;
  float visibility;

  // From a particle's centre to its rim.
  RampTable<Color> colors;
  RampTable<float> alphas;
  std::optional<Fractal> fractal;
  std::optional<RampTable<Color>> fractalColors;  // When the fractal mixes in colours of its own.
  std::optional<Lighting> lighting;
  std::optional<Darkening> darkening;
  // Hides a particle whose centre lies behind a surface from where a ray enters it.
  bool testIntersection;

  // Shadows the scene's surfaces; shadows particles and, when lit, is shadowed by them.
  bool castShadows, selfShadows;
  bool shadowColorFilter;
  float shadowTransmit;  // The share of its opacity that stops light.

  static ClusterEntry Read(const ClusterReader& read, const INode& systemNode, float visibility,
                           const Matrix3& worldToCam);
};

}  // namespace emberveil
