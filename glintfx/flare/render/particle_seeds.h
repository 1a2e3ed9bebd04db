// The sources that a flare puts on the particles of a system.
#pragma once

#include <vector>

#include "glintfx/base/block_reader.h"
#include "glintfx/flare/render/source_seed.h"
#include "host/sdk/particles.h"

namespace glintfx {

// One for each living particle before the camera, varied as the flare's globals say.
std::vector<SourceSeed> ParticleSeeds(SimpleParticle& system, INode& node,
                                      const BlockReader& globals, const FieldCamera& camera);

}  // namespace glintfx
