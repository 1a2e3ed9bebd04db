/*
 * Tests the Z-Adav particle system from births and slots to motion, meshes and creation with the
 * mouse. The ZAdav fixture puts one system on a node, with fire on and rendering begun. At updates
 * it to a time and lists the living particles, while Alone drops the system's state first, so
 * comparing the two shows whether a frame depends on what was computed before it. Slots, bursts
 * and turns are tested on their own types without a core.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "emberveil/zadav/birth_rate.h"
#include "emberveil/zadav/slots.h"
#include "emberveil/zadav/zadav_system.h"
#include "host/core/core.h"
#include "host/sdk/noise.h"
#include "tests/support/paths.h"

namespace emberveil {
namespace {

using enum ZAdavParam;

constexpr TimeValue kFrame = GetTicksPerFrame();

class ZAdav : public testing::Test {
 protected:
  // Rendering stays begun, so the tests see the render count and times between frames until they
  // call RenderEnd.
  ZAdav() {
    core_.LoadModule(test::BuildPath("plugins/norvik.dlo"));
    node_ = core_.AddNode(system_ = new ZAdavSystem, "Blast");
    Set(Fire, 1);
    system_->RenderBegin(0);
  }

  void Set(ZAdavParam id, float value, TimeValue t = 0) {
    system_->Params().SetValue(norvik::Pid(id), t, value);
  }
  // Fire from frame 0 up to the given one.
  void KeyBurst(int endFrame) {
    Set(Fire, 0);
    // While this guard lives, the values set become keys at their times; it ends with the
    // function, so later calls of Set aren't affected.
    const AnimateMode animating(true);
    Set(Fire, 1, 0);
    Set(Fire, 0, endFrame * kFrame);
  }

  struct Seen {
    int slot;
    TimeValue age;
    Point3 position, velocity;
    // Compares floats exactly, so the tests that use it demand equal values, not close ones.
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> At(TimeValue t) {
    system_->Update(t, *node_);
    std::vector<Seen> seen;
    const ParticleSys& parts = system_->parts;
    for (int i = 0; i < parts.Count(); ++i) {
      // Dead slots are skipped, but a particle keeps its slot number, so the list's index and the
      // slot may differ.
      if (parts.Alive(i)) seen.push_back({i, parts.ages[i], parts.points[i], parts.vels[i]});
    }
    return seen;
  }
  std::vector<Seen> Alone(TimeValue t) {
    system_->WSStateInvalidate();
    return At(t);
  }

  Core core_;
  ZAdavSystem* system_;
  Node* node_;
};

TEST_F(ZAdav, KeepsItsCountAliveWhileFireIsAlwaysOn) {
  // The times jump forwards, backwards and before zero, as the count must not depend on the order
  // of visits.
  for (const int frame : {0, 30, 300, -500, 20000})
    EXPECT_EQ(At(frame * kFrame).size(), 100u) << frame;
  // Even a life of 0 lasts until the next step; it once gave 160 times the count.
  Set(LifeTime, 0);
  EXPECT_EQ(At(30 * kFrame).size(), 100u);
  Set(LifeTime, 10);
  Set(ViewportCount, 25);
  // From here on the viewport's count of 25 applies instead of the render count.
  system_->RenderEnd(0);
  EXPECT_EQ(At(0).size(), 25u);
  EXPECT_EQ(At(kFrame + 80), At(kFrame)) << "the viewport knows only whole frames";
}

TEST_F(ZAdav, AKeyedBurstGivesItsRateAndThenDiesOut) {
  KeyBurst(30);
  Set(ConstantRate, 0);
  Set(RenderRate, 300);
  Set(LifeTime, 2);
  EXPECT_EQ(At(-kFrame).size(), 0u);
  // Fire lasts 30 frames, or one second, at 300 a second. With a life of 60 frames, the first
  // particles die at frame 60 and the last by frame 89, so at frame 40 they all live.
  EXPECT_NEAR(At(40 * kFrame).size(), 300, 1);
  EXPECT_EQ(At(89 * kFrame).size(), 0u);
}

// At a life of 3 s, kMaxParticleSteps lets 60 million / 91 particles live at once. A rate far
// beyond that once gave 20,000 a frame until they were alive, and then none until they died.
TEST_F(ZAdav, ARateBeyondTheBoundThinsEachFramesBirthsRatherThanStoppingThem) {
  Set(ConstantRate, 0);
  Set(RenderRate, 1e30f);
  Set(LifeTime, 3);
  Set(Fire, 0);
  {
    // With keys of 0 at frame -1 and 1 at frame 0, fire starts at frame 0 and stays on.
    const AnimateMode animating(true);
    Set(Fire, 0, -kFrame);
    Set(Fire, 1, 0);
  }
  constexpr int kFrames = 12;
  std::vector<int> bornAt(kFrames);
  // Sorts the particles by age in whole frames; at() throws if one were older than the burst.
  for (const Seen& particle : At((kFrames - 1) * kFrame)) ++bornAt.at(particle.age / kFrame);
  // A 90th of them each frame, give or take the rounding.
  const double perFrame = 60e6 / 91 / 90;
  // That comes to about 7326 births a frame.
  for (int frames = 0; frames < kFrames; ++frames) {
    EXPECT_NEAR(bornAt[frames], perFrame, 1) << frames << " frames ago";
  }
}

TEST(ZAdavSlots, GiveTheLowestFreeSlotAndTakeEachBackAtItsFrame) {
  SlotAllocator slots;
  // The argument is the frame at which the slot is given back, that frame included.
  EXPECT_EQ(slots.Take(5), 0);
  EXPECT_EQ(slots.Take(2), 1);
  EXPECT_EQ(slots.Take(3), 2);
  // Frees slot 1 and leaves 0 and 2 taken, so the next two takes give 1 and then the new slot 3.
  slots.ReleaseUpTo(2);
  EXPECT_EQ(slots.Taken(), 2);
  EXPECT_EQ(slots.Take(9), 1);
  EXPECT_EQ(slots.Take(9), 3);
  // Frees slots 0 and 2. After the next take slot 2 is still free, yet Count is 4, as it covers
  // free slots too.
  slots.ReleaseUpTo(5);
  EXPECT_EQ(slots.Take(6), 0);
  EXPECT_EQ(slots.Count(), 4);
  // Once none is taken, the numbering starts again.
  slots.ReleaseUpTo(9);
  EXPECT_EQ(slots.Count(), 0);
  EXPECT_EQ(slots.Take(10), 0);
}

TEST(ZAdavBurst, RampsUpAndDown) {
  const Burst burst{{0, 48000}, 4800, 2400};
  // With x as the part of the ramp covered, the envelope is x * exp(-3 * (1 - x)). Here x is 2400
  // / 4800 = 0.5; at 47400, 600 of the last 2400 ticks remain and x is 0.25.
  EXPECT_NEAR(burst.Envelope(2400), 0.5 * std::exp(-1.5), 1e-9);
  EXPECT_EQ(burst.Envelope(4800), 1);
  EXPECT_NEAR(burst.Envelope(47400), 0.25 * std::exp(-2.25), 1e-9);
  EXPECT_EQ(burst.Births(0, 1), 0);
}

TEST_F(ZAdav, AFrameIsTheSameAloneInASequenceInFieldsAndAfterScrubbing) {
  Set(LifeTime, 0.5f);
  // The variations make each particle depend on its random draws, so a draw taken in a different
  // order would show.
  Set(LifeVar, 60);
  Set(SpeedVar, 30);
  const std::vector<Seen> alone = Alone(70 * kFrame), field = Alone(69 * kFrame + 80);
  ASSERT_GT(alone.size(), 50u);

  Alone(0);
  // Steps of half a frame; the last is 69 frames exactly, so the check after the loop is the next
  // step of the same sequence.
  for (TimeValue t = 0; t < 69 * kFrame + 80; t += 80) {
    At(t);
    // As a filter does that looks a frame back.
    system_->RenderBegin(t);
    At(t - kFrame);
    system_->RenderEnd(t);
  }
  EXPECT_EQ(At(69 * kFrame + 80), field);
  EXPECT_EQ(At(70 * kFrame), alone);
  At(200 * kFrame);
  EXPECT_EQ(At(70 * kFrame), alone);
}

TEST_F(ZAdav, AParticleKeepsItsSlotFromFrameToFrame) {
  Set(LifeTime, 0.5f);
  const std::vector<Seen> before = Alone(99 * kFrame);
  Alone(100 * kFrame);
  for (const Seen& was : before) {
    // A life of 0.5 s is 2400 ticks. Particles that reach it by the next frame are left out, since
    // their slots may have new owners.
    if (was.age + kFrame >= 2400) continue;
    EXPECT_EQ(system_->ParticleAge(0, was.slot), was.age + kFrame);
  }
  EXPECT_LE(system_->parts.Count(), 110) << "dead slots are used again";
}

TEST_F(ZAdav, TheFirstParticleFollowsFromItsNineDraws) {
  KeyBurst(1);
  Set(Radial, 0);
  Set(SpeedVar, 50);
  Set(LifeVar, 20);
  Set(EmitAngle, 30);
  // Mirrored in z, since particles leave along the node's negative z axis; this turns the flight
  // to positive z in the world.
  node_->SetNodeTM(0, ScaleMatrix({1, 1, -1}) * TransMatrix({100, 0, 0}));
  const Seen first = At(0).at(0);

  // The seed has to be set before the draws, and their order matters: r[0] and r[1] place the
  // particle on the emitter, r[4] varies the speed and r[6] the life.
  host::srand(Perm(0) * 0x01010101u - 1922406980u);
  float r[9];
  for (float& draw : r) draw = static_cast<float>(host::rand()) / 32767;
  const Point3 local{(r[0] - 0.5f) * 10, (r[1] - 0.5f) * 10, 0};
  // A positive angle leans the flight away from the axis.
  const Point3 velocity =
      (Normalize(local) * 0.5f + Point3{0, 0, std::sqrt(0.75f)}) * 0.0025f * 5 * (1 - 0.5f * r[4]);
  EXPECT_LT(Length(first.velocity - velocity), 1e-7f);
  // At its first frame the particle has already flown for one whole frame.
  EXPECT_LT(Length(first.position - (local + Point3{100, 0, 0} + velocity * kFrame)), 1e-4f);
  EXPECT_NEAR(system_->ParticleLife(0, 0), 48000 * (1 - 0.2 * r[6]), 1);
}

TEST(ZAdavTurn, StartsAtTheBalanceAgeAndIsSlowedByDriftAndFriction) {
  const ZAdavParticle start{.velocity = {-0.1f, 0, 0},
                            .spinAxis = {0, 1, 0},
                            .dirDrift = {-1, 0, 0},
                            .radialDir = {1, 0, 0},
                            .rotSpeed = 2.5f,
                            .startBalance = 0.2f};
  const TurnSettings settings{.endRotation = 3, .friction = 0.5f, .particleFriction = 2};
  ZAdavParticle particle = start;
  // Just before the balance age of 0.2, so nothing has turned yet.
  settings.Apply(particle, 0.19f);
  EXPECT_EQ(particle.velocity, start.velocity);
  // 2 (age) x 2.5 x 0.1 / 2 (drift) is a quarter turn; 1 - 0.25 + 0.25 x 2 of the speed is left.
  settings.Apply(particle, 0.6f);
  // A quarter turn about y carries the flight from -x to +z, and the speed is 0.1 x 1.25 = 0.125.
  EXPECT_LT(Length(particle.velocity - Point3{0, 0, 0.125f}), 1e-6f);
}

TEST_F(ZAdav, ForceFieldsMoveParticlesAndCollisionObjectsTakeThemOver) {
  struct Wind : ForceField {
    Point3 Force(TimeValue, Point3, Point3, int) override { return {0.001f, 0, 0}; }
  } wind;
  struct Floor : CollisionObject {
    // Answers true without touching p or v. The particle falls 2 units a step, so the step from -4
    // to -6 is the first to be taken over, and z stays at -4.
    bool CheckCollision(TimeValue, Point3& p, Point3& v, float dt, int) override {
      return p.z + v.z * dt < -5;
    }
  } floor;
  KeyBurst(1);
  const Seen still = At(9 * kFrame).at(0);
  ASSERT_FLOAT_EQ(still.position.z, -20);
  system_->ApplyForceField(wind);
  system_->ApplyCollisionObject(floor);
  const Seen moved = At(9 * kFrame).at(0);
  EXPECT_NEAR(moved.position.x - still.position.x, 10 * 16, 1e-3f);
  EXPECT_FLOAT_EQ(moved.position.z, -4);
}

TEST_F(ZAdav, WildSettingsLeaveOnlyFiniteParticlesWithinTheBounds) {
  const std::vector<std::pair<ZAdavParam, float>> kCases[] = {
      {{EmitterWidth, 0}, {EmitterHeight, 0}},
      {{LifeTime, 0}, {RenderCount, 1}},
      {{LifeTime, 1e30f}, {RenderCount, 5}},
      {{ParticleFriction, 1e30f}, {Friction, 1}},
      {{Speed, 1e30f}, {LifeVar, -1e30f}},
      {{ConstantRate, 0}, {RenderRate, 1e30f}, {LifeTime, 0.5f}}};
  for (const auto& settings : kCases) {
    // Clears the previous case; the burst has to be keyed after this, as the reset covers Fire
    // too.
    system_->Params().SetDefaults(kZAdavRows);
    KeyBurst(100);
    for (const auto& [id, value] : settings) Set(id, value);
    const std::vector<Seen> seen = At(12 * kFrame);
    // The bound is worked out from the life limited to 0 to 600 seconds, so a life of 1e30 counts
    // as 600.
    const float life = std::clamp(system_->Params().Read<float>(LifeTime), 0.f, 600.f);
    EXPECT_GT(seen.size(), 0u);
    EXPECT_LE(seen.size(), std::size_t(MostAlive(TruncToInt(life * kTicksPerSecond))));
    EXPECT_TRUE(std::ranges::all_of(seen, IsFinite, &Seen::position));
  }
}

TEST_F(ZAdav, EachRenderTypeHasItsShapeAndFacesTheSameWayUnderAMirror) {
  KeyBurst(1);
  const View view{Inverse(LookAtMatrix({0, -1e4f, 0}, {}))};
  EXPECT_TRUE(system_->GetRenderMesh(0, *node_, view).faces.empty()) << "its size is 0";
  Set(Size, 2);
  // Type, corners and faces per particle, and the distance of the second corner from the centre.
  // For the square with a half side of 2 that distance is sqrt(4 + 4).
  for (const auto& [type, corners, faces, reach] :
       {std::tuple{0, 6u, 2u, 2.f}, {1, 3u, 1u, 2.f}, {2, 4u, 2u, std::sqrt(8.f)}}) {
    Set(RenderType, static_cast<float>(type));
    float side[2];
    for (const int mirrored : {0, 1}) {
      const Matrix3 toWorld = ScaleMatrix({1, 1, mirrored ? -1.f : 1.f});
      node_->SetNodeTM(0, toWorld);
      const Mesh mesh = system_->GetRenderMesh(0, *node_, view);
      ASSERT_EQ(mesh.verts.size(), corners * At(0).size());
      ASSERT_EQ(mesh.faces.size(), faces * At(0).size());
      // The mesh is in the node's space, so the corner is taken to the world before it is compared
      // with the particle.
      EXPECT_NEAR(Length(mesh.verts[1] * toWorld - At(0)[0].position), reach, 1e-4f);
      side[mirrored] = mesh.FaceNormal(0).y;
    }
    // The product is 1 only if both normals point along y in the same direction; a face flipped by
    // the mirror would give -1.
    EXPECT_NEAR(side[0] * side[1], 1, 1e-3f) << type;
  }
}

TEST_F(ZAdav, AFacingSquareSeenStraightDownTheZAxisLiesAlongWorldX) {
  KeyBurst(1);
  Set(Size, 2);
  Set(RenderType, static_cast<float>(ZAdavRenderType::Facing));
  const Point3 particle = At(0)[0].position;
  // The camera's axes are the world's, so it looks straight down at the first particle.
  const View view{TransMatrix(-(particle + Point3{0, 0, 100}))};
  const Mesh mesh = system_->GetRenderMesh(0, *node_, view);
  ASSERT_GE(mesh.verts.size(), 4u);
  const Point3 side = mesh.verts[0] - mesh.verts[1];
  // Size is half the side, so 2 gives an edge of 4. An x of 4 within a length of 4 leaves nothing
  // for y and z.
  EXPECT_NEAR(side.x, 4, 1e-4f);
  EXPECT_NEAR(Length(side), 4, 1e-4f);
  EXPECT_NEAR(Length(mesh.verts[0] - mesh.verts[3]), 4, 1e-4f);
}

TEST_F(ZAdav, IsDrawnAsDotsOrAsFlakesThatWidenItsBox) {
  KeyBurst(1);
  // Keeps the emitter's own lines out of the counts: 2 for each dot and 7 for each flake.
  Set(HideEmitter, 1);
  Set(Size, 30);
  CameraViewport& view = core_.GetActiveViewport();
  const std::size_t count = At(0).size();
  EXPECT_EQ(view.Draw().size(), 2 * count);
  // The emitter reaches 5 to each side, and dots add almost nothing to it; the flakes of size 30
  // must widen the box.
  EXPECT_LT(system_->GetWorldBoundBox(0, *node_, view).pmax.x, 6);
  Set(DisplayType, 0);
  EXPECT_EQ(view.Draw().size(), 7 * count);
  EXPECT_GT(system_->GetWorldBoundBox(0, *node_, view).pmax.x, 24);
}

TEST_F(ZAdav, IsDraggedOutMirroredAndNotMadeByAMereClick) {
  ViewExp& view = core_.GetActiveViewport();
  CreateMouseCallBack& mouse = *system_->GetCreateMouseCallBack();
  const Point3 a = view.SnapPoint({300, 260}), b = view.SnapPoint({380, 300});
  Matrix3 tm;
  EXPECT_EQ(mouse.proc(view, MouseMessage::Point, 0, {300, 260}, tm), CreateResult::Continue);
  // Two pixels are too short a drag. The first corner survives the refusal, so the second point
  // can be given again below.
  EXPECT_EQ(mouse.proc(view, MouseMessage::Point, 1, {302, 261}, tm), CreateResult::Abort);
  EXPECT_EQ(mouse.proc(view, MouseMessage::Point, 1, {380, 300}, tm), CreateResult::Stop);
  // The node sits midway between the corners with z mirrored, so the particles of an emitter
  // dragged on the ground fly upwards.
  EXPECT_EQ(tm, Matrix3({1, 0, 0}, {0, 1, 0}, {0, 0, -1}, (a + b) / 2));
  EXPECT_EQ(system_->Params().Read<float>(EmitterHeight), std::abs(b.y - a.y));
}

}  // namespace
}  // namespace emberveil
