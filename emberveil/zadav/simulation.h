// The Z-Adav simulation, which steps from one frame boundary to the next.
//
// A frame does not depend on which frames were asked for before it, down to the slot that each
// particle lies in: clusters and flares vary their looks by slot, and motion blur pairs particles
// by it. Slots depend on every earlier birth, so a replay always starts from the same frame. That
// is cheap, since a particle that dies before the frame wanted only takes a slot and is never
// moved.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "emberveil/zadav/particle.h"
#include "emberveil/zadav/slots.h"
#include "host/sdk/node.h"
#include "host/sdk/particles.h"
#include "norvik/params/parameter_block.h"

namespace emberveil {

// Bounds that keep any settings to seconds of work. A replay moves each particle that is alive at
// the frame through its whole life, some 50 ns a particle and frame, so the particles alive at once
// times the frames of a life are held to about 3 seconds of that. With no more than
// kMaxBirthsPerFrame births a frame, no more than 1.1 million are ever alive (with lives of 1.8
// seconds), some 100 MB of slots.
inline constexpr TimeValue kMaxLife = 600 * kTicksPerSecond;
inline constexpr std::int64_t kMaxParticleSteps = 60'000'000;

// How many may be alive at once with this nominal life.
int MostAlive(TimeValue nominalLife);

// What moves the particles.
struct ZAdavWorld {
  norvik::ParameterBlock& params;
  INode& node;
  bool rendering;
  std::span<ForceField* const> fields;
  std::span<CollisionObject* const> collisionObjects;
};

struct ZAdavFrame {
  struct Slot {
    ZAdavParticle particle;
    TimeValue age = -1;
  };

  TimeValue time = 0;
  std::vector<Slot> slots;

  // Lets less than a frame pass: particles age, die and fly on, but none is born or turns.
  void Coast(const ZAdavWorld& world, TimeValue dt);
};

// The frame boundary at or before a time.
TimeValue FrameStart(TimeValue t);

class ZAdavSimulation {
 public:
  // Forgets everything, for a world that has changed.
  void Reset() { origin_.reset(); }

  // The particles at a frame boundary. The next frame costs one step and the last one nothing.
  const ZAdavFrame& At(const ZAdavWorld& world, TimeValue boundary);

 private:
  // What turns the particles of one step.
  struct Steering {
    Steering(const ZAdavWorld& world, TimeValue t, TimeValue nominalLife);

    TimeValue t;
    TurnSettings turn;
    float life;
  };

  void Step(const ZAdavWorld& world, TimeValue firstWanted);
  void GiveBirth(const ZAdavWorld& world, TimeValue firstWanted);
  // Steers and flies the live particle in a slot.
  void Move(const ZAdavWorld& world, const Steering& steering, int slot);

  std::optional<TimeValue> origin_;
  TimeValue nominalLife_ = 0;
  SlotAllocator allocator_;
  ZAdavFrame current_, previous_;
  std::vector<int> born_;  // The slots filled by the last step's births.
};

}  // namespace emberveil
