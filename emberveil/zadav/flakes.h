// Draws each particle as a flake: a little star of seven lines.
#pragma once

#include "emberveil/namespace.h"
#include "host/sdk/particles.h"

namespace emberveil {

// An orientation that depends on the slot alone, so a particle keeps it all its life.
Matrix3 ParticleTumble(int slot);

class ZAdavDisplay : public CustomParticleDisplay {
 public:
  explicit ZAdavDisplay(const SimpleParticle& owner) : owner_(owner) {}

  // Holding Esc cuts a long drawing short.
  bool DrawParticle(GraphicsWindow& gw, const ParticleSys& parts, int i) override;

 private:
  const SimpleParticle& owner_;
};

}  // namespace emberveil
