/*
 * Pins the stored form of parameter blocks byte by byte, and the conversion of older blocks into
 * the current layout. Chunks are laid out by hand, restored into a block and compared with what
 * the block stores again. Nested blocks and controllers are not part of these bytes: they are
 * stored as reference indices, so a freshly restored block is incomplete until its references are
 * filled in. The conversion tests give an owner an old block, run the post-load step on it
 * directly and examine the block that takes its place. Three tests load or convert many thousands
 * of parameters against a time limit.
 */
#include <chrono>
#include <cmath>

#include "norvik/gradient/gradient.h"
#include "norvik/objfile/obj_load.h"
#include "norvik/objfile/obj_save.h"
#include "norvik/params/block_conversion.h"
#include "norvik/params/holders.h"
#include "norvik/params/param_block.h"
#include "tests/norvik/library.h"
#include "tests/support/paths.h"

namespace norvik {
namespace {

using StoredBlock = LibraryTest;

// Begins with format 34 and block version 19, and ends with the class id of the owner.
const Bytes kHeader = Chunk(0x2001, 34, 19, 0, 1, 0x7e57, 1);

// A parameter without a name or a blob.
Bytes Bare(int pid, int type, int refIndex, float min = 0) {
  return Chunk(0x2002, pid, type, 1, 0, 0, 0, refIndex, min, 1.f, 0, 0);
}

// `header` and after it `count` float parameters of ids 0 up, each 1.5, static where asked.
Bytes WithFloats(Bytes header, int count, int isStatic) {
  // The blob is a whole chunk of its own: 6 bytes of header, 4 of format and 4 of value make the
  // length of 14 below.
  const Bytes blob = Chunk(0x2010, 34, 1.5f);
  for (int pid = 0; pid < count; ++pid) {
    const Bytes node = Chunk(0x2002, pid, 0, 1, 0, pid, isStatic, -1, 0.f, 9.f, 0, 14, blob);
    header.insert(header.end(), node.begin(), node.end());
  }
  return header;
}

TEST(StoredHolder, IsItsFormatAndFields) {
  using enum ParameterType;
  const std::pair<ParameterType, Bytes> cases[] = {
      {Float, Chunk(0x2010, 34, 1.5f)},
      {Int, Chunk(0x2011, 34, -7)},
      {Color, Chunk(0x2012, 34, 1.f, 2.f, 3.f, 4.f)},
      {Point3, Chunk(0x2013, 34, 1.f, 2.f, 3.f)},
      {Bool, Chunk(0x2014, 34, 1)},
  };
  for (const auto& [type, bytes] : cases) {
    const auto holder = NewHolder(type);
    // The chunk in front has an unknown id. The holder must pass over it and not write it back.
    EXPECT_EQ(Restore(*holder, Lay(Chunk(0x77, 1), bytes)), IOResult::Ok);
    EXPECT_EQ(Stored(*holder), bytes);
  }
}

// Bucket order puts id 21 first, since it shares the bucket of id 1. The order field keeps the
// sequence of the rows, here 1, 2, 0, 3.
TEST_F(StoredBlock, IsAHeaderAndItsOwnParametersInBucketOrder) {
  static constexpr ParameterDesc kInner[] = {FloatRow(7, "Inner", {})};
  constexpr ParameterDesc kRows[] = {FloatRow(3, "Size", {-1, 10}, 2.5f).Fixed(),
                                     IntRow(21, nullptr, {1, 9}), BlockRow(2, "G", kInner, 4),
                                     TexmapRow(4, "")};
  const Ref<Owner> owner = Own(kRows, 19);
  owner->Block().SetStatic(3, 0, true);
  Key(owner->Block(), 21, 100, 5);
  // The keyed parameter has no blob because its value lives in the controller at reference 1. A
  // missing name has length 0, while an empty one has length 1 for its terminator. The group's
  // inner parameter appears nowhere, since it belongs to the nested block.
  const Bytes expected =
      Lay(kHeader, Chunk(0x2002, 21, 1, 1, 1, 1, 0, 1, 1.f, 9.f, 0, 0),
          Chunk(0x2002, 2, 7, 0, 0, 2, 0, 0, 0.f, 4.f, 2, "G", 0),
          Chunk(0x2002, 3, 0, 0, 0, 0, 1, -1, -1.f, 10.f, 5, "Size", 14, Chunk(0x2010, 34, 2.5f)),
          Chunk(0x2002, 4, 5, 1, 0, 3, 0, -1, 0.f, 1e6f, 1, "", 0));
  EXPECT_EQ(Stored(owner->Block()), expected);

  const Ref<ParameterBlock> loaded = new ParameterBlock;
  ASSERT_EQ(Restore(*loaded, expected), IOResult::Ok);
  EXPECT_FALSE(loaded->IsIntact());
  // A reference of the wrong kind is not taken.
  EXPECT_EQ(loaded->ReplaceReference(0, owner->Block().GetReference(1)), RefResult::Fail);
  for (const int i : {0, 1}) loaded->ReplaceReference(i, owner->Block().GetReference(i));
  EXPECT_TRUE(loaded->IsIntact());
  // This name is found through the nested block, which arrived only with the references.
  EXPECT_EQ(loaded->GetParameterName(7), "Inner");
  EXPECT_EQ(Stored(*loaded), expected);
}

// A format 32 parameter has neither an order nor a static field. A header in the middle of the
// stream switches the format for the parameters after it, and its version is the one that remains.
TEST_F(StoredBlock, ReadsOlderFormatsAndUnterminatedNames) {
  constexpr ParameterDesc kRows[] = {FloatRow(9, "Gone", {})};
  const Ref<Owner> owner = Own(kRows);
  const Bytes blob = Chunk(0x2011, 34, 6);
  ASSERT_EQ(
      Restore(owner->Block(), Lay(Chunk(0x2001, 32, 1, 1, 0), Chunk(0x99, 1),
                                  Chunk(0x2002, 1, 1, 1, 0, -1, 0.f, 9.5f, 2, 'a', 'b', 14, blob),
                                  Chunk(0x2001, 33, 19, 0, 1),
                                  Chunk(0x2002, 2, 1, 1, 0, 5, 1, -1, 0.f, 9.f, 0, 14, blob))),
      IOResult::Ok);
  // The block is written in format 34 with its owner's class id. The integer limit 9.5 becomes 9,
  // and the name gains its terminator, so its length grows from 2 to 3.
  EXPECT_EQ(Stored(owner->Block()),
            Lay(kHeader, Chunk(0x2002, 1, 1, 1, 0, 0, 0, -1, 0.f, 9.f, 3, "ab", 14, blob),
                Chunk(0x2002, 2, 1, 1, 0, 5, 1, -1, 0.f, 9.f, 0, 14, blob)));
}

TEST_F(StoredBlock, OfManyParametersLoadsInTimeLinearInThem) {
  // An older block gives no orders; each parameter's search for the largest took minutes here.
  constexpr int kParameters = 100'000;
  const Bytes blob = Chunk(0x2010, 34, 1.5f);
  Bytes bytes = Chunk(0x2001, 32, 1, 1, 0);
  for (int pid = 0; pid < kParameters; ++pid) {
    // Here pid % 3 is the animatable field, so each multiple of three is left out of the
    // sub-anims.
    const Bytes node = Chunk(0x2002, pid, 0, pid % 3, 0, -1, 0.f, 9.f, 0, 14, blob);
    bytes.insert(bytes.end(), node.begin(), node.end());
  }
  const Ref<ParameterBlock> loaded = new ParameterBlock;
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(Restore(*loaded, bytes), IOResult::Ok);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  // The ids from 0 to 99,999 contain 33,334 multiples of three, which leaves 66,666.
  ASSERT_EQ(loaded->NumSubs(), kParameters - kParameters / 3 - 1);
  // The animatable ones, in the order in which they were stored.
  for (const int i : {0, 1, 2, loaded->NumSubs() - 1}) {
    // Two of every three ids count, so positions 0, 1 and 2 belong to ids 1, 2 and 4, and the last
    // one, 66,665, to id 99,998.
    EXPECT_EQ(loaded->AnimNumToParamNum(i), i + i / 2 + 1);
  }
}

TEST_F(StoredBlock, OfManyStaticParametersJoinsAndLeavesTheSharersInTimeLinearInThem) {
  // Each sharer was sought among all the others as it joined and as it left.
  constexpr int kParameters = 100'000;
  const Bytes bytes = WithFloats(Chunk(0x2001, 34, 1, 1, 0, 0x7e57, 1), kParameters, 1);
  const auto started = std::chrono::steady_clock::now();
  {
    const Ref<ParameterBlock> loaded = new ParameterBlock;
    ASSERT_EQ(Restore(*loaded, bytes), IOResult::Ok);
    // The class id in the header belongs to this owner, which lets the other block below share the
    // value.
    const Ref<Owner> owner = new Owner(loaded.get());
    constexpr ParameterDesc kRows[] = {FloatRow(kParameters - 1, "Last", {})};
    const Ref<Owner> other = Own(kRows);
    other->Block().SetStatic(kParameters - 1, 0, true);
    EXPECT_EQ(other->Block().GetFloat(kParameters - 1), 1.5f);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

TEST_F(StoredBlock, ThatIsWrongIsRefusedAndChangesNothing) {
  // The leading fields of a valid parameter, up to its limits. The cases that use it go wrong only
  // in the name or the blob.
  const Bytes start = Lay(1, 0, 1, 0, 0, 0, -1, 0.f, 1.f);
  const std::pair<const char*, Bytes> cases[] = {
      {"short header", Chunk(0x2001, 34, 1, 1, 1)},
      {"negative id", Bare(-1, 0, -1)},
      {"unknown type", Bare(1, 9, -1)},
      {"limit", Bare(1, 0, -1, NAN)},
      {"absurd slot", Bare(1, 0, 1 << 30)},
      {"shared slot", Lay(Bare(1, 0, 0), Bare(2, 0, 0))},
      {"gradient by reference", Bare(1, 6, 0)},
      {"group without a slot", Bare(1, 7, -1)},
      {"long name", Chunk(0x2002, start, 100, "a", 0)},
      {"long blob", Chunk(0x2002, start, 0, -1)},
      {"value", Chunk(0x2002, start, 0, 14, Chunk(0x2010, 34, NAN))},
  };
  constexpr ParameterDesc kRows[] = {FloatRow(9, "Kept", {}, 3)};
  const Ref<Owner> owner = Own(kRows);
  const Bytes before = Stored(owner->Block());
  for (const auto& [what, bytes] : cases) {
    // A valid header and a valid parameter come first, so the error appears when part of the block
    // has already been read, and that part must not show afterwards.
    EXPECT_EQ(Restore(owner->Block(), Lay(kHeader, Bare(5, 0, -1), bytes)), IOResult::Error)
        << what;
    EXPECT_EQ(Stored(owner->Block()), before) << what;
  }
}

TEST_F(StoredBlock, KeepsSubPidsAndReferenceIndicesThroughFilesAndClones) {
  static constexpr ParameterDesc kLeaf[] = {FloatRow(5, "Leaf", {0, 99})};
  static constexpr ParameterDesc kMiddle[] = {BlockRow(2, "Twig", kLeaf, 1), kLeaf[0]};
  // The same leaf id occurs at three depths, which gives the outer block four sub-pids for it. The
  // parameter created below makes a fifth.
  constexpr ParameterDesc kRows[] = {BlockRow(9, "A", kMiddle, 1), kLeaf[0],
                                     BlockRow(1, "B", kLeaf, 1), FloatRow(3, "Other", {})};
  const Ref<Owner> owner = Own(kRows);
  ParameterBlock& block = owner->Block();
  block.GetParameterBlock(2)->CreateParameter(kLeaf[0]);
  Key(block, 3, 100, 1.f);
  block.RemoveController(3);  // B now has a lower reference index than A.
  // A different value in each leaf reveals a copy that numbers its sub-pids in another order.
  for (int sub = 0; sub < 5; ++sub) block.SetValue(5, sub, 0, 10.f + sub);
  Key(block, 3, 100, 1.f);

  const test::TempDir dir;
  ASSERT_EQ(IObjSave().Save(&block, dir / "file"), IOResult::Ok);
  for (const Ref<ParameterBlock> copy :
       {CloneAlone(block), dynamic_cast<ParameterBlock*>(IObjLoad().Load(dir / "file"))}) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(Stored(*copy), Stored(block));
    for (int sub = 0; sub < 5; ++sub) EXPECT_EQ(copy->GetFloat(5, sub, 0), 10 + sub);
    for (int i = 0; i < block.NumSubs(); ++i) {
      EXPECT_EQ(copy->SubAnimName(i), block.SubAnimName(i));
      // The copy must own its sub-anims and not point at those of the source.
      EXPECT_NE(copy->SubAnim(i), block.SubAnim(i));
    }
    // The key of 1 at time 100 leaves 0.5 halfway, so the controller came across and not only a
    // value.
    EXPECT_EQ(copy->GetFloat(3, 50), 0.5f);
  }
}

class Conversion : public LibraryTest {
 protected:
  static constexpr int kCurrent = 3;

  // Whether the owner's block was replaced.
  static bool Convert(Owner& owner, std::span<const ParamBlockVersion> versions,
                      ParameterDescs rows) {
    // Values set in Animate mode become keys. With it on, a conversion that sets values carelessly
    // would show up as extra controllers.
    const AnimateMode animating(true);
    // Holding the old block keeps its address from being reused, so comparing the pointers remains
    // meaningful.
    const Ref<ReferenceTarget> old = owner.GetReference(0);
    AppLoad load({});
    ParameterBlockPLCB(versions, 0, rows, kCurrent, &owner, 0).proc(load);
    EXPECT_EQ(load.IsObsolete(), owner.GetReference(0) != old.get());
    return load.IsObsolete();
  }

  static IParamBlock* HostBlock(float size, int version) {
    const ParamBlockDescID layout[] = {
        {ParamType::Float, true}, {ParamType::Int, true}, {ParamType::Color, true}};
    IParamBlock* block = host::CreateParameterBlock(layout, version);
    block->SetValue(0, 0, size);
    block->SetValue(2, 0, Color{1, 0, 0.5f});
    // Only the count is keyed. The mode lasts to the end of the function and must not begin before
    // the other two values are set.
    const AnimateMode animating(true);
    block->SetValue(1, 100, 4);
    return block;
  }
};

TEST_F(Conversion, TakesTheListedVersionsTableOrElseKeepsTheIds) {
  constexpr ParameterDesc kRows[] = {FloatRow(0, "A", {}, -1), FloatRow(10, "B", {}, -1),
                                     IntRow(1, "Count", {0, 9}), ColorRow(2, "Tint")};
  constexpr PIDPair kPairs[] = {{0, 10}, {1, 1}};
  const PIDConvert moved(kPairs), nothing(PIDTable{});
  // The host block of version 2 has a table of its own here. Version 1 is not listed, so that
  // block keeps its ids.
  const ParamBlockVersion versions[] = {{&nothing, 0}, {&moved, 2}};

  const Ref<Owner> listed = new Owner(HostBlock(7, 2)), older = new Owner(HostBlock(7, 1));
  ASSERT_TRUE(Convert(*listed, versions, kRows));
  ASSERT_TRUE(Convert(*older, versions, kRows));
  const auto values = [](ParameterBlock& block) {
    return std::tuple(block.GetFloat(0), block.GetFloat(10), block.GetInt(1, 50),
                      block.GetColor(2).b, block.NumRefs(), block.GetVersion());
  };
  // The table moves id 0 to 10 and does not mention the colour, so A and the colour stay at their
  // defaults. The single reference is the count's controller, which gives 2 halfway to its key of
  // 4.
  EXPECT_EQ(values(listed->Block()), std::tuple(-1.f, 7.f, 2, 0.f, 1, kCurrent));
  EXPECT_EQ(values(older->Block()), std::tuple(7.f, -1.f, 2, 0.5f, 1, kCurrent));
  // The block already has the current version, so nothing is left to convert.
  EXPECT_FALSE(Convert(*older, versions, kRows));
  EXPECT_FALSE(Convert(*Ref(new Owner), versions, kRows));
}

TEST_F(Conversion, TurnsATreeIntoNestedBlocksAndAddsTheGroupsThatAreMissing) {
  auto* tree = new ParamBlock;
  tree->version = 2;
  for (const auto& [kind, size] : {std::pair{6, 1.f}, {7, 2.f}, {6, 3.f}}) {
    auto* child = new ParamBlock;
    child->kind = kind;
    child->AddHostBlock(HostBlock(size, 1), std::vector<ParamBlock::ParamLabel>(3));
    tree->AddChild(child, "Star " + std::to_string(static_cast<int>(size)));
  }
  static constexpr ParameterDesc kStar[] = {FloatRow(30, "Size", {})};
  constexpr ParameterDesc kRows[] = {BlockRow(60, "First", kStar, 1)};
  // The kind of a child selects its group: kind 6 becomes group 60. The sub-tables run parallel to
  // this list and map the ids inside each group.
  static constexpr PIDPair kGroups[] = {{6, 60}}, kStarIds[] = {{0, 30}};
  constexpr PIDTable kSubTables[] = {kStarIds};
  const PIDConvert convert(kGroups, kSubTables, kRows);
  EXPECT_EQ(convert.GetNewPID(6, 0), 30);
  // Kind 7 is in no table, so its child has no place in the new block.
  EXPECT_EQ(convert.GetNewPID(7, 0), -1);

  const Ref<Owner> owner = new Owner(tree);
  std::vector<int> announced;
  owner->react = [&](RefMessage message, PartID part) {
    if (message != kRefBlockConverted) return;
    announced.push_back(reinterpret_cast<ParameterBlock*>(part)->GetPid());
    // Writes a value of its own into each block as it is announced. The stored sizes 1 and 3 have
    // to win over it.
    reinterpret_cast<ParameterBlock*>(part)->SetValue(30, 0, 99.f);
  };
  ASSERT_TRUE(Convert(*owner, {{{&convert, 2}}}, kRows));
  EXPECT_EQ(announced, (std::vector{0, 60}));
  // The rows ask for one group, but two children have kind 6. A second group is made for the other
  // child and takes its name.
  EXPECT_EQ(owner->Block().NumOwnParameterBlocks(), 2);
  EXPECT_EQ(owner->Block().GetParameterName(60, 1), "Star 3");
  EXPECT_EQ(owner->Block().GetFloat(30, 0, 0), 1);
  EXPECT_EQ(owner->Block().GetFloat(30, 1, 0), 3);
}

TEST_F(Conversion, MakesFlatGradientsOfColoursAndOpacities) {
  static constexpr ParameterDesc kOld[] = {ColorRow(1, "", {1, 0, 0}), FloatRow(2, "", {}, 0.25f),
                                           IntRow(3, "", {0, 255}, 51), GradientRow(4, ""),
                                           FloatRow(5, "", {0, 9})};
  constexpr ParameterDesc kOldRoot[] = {BlockRow(8, "One", kOld, 1), BlockRow(8, "Two", kOld, 1)};
  static constexpr ParameterDesc kNew[] = {GradientRow(1, ""), GradientRow(2, ""),
                                           GradientRow(3, ""), GradientRow(4, ""), kOld[4]};
  constexpr ParameterDesc kNewRoot[] = {BlockRow(8, "One", kNew, 1)};
  const Ref<Owner> owner = Own(kOldRoot, 1);
  // Only the second group gets this alpha, and the new rows have no second group. Finding 0.75
  // there later shows that the group was added with its own gradient.
  owner->Block().GetAColorGradient(4, 1)->SetAlpha(0.5f, 0.75f);
  // A gradient cannot follow a keyed colour, so the result has to be the red of time 0 and not the
  // white of the key.
  Key(owner->Block(), 1, 100, kWhite);
  Key(owner->Block(), 5, 100, 8.f);
  const PIDConvert convert{ParameterDescs(kNewRoot)};
  ASSERT_TRUE(Convert(*owner, {{{&convert, 1}}}, kNewRoot));

  ParameterBlock& block = owner->Block();
  // A flat gradient consists of two keys with the same colour, one for each end.
  EXPECT_EQ(block.GetAColorGradient(1)->GetColorList().keys.size(), 2u);
  EXPECT_EQ(block.GetAColorGradient(1)->GetColor(1.f), (Color{1, 0, 0}));
  EXPECT_EQ(block.GetAColorGradient(2)->GetAlpha(1.f), 0.25f);
  // An integer opacity is taken relative to its upper limit: 51 / 255 = 0.2.
  EXPECT_FLOAT_EQ(block.GetAColorGradient(3)->GetAlpha(0.f), 0.2f);
  EXPECT_EQ(block.GetAColorGradient(4, 1)->GetAlpha(0.f), 0.75f);
  // A parameter that keeps its type keeps its controller as well, and that gives half of 8 at time
  // 50.
  EXPECT_EQ(block.GetFloat(5, 50), 4);
}

TEST_F(Conversion, OfABlockOfManyParametersTakesTimeLinearInThem) {
  // Each parameter was found by its rank among all of them, which took minutes here.
  constexpr int kParameters = 50'000;
  const Bytes bytes = WithFloats(Chunk(0x2001, 34, 0, 0, 1, 0x7e57, 1), kParameters, 0);
  const Ref<ParameterBlock> stored = new ParameterBlock;
  ASSERT_EQ(Restore(*stored, bytes), IOResult::Ok);
  const Ref<Owner> owner = new Owner(stored.get());
  // The rows name only the first and the last id, so a search by position would have to cross the
  // whole block for the second.
  constexpr ParameterDesc kRows[] = {FloatRow(0, "First", {}),
                                     FloatRow(kParameters - 1, "Last", {})};
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(Convert(*owner, {}, kRows));
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  EXPECT_EQ(owner->Block().GetFloat(0), 1.5f);
  EXPECT_EQ(owner->Block().GetFloat(kParameters - 1), 1.5f);
}

}  // namespace
}  // namespace norvik
