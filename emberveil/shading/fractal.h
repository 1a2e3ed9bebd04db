// The noise that breaks a particle's sphere up into gas, flames or lightning.
#pragma once

#include <span>

#include "emberveil/cluster/cluster_reader.h"

namespace emberveil {

enum class FractalKind { Gaseous = 0, Fire = 1, Electric = 2 };

struct Fractal {
  FractalKind kind = FractalKind::Gaseous;
  float noiseScale = 1;  // From scene units to the noise's.
  float peakBlend = 0;
  float detail = 1;
  float phase = 0;
  // The noise stands still in the world, and the particles move through it.
  bool staticPosition = false;

  float intensity = 1;
  float density = 1;
  float expBlend = 0;
  // The noise mixes in this gradient's colours, where otherwise it would thin the particle.
  bool colorOn = false;
  norvik::GradientRamp gradient;

  static Fractal Read(const ClusterReader& read);

  // The shape at each of the points, which are in the noise's units: about 0 where the particle is
  // thin and about 1 where it is dense. Always bounded; fire's can be negative.
  void Shape(std::span<const Point3> points, std::span<float> shapes) const;
};

}  // namespace emberveil
