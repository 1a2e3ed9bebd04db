#include "emberveil/zadav/simulation.h"

#include <algorithm>

#include "emberveil/zadav/birth_rate.h"
#include "emberveil/zadav/zadav_params.h"
#include "host/sdk/noise.h"

namespace emberveil {
namespace {

using enum ZAdavParam;
using norvik::ParameterBlock;

constexpr TimeValue kFrame = GetTicksPerFrame();

// Replays start one life before the beginning of an era, so that none grows without end. The first
// era begins a little before frame 0, which motion blur looks back from.
constexpr TimeValue kEraLength = 9000 * kFrame;
constexpr TimeValue kFirstEra = -100 * kFrame;
// Times are held to this, so that no sum of them overflows.
constexpr TimeValue kTimeLimit = 2'000'000'000;

TimeValue FloorTo(TimeValue t, TimeValue unit) { return t - ((t % unit) + unit) % unit; }

// The frame at whose start a particle that dies at this time is gone.
std::int64_t FrameOfDeath(std::int64_t death) {
  const std::int64_t frames = death / kFrame;
  return death % kFrame > 0 ? frames + 1 : frames;
}

double Ticks(ParameterBlock& params, ZAdavParam seconds, TimeValue t) {
  return std::trunc(params.Read<float>(seconds, t) * static_cast<float>(kTicksPerSecond));
}

int BirthsAt(const ZAdavWorld& world, TimeValue t, TimeValue nominalLife) {
  ParameterBlock& params = world.params;
  Burst burst{kForever};
  float fire = 0;
  params.GetValue(norvik::Pid(Fire), t, fire, burst.span);
  if (!(fire > 0)) return 0;
  burst.attack = Ticks(params, AttackTime, t);
  burst.sustain = Ticks(params, SustainTime, t);

  // A particle lasts at least until the next step, so a life shorter than a frame counts as one:
  // no more than the count are ever alive. A rate that would keep more alive than the bound is
  // lowered to one that keeps the bound alive, so that a burst thins out rather than stopping.
  const double life = std::max(nominalLife, kFrame);
  const double most = MostAlive(nominalLife);
  if (params.Read<int>(ConstantRate, t)) {
    const double count = params.Read<int>(world.rendering ? RenderCount : ViewportCount, t);
    return burst.Births(t, std::min(count, most) / life);
  }
  const double rate = params.Read<float>(world.rendering ? RenderRate : ViewportRate, t);
  return burst.Births(t, std::min(rate / kTicksPerSecond, most / life));
}

BirthSettings ReadBirthSettings(ParameterBlock& params, TimeValue t, TimeValue nominalLife) {
  const auto value = [&](ZAdavParam id) { return params.Read<float>(id, t); };
  const auto share = [&](ZAdavParam percent) { return value(percent) * 0.01f; };
  return {
      .width = value(EmitterWidth),
      .height = value(EmitterHeight),
      .radial = params.Read<int>(Radial, t) != 0,
      .centreDrift = {value(CenterDrift), share(CenterDriftVar)},
      .dirDrift = {value(DirDrift), share(DirDriftVar)},
      .speed = {value(Speed), share(SpeedVar)},
      .rotSpeed = {value(RotationSpeed), share(RotationSpeedVar)},
      .startBalance = {value(StartBalance), share(StartBalanceVar)},
      .emitAngle = DegToRad(value(EmitAngle)),
      .emitAngleVariation = share(EmitAngleVar),
      .nominalLife = nominalLife,
      .lifeVariation = share(LifeVar),
  };
}

// A frame's births look the same whenever that frame is worked out.
void SeedBirths(TimeValue t) {
  const std::uint32_t low = Perm(t >> 8), high = Perm(t >> 16);
  host::srand((low << 24) + (low << 16) + (high << 8) + high - 1922406980u);
}

// False for a particle that is dead, or dies now.
bool Age(ZAdavFrame::Slot& slot, TimeValue dt) {
  if (slot.age >= 0) slot.age = slot.age < slot.particle.life - dt ? slot.age + dt : -1;
  return slot.age >= 0;
}

// Moves one live particle on by dt ticks, unless something that it hits moves it instead.
void Fly(ZAdavFrame::Slot& slot, int index, const ZAdavWorld& world, TimeValue now, float dt) {
  ZAdavParticle& p = slot.particle;
  const bool collided = std::ranges::any_of(world.collisionObjects, [&](CollisionObject* object) {
    return object->CheckCollision(now, p.position, p.velocity, dt, index);
  });
  if (!collided) p.position += p.velocity * dt;
  if (!IsFinite(p.position)) slot.age = -1;
}

}  // namespace

int MostAlive(TimeValue nominalLife) {
  return static_cast<int>(kMaxParticleSteps / (std::max(nominalLife, 0) / kFrame + 1));
}

TimeValue FrameStart(TimeValue t) {
  return FloorTo(std::clamp(t, -kTimeLimit, kTimeLimit), kFrame);
}

void ZAdavFrame::Coast(const ZAdavWorld& world, TimeValue dt) {
  time += dt;
  for (int i = 0; i < std::ssize(slots); ++i) {
    if (Age(slots[i], dt)) Fly(slots[i], i, world, time, static_cast<float>(dt));
  }
}

const ZAdavFrame& ZAdavSimulation::At(const ZAdavWorld& world, TimeValue boundary) {
  nominalLife_ = std::clamp(TruncToInt(Ticks(world.params, LifeTime, 0)), 0, kMaxLife);
  const TimeValue era = FloorTo(boundary - kFirstEra, kEraLength) + kFirstEra;
  const TimeValue origin = FloorTo(era - nominalLife_, kFrame) - kFrame;

  if (origin != origin_ || boundary < previous_.time) {
    allocator_ = {};
    current_ = {origin};
  }
  // Should memory run out on the way, the next call starts afresh.
  origin_.reset();
  while (current_.time < boundary) {
    if (current_.time + kFrame == boundary) previous_ = current_;
    Step(world, boundary - kFrame);
  }
  origin_ = origin;
  return boundary == current_.time ? current_ : previous_;
}

// A frame's particles may fill more than a processor's cache, so each is aged, steered and flown in
// one pass, and those born in the frame after it. Fields and collision objects answer a particle by
// its index alone, which makes that the same as doing each for all in turn.
void ZAdavSimulation::Step(const ZAdavWorld& world, TimeValue firstWanted) {
  current_.time += kFrame;
  const Steering steering(world, current_.time, nominalLife_);
  for (int i = 0; i < std::ssize(current_.slots); ++i) {
    if (Age(current_.slots[i], kFrame)) Move(world, steering, i);
  }
  // Every slot that the allocator frees holds a particle that has just died.
  allocator_.ReleaseUpTo(current_.time / kFrame);
  if (allocator_.Taken() == 0) current_.slots.clear();
  GiveBirth(world, firstWanted);
  for (const int slot : born_) Move(world, steering, slot);
}

void ZAdavSimulation::GiveBirth(const ZAdavWorld& world, TimeValue firstWanted) {
  const TimeValue t = current_.time;
  const int births =
      std::min(BirthsAt(world, t, nominalLife_), MostAlive(nominalLife_) - allocator_.Taken());
  born_.clear();
  if (births <= 0) return;

  const BirthSettings settings = ReadBirthSettings(world.params, t, nominalLife_);
  SeedBirths(t);
  for (int i = 0; i < births; ++i) {
    const BirthDraws draws = BirthDraws::Next();
    // Even a life of 0 lasts until the next step.
    const std::int64_t death = std::int64_t{t} + std::max(settings.Life(draws), 1);
    const int slot = allocator_.Take(FrameOfDeath(death));
    if (death <= firstWanted) continue;

    // A moving emitter leaves its births along the way that it came in this frame.
    const TimeValue when = TruncToInt(t - static_cast<double>(i) * kFrame / births);
    if (slot >= std::ssize(current_.slots)) current_.slots.resize(slot + 1);
    current_.slots[slot] = {settings.Bear(draws, world.node.GetObjTMBeforeWSM(when)), 0};
    born_.push_back(slot);
  }
}

ZAdavSimulation::Steering::Steering(const ZAdavWorld& world, TimeValue t, TimeValue nominalLife)
    : t(t),
      turn{world.params.Read<float>(RotationLifeVar, t), world.params.Read<float>(Friction, t),
           world.params.Read<float>(ParticleFriction, t)},
      life(static_cast<float>(std::max(nominalLife, 1))) {}

void ZAdavSimulation::Move(const ZAdavWorld& world, const Steering& steering, int slot) {
  // A force field's answer is taken as a displacement for each hundredth of a tick.
  constexpr float kForceScale = 100 * kFrame;
  auto& [particle, age] = current_.slots[slot];
  for (ForceField* field : world.fields) {
    particle.position +=
        field->Force(steering.t, particle.position, particle.velocity, slot) * kForceScale;
  }
  steering.turn.Apply(particle, static_cast<float>(age) / steering.life);
  Fly(current_.slots[slot], slot, world, steering.t, kFrame);
}

}  // namespace emberveil
