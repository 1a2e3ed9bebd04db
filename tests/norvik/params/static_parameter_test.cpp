/*
 * Tests parameters marked static, which hold one common value for blocks that use the same id,
 * owner class and type within a scene. Sharers join by SetStatic or through a row flag, and they
 * leave by clearing the mark, by destroying the parameter or by being destroyed. The tests follow
 * that value through keys, undo, clones, scene loads and object files.
 */
#include "host/core/scene_file.h"
#include "host/sdk/track_view.h"
#include "host/sdk/undo.h"
#include "norvik/objfile/obj_load.h"
#include "norvik/objfile/obj_save.h"
#include "tests/norvik/library.h"
#include "tests/support/paths.h"

namespace norvik {
namespace {

constexpr int kShared = 5;
constexpr ParameterDesc kRows[] = {FloatRow(kShared, "Shared", {0, 100}, 1)};
constexpr ParameterDesc kNested[] = {BlockRow(1, "Group", kRows, 1)};

class StaticParameter : public LibraryTest {
 protected:
  // The block gets its owner before it turns static, because the owner's class helps decide with
  // whom it shares.
  static Ref<Owner> Sharer(ParameterDescs rows = kNested, Class_ID id = Owner::kClass.id) {
    const Ref<Owner> owner = new Owner(CreateParameterBlock(0, rows, 1), id);
    EXPECT_TRUE(owner->Block().SetStatic(kShared, 0, true));
    return owner;
  }
  static float Value(const Ref<Owner>& owner, TimeValue t = 0) {
    return owner->Block().GetFloat(kShared, t);
  }
  Ref<Owner> InScene(std::uint32_t n) const {
    return dynamic_cast<Owner*>(core.GetTrackViewRootNode()->GetController({n, n}));
  }
};

TEST_F(StaticParameter, IsOneValueUntilABlockLeaves) {
  Ref<Owner> a = Sharer();
  a->Block().SetValue(kShared, 0, 2.f);
  const Ref<Owner> b = Sharer(), clone = new Owner(CloneAlone(a->Block()));
  EXPECT_EQ(Value(b), 2);

  const Weak<ReferenceTarget> holder = a->Block().GetParameter(kShared);
  {
    // The key shows in the other blocks at once. Cancelling has to bring back the very holder that
    // was shared, not an equal one.
    const ScopedHold cancelled;
    Key(b->Block(), kShared, 100, 9.f);
    EXPECT_EQ(Value(a, 100), 9);
  }
  EXPECT_EQ(clone->Block().GetParameter(kShared), holder.get());
  Key(clone->Block(), kShared, 100, 4.f);
  // Keying swaps the holder for a new one in every sharer, which frees the old one.
  EXPECT_FALSE(holder);

  // A block that leaves takes its own copy of the animation, so removing the shared controller
  // afterwards does not touch it.
  b->Block().SetStatic(kShared, 0, false);
  a->Block().RemoveController(kShared);
  a = {};
  EXPECT_EQ(Value(b, 100), 4);
  EXPECT_EQ(Value(clone, 100), 2);

  clone->Block().DestroyParameter(kShared);
  // With the last sharer gone the common value is forgotten, and a new block starts from its
  // default.
  EXPECT_EQ(Value(Sharer()), 1);
}

TEST_F(StaticParameter, IsNotSharedWithAnotherClassOrType) {
  constexpr ParameterDesc kRamp[] = {GradientRow(kShared, "Ramp")};
  const Ref<Owner> a = Sharer(kRows);
  a->Block().SetValue(kShared, 0, 2.f);
  EXPECT_EQ(Value(Sharer(kRows, {0x7e57, 9})), 1);
  EXPECT_EQ(Sharer(kRamp)->Block().GetParameter(kShared)->GetClassName(), "ColorGradient");
}

TEST_F(StaticParameter, ByItsRowIsSharedBeforeThereIsAnOwner) {
  ParameterDesc rows[] = {kRows[0]};
  rows[0].isStatic = true;
  // A row flag takes effect while the block is created, when no class is known yet. So even owners
  // of different classes share the value.
  const Ref<Owner> a = Own(rows), b = new Owner(CreateParameterBlock(0, rows, 1), {0x7e57, 9});
  a->Block().SetValue(kShared, 0, 2.f);
  EXPECT_EQ(Value(b), 2);
}

TEST_F(StaticParameter, BelongsToItsScene) {
  for (const std::uint32_t n : {1, 2}) {
    core.GetTrackViewRootNode()->AddController(Sharer().get(), "Owner", {n, n});
  }
  InScene(1)->Block().SetValue(kShared, 0, 2.f);
  const Bytes file = SaveScene(core);
  InScene(1)->Block().SetValue(kShared, 0, 3.f);

  // A load that fails at its very end leaves the open scene's value.
  Owner::onLoad = [](ILoad& load) {
    // AfterLoad callbacks run once the data has been read, so by then the loader has already seen
    // the file's value of 2.
    load.AfterLoad([](ILoad&) { throw Error("refused"); });
    return IOResult::Ok;
  };
  EXPECT_THROW(LoadScene(core, file), Error);
  EXPECT_EQ(Value(InScene(2)), 3);

  // The hook is static and would make the next load fail too.
  Owner::onLoad = nullptr;
  LoadScene(core, file);
  EXPECT_EQ(Value(InScene(1)), 2);
  Sharer()->Block().SetValue(kShared, 0, 4.f);
  EXPECT_EQ(Value(InScene(1)), 4);
  EXPECT_EQ(Value(InScene(2)), 4);

  // A block made while the scene is being replaced must not see the old scene's 4.
  core.ReplaceScene([&] { EXPECT_EQ(Value(Sharer()), 1); });
}

TEST_F(StaticParameter, FromAnObjectFileReachesTheOthersOnceItsBlockHasAnOwner) {
  const test::TempDir dir;
  const Ref<Owner> a = Sharer(), b = Sharer();
  Key(a->Block(), kShared, 100, 2.f);
  ASSERT_EQ(IObjSave().Save(&a->Block(), dir / "file"), IOResult::Ok);
  a->Block().RemoveController(kShared);

  const Ref<ReferenceTarget> loaded = IObjLoad().Load(dir / "file");
  // The loaded block has no owner yet, so its value must not reach the others.
  EXPECT_EQ(Value(b, 100), 1);
  // Taking the block in gives it an owner, and at that moment its value and controller become the
  // common ones.
  a->ReplaceReference(0, loaded.get());
  EXPECT_EQ(Value(b, 100), 2);
  EXPECT_EQ(a->Block().GetController(kShared), b->Block().GetController(kShared));
}

}  // namespace
}  // namespace norvik
