/*
 * Collects the helpers that take part in a render, puts their particle systems into render mode
 * and makes a frame for each requested time. The constructor settles the sources and their seeds
 * once; MakeFrame then reads the parameters and particles anew. The destructor ends render mode
 * only for the systems that this scene began.
 */
#include "emberveil/shading/cluster_scene.h"

#include "emberveil/shading/particle_rules.h"
#include "norvik/base/random.h"

namespace emberveil {
namespace {

// The seeds follow from this and from the helpers' order alone, so every frame has the same ones.
constexpr float kFirstSeed = 0.46456465f;
constexpr float kNoiseOffsetRange = 100;

// Braces fix the order of the three draws from left to right; as arguments of a plain call they
// could be drawn in any order.
Point3 DrawNoiseOffset(norvik::CRandom& random) {
  return Point3{random.Rand(), random.Rand(), random.Rand()} * kNoiseOffsetRange;
}

}  // namespace

ClusterScene::ClusterScene(const RenderSwitches& switches, ClusterParam driverSwitch, TimeValue t,
                           unsigned renderFlags)
    : driverSwitch_(driverSwitch), time_(t) {
  norvik::CRandom seeds(kFirstSeed);
  for (const HelperNode& helper : FindClusterHelpers()) {
    if (!(helper.node->IsHidden() ? switches.hiddenObjects : switches.objects)) continue;
    INode* parent = helper.node->GetParentNode();
    // A helper serves the particle system of its parent node, and is passed over when there is no
    // parent or the parent is no particle system.
    SimpleParticle* system = parent ? GetParticleInterface(parent->GetObjectRef()) : nullptr;
    if (system && helper.helper->GetPBlock()) {
      sources_.push_back({helper, parent, system, seeds.Rand()});
    }
  }
  // Nothing may throw between a RenderBegin and the destructor that ends it.
  begun_.reserve(sources_.size());
  for (const Source& source : sources_) {
    // A system that is already rendering is left alone and not recorded, so that the destructor
    // does not end what someone else began.
    if (source.system->TestFlag(kFlagRendering)) continue;
    source.system->RenderBegin(t, renderFlags);
    begun_.push_back(source.system);
  }
}

ClusterScene::~ClusterScene() {
  for (const Weak<SimpleParticle>& system : begun_) {
    // The weak reference is empty if the system was deleted in the meantime. The time is that of
    // the last MakeFrame, or the constructor's if there was none.
    if (system) system->RenderEnd(time_);
  }
}

std::unique_ptr<ClusterFrame> ClusterScene::MakeFrame(TimeValue t, const Matrix3& worldToCam,
                                                      bool dropBehindCamera) {
  time_ = t;
  // A deque, because each particle points to its entry and adding further entries must not move
  // the earlier ones.
  std::deque<ClusterEntry> entries;
  std::vector<ClusterParticle> particles;
  for (const Source& source : sources_) {
    const ClusterReader read(*source.helper.helper->GetPBlock(), t);
    const float visibility = source.helper.node->GetVisibility(t);
    if (!read.Switch(driverSwitch_) || !read.Switch(ClusterParam::Use) || visibility <= 0) continue;
    entries.push_back(ClusterEntry::Read(read, *source.systemNode, visibility, worldToCam));
    MakeParticles(source, read, entries.back(), t, particles);
  }
  // This has to happen before the frame is made, since the frame keeps pointers to the particles
  // and erasing shifts them.
  std::erase_if(particles, [&](const ClusterParticle& particle) {
    if (!std::isfinite(LengthSquared(particle.position))) return true;
    // The camera looks down its -z. With radius 5, a centre at z = 3 is kept because 3 - 5 is
    // negative, and one at z = 6 is dropped.
    return dropBehindCamera && (particle.position * worldToCam).z - particle.radius > 0;
  });
  // Returning null here spares ClusterFrame an empty depth list.
  if (particles.empty()) return nullptr;
  return std::make_unique<ClusterFrame>(std::move(entries), std::move(particles), worldToCam);
}

void ClusterScene::MakeParticles(const Source& source, const ClusterReader& read,
                                 const ClusterEntry& entry, TimeValue t,
                                 std::vector<ClusterParticle>& particles) {
  SimpleParticle& system = *source.system;
  system.Update(t, *source.systemNode);
  const ParticleRules rules(read, source.systemNode->GetNodeTM(t));
  // Restarting from the source's seed each time gives the particle at index i the same noise
  // offset in every frame.
  norvik::CRandom random(source.seed);
  for (int i = 0; i < system.parts.Count(); ++i) {
    // The dead draw too, so that a particle keeps its pattern when others die.
    const Point3 noiseOffset = DrawNoiseOffset(random);
    if (!system.parts.Alive(i)) continue;
    ClusterParticle particle =
        rules.MakeParticle(system.ParticlePosition(t, i), system.ParticleVelocity(t, i),
                           system.ParticleAge(t, i), system.ParticleLife(t, i));
    particle.noiseOffset = noiseOffset;
    particle.entry = &entry;
    particles.push_back(particle);
  }
}

}  // namespace emberveil
