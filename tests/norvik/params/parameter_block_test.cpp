/*
 * Covers parameter blocks that hold typed values under ids, where a block may itself be a
 * parameter of another. A nested parameter also appears in every block above it, so most tests
 * write through the outer block and check the inner one, or the reverse. Each block belongs to an
 * owner that records the messages it hears and can answer them. Values sit in plain holders until
 * they are keyed, when a controller takes over as a reference, and tests follow that change
 * through limits, numbering, undo and notification.
 */
#include "norvik/params/parameter_block.h"

#include <gmock/gmock.h>

#include <cmath>

#include "host/sdk/light.h"
#include "host/sdk/undo.h"
#include "norvik/gradient/gradient.h"
#include "norvik/params/bool_control.h"
#include "norvik/params/holders.h"
#include "tests/norvik/library.h"
#include "tests/support/paths.h"

namespace norvik {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

// Ids that differ by 20 share a hash bucket, so kSize and kCount collide on purpose.
enum Id { kSize = 3, kCount = 23, kOn = 4, kTint = 5, kPlace = 6, kRamp = 7, kMap = 8, kFixed = 9 };
constexpr int kGroup = 1;

constexpr ParameterDesc kRows[] = {FloatRow(kSize, "Size", {0, 10}, 2),
                                   IntRow(kCount, "Count", {-5, 5}, 1),
                                   BoolRow(kOn, "On", true),
                                   ColorRow(kTint, "Tint", {1, 0.5f, 0}),
                                   Point3Row(kPlace, "Place", {1, 2, 3}),
                                   GradientRow(kRamp, "Ramp"),
                                   TexmapRow(kMap, "Map"),
                                   FloatRow(kFixed, "Fixed", {0, 1}).Fixed()};
constexpr ParameterDesc kNested[] = {BlockRow(kGroup, "Group", kRows, 7)};
// Wraps the same group one level deeper, so that changes have to travel through two parents.
constexpr ParameterDesc kTwiceNested[] = {BlockRow(2, "Outer", kNested, 1)};

// Records the render calls it receives and turns the shading context it is given into a colour, so
// a test can read both back.
class ProbeMap : public Texmap {
 public:
  Class_ID ClassID() const override { return {0x7e57, 2}; }
  int NumSubTexmaps() const override { return sub ? 1 : 0; }
  Texmap* GetSubTexmap(int) const override { return sub; }
  void LoadMapFiles(TimeValue t) override { log += "load" + std::to_string(t); }
  void Update(TimeValue, Interval&) override { log += " update"; }
  int RenderEnd(TimeValue) override { return log += " end", 1; }
  AColor EvalColor(ShadeContext& sc) override {
    Illumination light;
    EXPECT_TRUE(sc.Light(9)->Illuminate(sc, sc.Normal(), light));
    return {sc.PObj().x, sc.DPObj().y, light.color.b * light.dir.z * sc.CurTime(), 1};
  }

  // A plain pointer without ownership, so the map it names has to outlive this one.
  Texmap* sub = nullptr;
  std::string log;
};

std::vector<std::string> SubAnimNames(const ParameterBlock& block) {
  std::vector<std::string> names;
  for (int i = 0; i < block.NumSubs(); ++i) names.push_back(block.SubAnimName(i));
  return names;
}

// The references point into the owner's blocks. `owner` is declared first because they are
// initialized from it, and they are dead once a test gives it up.
class Blocks : public LibraryTest {
 protected:
  Ref<Owner> owner = Own(kNested);
  ParameterBlock& block = owner->Block();
  ParameterBlock& group = *block.GetParameterBlock(kGroup);
};

TEST(Holders, ConvertBetweenTypesAndLeaveTheRestAlone) {
  using enum ParameterType;
  // A scalar fills the first component of a point and leaves the rest zero, but for an AColor it
  // is the alpha. When reading, components that the holder does not have stay as they were in the
  // buffer, as the nines show. 16777217 is 2^24 + 1, which a float cannot hold, so integers must
  // not pass through one.
  const struct {
    ParameterType holder;
    ParameterValue set, buffer, expected;
  } cases[] = {
      {Int, -2.7f, 0, -2},
      {Int, 16777217, 0, 16777217},
      {Bool, host::Point3{3.9f, 1, 1}, 0.f, 3.f},
      {Float, 2.7f, 0, 2},
      {Float, 1e30f, 0, std::numeric_limits<int>::max()},
      {Float, host::Color{4, 5, 6}, host::Point3{9, 9, 9}, host::Point3{4, 9, 9}},
      {AColor, 2, host::AColor{9, 9, 9, 9}, host::AColor{0, 0, 0, 2}},
      {AColor, host::AColor{1, 2, 3, 4.5f}, 0, 4},
      {Point3, 7, host::AColor{9, 9, 9, 9}, host::AColor{7, 0, 0, 9}},
  };
  // The row is taken by value because GetValue writes into `buffer`.
  for (auto [type, set, buffer, expected] : cases) {
    const auto holder = NewHolder(type);
    EXPECT_TRUE(holder->SetValue(set));
    EXPECT_TRUE(holder->Clone()->GetValue(buffer));
    EXPECT_EQ(buffer, expected) << holder->GetClassName();
  }

  AColorParameter color;
  color.SetValue(0.5f);
  // A colour without alpha leaves the alpha at the 0.5 set before.
  color.SetValue(kWhite);
  EXPECT_EQ(color.Value(), ParameterValue(host::AColor{1, 1, 1, 0.5f}));
  ParameterValue map = static_cast<host::Texmap*>(nullptr);
  EXPECT_FALSE(color.GetValue(map));
  EXPECT_FALSE(color.SetValue(map));
}

TEST_F(Blocks, StartAtTheirDefaultsAndShowNestedParameters) {
  EXPECT_EQ(block.GetFloat(kSize), 2);
  EXPECT_EQ(block.GetInt(kCount), 1);  // In kSize's bucket.
  EXPECT_EQ(block.GetColor(kTint), (Color{1, 0.5f, 0}));
  EXPECT_EQ(block.GetParameterParent(kRamp), &group);
  // The group itself is not counted, only the eight parameters in it.
  EXPECT_EQ(block.NumParams(), 8);
  EXPECT_EQ(group.GetVersion(), 7);
  EXPECT_TRUE(block.BypassTreeView());
  EXPECT_FALSE(group.BypassTreeView());
  // The texmap and the parameter that cannot be animated are left out.
  EXPECT_THAT(SubAnimNames(group), ElementsAre("Size", "Count", "On", "Tint", "Place", "Ramp"));

  block.SetValue(kPlace, 0, Point3{});
  block.SetDefaults(kNested);
  EXPECT_EQ(block.GetPoint3(kPlace), (Point3{1, 2, 3}));

  EXPECT_TRUE(block.HasLayout(kNested));
  group.DestroyParameter(kRamp);
  // The id and name are the same as before, but the type differs, and that alone breaks the
  // layout.
  group.CreateParameter(FloatRow(kRamp, "Ramp", {}));
  EXPECT_FALSE(block.HasLayout(kNested));
}

TEST_F(Blocks, RefuseWhatIsMissingMistypedOrNotANumber) {
  // 43 falls into the bucket of 3 and 23, so the search has to compare ids and not stop at a
  // filled bucket. The negative ids must not become a bucket index.
  for (const int pid : {-1, -20, 43}) {
    EXPECT_FALSE(block.SetValue(pid, 0, 1.f));
    EXPECT_EQ(block.GetParameterType(pid), -1);
    EXPECT_EQ(block.GetNumberOfSamePids(pid), 0);
  }
  for (const int pid : {kGroup, int{kRamp}, int{kMap}}) EXPECT_FALSE(block.SetValue(pid, 0, 1.f));
  EXPECT_EQ(block.GetAColorGradient(kSize), nullptr);
  EXPECT_FALSE(block.SetValue(kSize, 0, NAN));
  EXPECT_EQ(block.GetFloat(kSize), 2);
}

TEST_F(Blocks, KeepSubPidsAndMirrorsInStepAtEveryDepth) {
  const Ref<Owner> deep = Own(kTwiceNested);
  ParameterBlock& top = deep->Block();
  ParameterBlock& inner = *top.GetParameterBlock(kGroup);
  // The outer block now has two parameters with this id: sub-pid 0 is the nested one and sub-pid 1
  // its own.
  top.CreateParameter(FloatRow(kSize, "Own", {}, 20));
  EXPECT_EQ(deep->heard.back().first, kRefParameterAdded);
  ASSERT_TRUE(inner.CloneParameter(kSize, 0, kAutomaticOrder, "Copy"));
  // The clone is number 2 here but number 1 in the inner block, because each block counts sub-pids
  // for itself.
  top.SetValue(kSize, 2, 0, 30.f);
  EXPECT_EQ(inner.GetFloat(kSize, 1, 0), 30);
  EXPECT_EQ(inner.GetFloat(kSize, 0, 0), 2);

  // Removing number 0 here also removes the inner block's original. The copy moves up to 0 there
  // and to 1 here, behind "Own".
  ASSERT_TRUE(top.DestroyParameter(kSize, 0));
  inner.SetParameterName(kSize, 0, "Renamed");
  EXPECT_EQ(top.GetNumberOfSamePids(kSize), 2);
  EXPECT_EQ(top.GetParameterName(kSize, 0), "Own");
  EXPECT_EQ(top.GetParameterName(kSize, 1), "Renamed");

  // `inner` dangles from here on. Its parent is left with a group that has gone, so it no longer
  // counts as intact.
  DestroyParameterBlock(&inner);
  EXPECT_EQ(top.NumParams(), 1);
  EXPECT_FALSE(top.GetParameterBlock(2)->IsIntact());
}

TEST_F(Blocks, KeyValuesInAnimateModeAndHoldOnlyControllersToTheLimits) {
  // The limit is 10, but a value without a controller is kept as given.
  block.SetValue(kSize, 0, 50.f);
  EXPECT_EQ(block.GetFloat(kSize), 50);
  EXPECT_THAT(owner->heard, ElementsAre(Pair(kRefChange, kSize)));
  EXPECT_EQ(block.LastNotifyParamNum(), kSize);

  Key(block, kSize, 100, 0.f);
  Key(block, kCount, 100, -2.7f);
  Key(block, kOn, 100, 0);
  Key(block, kTint, 100, kBlack);
  Key(block, kFixed, 100, 0.5f);
  EXPECT_EQ(block.GetFloat(kSize, 0), 10);
  // The controller keeps the full 50 and the limit applies on reading: 50 falls to 5 at time 90.
  // Had the start been cut to 10 first, this would be 1.
  EXPECT_FLOAT_EQ(block.GetFloat(kSize, 90), 5);
  EXPECT_EQ(block.GetInt(kCount, 100), -2);
  EXPECT_EQ(block.GetColor(kTint, 50), (Color{0.5f, 0.25f, 0}));
  EXPECT_TRUE(block.KeyFrameAtTime(kOn, 100));
  EXPECT_EQ(block.GetController(kFixed), nullptr);
  EXPECT_EQ(block.GetFloat(kFixed), 0.5f);

  int on = 0;
  Interval valid = kForever;
  // A switch steps instead of blending, so its first value holds up to the tick before the key at
  // 100.
  block.GetValue(kOn, -50, on, valid);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(valid, (Interval{kTimeNegInfinity, 99}));

  // The references close up, and the value at time 0 stays.
  block.SetAnimatable(kCount, 0, false);
  EXPECT_EQ(block.GetInt(kCount, 100), 1);
  EXPECT_EQ(group.NumRefs(), 3);
  EXPECT_EQ(group.GetReference(group.GetRefNum(kTint)), block.GetController(kTint));
  EXPECT_EQ(group.GetAnimNum(kOn), 1);
  block.SetAnimatable(kCount, 0, true);
  // Once animatable again, the parameter returns to its old place, right after kSize.
  EXPECT_EQ(group.AnimNumToParamNum(1), kCount);
}

TEST_F(Blocks, FreeAControllerThatTheyRefuse) {
  // A float controller does not fit a colour, and the others take no controller or do not exist.
  // The block has to dispose of each refused one, as the weak pointer shows.
  for (const int pid : {int{kFixed}, int{kRamp}, int{kMap}, int{kTint}, kGroup, 99}) {
    const Weak<Control> control = NewDefaultFloatController();
    block.SetController(pid, control.get());
    EXPECT_FALSE(control) << pid;
  }
  EXPECT_TRUE(block.GetAColorGradient(kRamp));
  EXPECT_EQ(group.NumRefs(), 0);
}

TEST_F(Blocks, AssignAControllerToTheVerySubAnim) {
  group.CloneParameter(kSize, 0);
  group.SetValue(kSize, 1, 0, 7.f);
  const int subAnim = group.GetAnimNum(kSize, 1);
  ASSERT_TRUE(group.AssignController(NewDefaultFloatController(), subAnim));
  EXPECT_EQ(group.GetController(kSize, 0), nullptr);
  // The new controller starts from the value that the parameter had.
  EXPECT_EQ(group.GetController(kSize, 1)->ValueAt(0).x, 7);
  // Null removes the controller and leaves the value behind in the plain holder.
  ASSERT_TRUE(group.AssignController(nullptr, subAnim));
  EXPECT_EQ(group.NumRefs(), 0);
  EXPECT_EQ(group.GetFloat(kSize, 1, 0), 7);
}

TEST_F(Blocks, UndoRedoAndCancelEveryKindOfChange) {
  AColorGradient red;
  red.SetColor(0.5f, {1, 0, 0});
  AColorGradient* const ramp = block.GetAColorGradient(kRamp);
  const auto change = [&] {
    // Setting the same parameter twice within one hold checks that undo returns to the value
    // before the first step, not to the one between.
    for (const float step : {3.f, 4.f}) block.SetValue(kSize, 0, step);
    for (const int step : {2, 3}) Key(block, kCount, 100, step);
    Key(block, kOn, 100, 0);
    block.SetValue(kRamp, 0, 0, &red);
    block.SetValue(kMap, 0, 0, new ProbeMap);
  };
  const auto state = [&] {
    return std::tuple(block.GetFloat(kSize), block.GetInt(kCount, 100), block.GetInt(kOn, 100),
                      ramp->GetColor(0.f).g, group.NumRefs());
  };
  const auto before = state();
  const Bytes stored = Stored(group);
  {
    const ScopedHold cancelled;
    change();
  }
  EXPECT_EQ(Stored(group), stored);

  ScopedHold hold;
  change();
  hold.Accept("Change");
  owner->heard.clear();
  theHold.Undo();
  EXPECT_EQ(state(), before);
  EXPECT_THAT(owner->heard, Contains(Pair(kRefChange, kSize)));
  theHold.Redo();
  // Three references remain: the controllers of kCount and kOn and the map. kSize was set without
  // a key and needs none.
  EXPECT_EQ(state(), std::tuple(4.f, 3, 0, 0.f, 3));

  // The undo records have to keep what they touch alive, since no owner does so any more.
  owner = {};
  EXPECT_TRUE(theHold.Undo());
}

TEST_F(Blocks, RedoWhatWasSetEvenWhenTheOwnerAnswersEachChange) {
  // As the clusters keep a near and a far distance apart.
  bool busy = false;
  owner->react = [&](RefMessage, PartID pid) {
    // Setting the other distance sends a message too, and the flag stops that one from being
    // answered in turn.
    if (std::exchange(busy, true)) return;
    const float low = block.GetFloat(kSize), high = block.GetFloat(kFixed);
    if (pid == kSize) block.SetValue(kFixed, 0, std::max(high, low + 1));
    if (pid == kFixed) block.SetValue(kSize, 0, std::min(low, high - 1));
    busy = false;
  };
  block.SetValue(kFixed, 0, 200.f);
  ScopedHold hold;
  // 250 pushes the far value from 200 to 251. During undo and redo the owner hears about
  // half-restored pairs: an answer given when only kFixed is back at 200 would put kSize at 199,
  // and such answers must not decide the result.
  block.SetValue(kSize, 0, 250.f);
  hold.Accept("Change");
  theHold.Undo();
  EXPECT_EQ(std::pair(block.GetFloat(kSize), block.GetFloat(kFixed)), std::pair(2.f, 200.f));
  theHold.Redo();
  EXPECT_EQ(std::pair(block.GetFloat(kSize), block.GetFloat(kFixed)), std::pair(250.f, 251.f));
}

TEST_F(Blocks, SampleAndPrepareTheirTexmaps) {
  Color color;
  // Without a map there is nothing to sample, and the call says so.
  EXPECT_FALSE(block.GetValue(kMap, 0, 5, {}, {}, {}, color));
  ProbeMap inner;
  const Weak<ProbeMap> map = new ProbeMap;
  map->sub = &inner;
  ASSERT_TRUE(block.SetValue(kMap, 0, 0, map.get()));
  ASSERT_TRUE(block.GetValue(kMap, 0, 5, {0, 0.5f, 0.5f}, {0, 0, 1}, {0, 0.5f, 0}, color));
  // The blue part is the time, 5, times a light whose blue and z direction multiply to 1, so it
  // shows that both the time and a light reach the map.
  EXPECT_EQ(color, (Color{-200, 600, 5}));
  block.RenderBegin(7);
  block.RenderEnd(7);
  // The calls reach a map that the block knows only through the outer map.
  EXPECT_EQ(inner.log, "load7 update end");

  owner->heard.clear();
  map->NotifyChanged();
  EXPECT_THAT(owner->heard, ElementsAre(Pair(kRefChange, kMap)));
  // The block held the last reference, so clearing the parameter frees the map.
  block.SetValue(kMap, 0, 0, static_cast<Texmap*>(nullptr));
  EXPECT_FALSE(map);
}

TEST_F(Blocks, ListTheirBuckets) {
  constexpr ParameterDesc kFew[] = {FloatRow(21, "A", {}), FloatRow(5, "B", {})};
  const Ref<ParameterBlock> small = CreateParameterBlock(0, kFew, 1);
  small->CreateParameter(BlockRow(1, "Group", kFew, 1));
  const test::TempDir dir;
  small->PrintHash(dir / "hash.txt");
  const Bytes text = test::ReadBytes(dir / "hash.txt");
  // Ids 21 and 1 share a line because they share a bucket. The entries without names are the
  // group's parameters as seen from this block, and they carry sub-pid 1.
  EXPECT_EQ(std::string(text.begin(), text.end()),
            "(PID:  21 | SubPID:   0 | Name:                A) "
            "(PID:   1 | SubPID:   0 | Name:            Group) \n"
            "(PID:   5 | SubPID:   0 | Name:                B) \n\n"
            "(PID:  21 | SubPID:   1) \n(PID:   5 | SubPID:   1) \n");
}

}  // namespace
}  // namespace norvik
