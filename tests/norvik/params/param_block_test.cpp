/*
 * Checks a container that holds named child blocks and one host parameter block among them, with a
 * label and a dimension for each host parameter. An independent byte builder describes the stored
 * form, and a tree built through the interface must save to exactly those bytes. Loading is then
 * tried with each of the three chunk forms, with patched fields and with damaged data, where a
 * refused load has to leave the block as it was. The other tests cover the value ranges of the
 * dimensions, dimension queries sent by dependents' messages, cloning and child edits.
 */
#include "norvik/params/param_block.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "tests/support/container_bytes.h"
#include "tests/support/damage.h"

namespace norvik {
namespace {

// Describes the same tree that BuildStored makes. The host block occupies a child slot of its own,
// here index 1 with the name "Parameter", and `dims` runs parallel to `params`.
const test::ContainerBytes kStored{.kind = 7,
                                   .hostIndex = 1,
                                   .children = {"Inner", "Parameter"},
                                   .params = {"Size", "On"},
                                   .dims = {11, 10}};

// Every parameter is an animatable float.
IParamBlock* NewHostBlock(int count) {
  return CreateParameterBlock(std::vector<ParamBlockDescID>(count, {ParamType::Float, true}), 3);
}

Ref<ParamBlock> BuildStored() {
  Ref<ParamBlock> block = new ParamBlock;
  block->kind = 7;
  block->AddChild(new ParamBlock, "Inner");
  block->AddHostBlock(NewHostBlock(2), {{"Size", Dim::Unit}, {"On", Dim::Bool}});
  return block;
}

Bytes Saved(ParamBlock& block) {
  AppSave save;
  block.Save(save);
  return save.Data();
}

IOResult Load(ParamBlock& block, const Bytes& bytes) {
  AppLoad load(bytes);
  return block.Load(load);
}

// The query travels as the message's part and the answer comes back in its `dim` field. That field
// starts as null, so a null result means that no dependent answered.
ParamDimension* AskDimension(ReferenceTarget& sender, int param) {
  GetParamDim query{nullptr, param};
  sender.NotifyDependents(kForever, reinterpret_cast<PartID>(&query), kRefGetParamDim);
  return query.dim;
}

// Convert and UnConvert both clamp. The dimension that starts at 1, for example, turns 0.5 into 1
// on the way back as well.
TEST(FixedRangeDimension, HoldsValuesToItsRange) {
  const struct {
    Dim dim;
    const char* name;
    float ofMinus200, ofHalf, of200;
  } cases[] = {{Dim{9}, "nvkDefaultDim", 0, 0.5, 200},   {Dim{10}, "nvkBoolDim", -1, 1, 1},
               {Dim{11}, "nvkDefaultDim1", 0, 0.5, 1},   {Dim{12}, "nvkDefaultDim2", -200, 0.5, 1},
               {Dim{13}, "nvkDefaultDim3", 0, 0.5, 100}, {Dim{14}, "nvkDefaultDim4", -1, 0.5, 1},
               {Dim{15}, "nvkDefaultDim5", 1, 1, 200}};
  for (const auto& c : cases) {
    const ParamDimension& dim = *ParamBlockDimensionTable(c.dim);
    EXPECT_EQ(dim.DimensionName(), c.name);
    EXPECT_EQ(dim.Convert(-200), c.ofMinus200) << c.name;
    EXPECT_EQ(dim.UnConvert(0.5), c.ofHalf) << c.name;
    EXPECT_EQ(dim.Convert(200), c.of200) << c.name;
  }
  // The boolean dimension maps to -1 or 1 in one direction but to 0 or 1 in the other, so zero has
  // a different result in each.
  EXPECT_EQ(nvkBoolDim->Convert(0), -1);
  EXPECT_EQ(nvkBoolDim->UnConvert(0), 0);
}

// Clamping by comparison gives no fixed answer for NaN, since every ordered comparison with it is
// false. The table therefore pins the result for each dimension.
TEST(FixedRangeDimension, SendsANumberThatIsNoneToTheLowerEndUnlessItLetsItThrough) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    ParamDimension* dim;
    float ofNan;
  } cases[] = {{nvkDefaultDim, 0},  {nvkDefaultDim3, 0},   {nvkDefaultDim4, -1},
               {nvkDefaultDim5, 1}, {nvkDefaultDim1, nan}, {nvkDefaultDim2, nan},
               {nvkBoolDim, -1}};
  for (const auto& c : cases) {
    const std::string name = c.dim->DimensionName();
    if (std::isnan(c.ofNan)) {
      EXPECT_TRUE(std::isnan(c.dim->Convert(nan))) << name;
    } else {
      EXPECT_EQ(c.dim->Convert(nan), c.ofNan) << name;
    }
  }
  EXPECT_EQ(nvkDefaultDim3->UnConvert(nan), 0);
  EXPECT_EQ(nvkBoolDim->UnConvert(nan), 0);
}

TEST(ParamBlock, SavesItsNamesAndCountsInOneChunk) {
  EXPECT_EQ(Saved(*BuildStored()), kStored.Chunk());
}

TEST(ParamBlock, ReadsAllThreeFormsAndConvertsOnlyOtherVersionsOfTheLaterTwo) {
  // Static storage lets the callback below count without capturing anything.
  static int conversions;
  const struct {
    int chunk, version;
    int keptVersion, kind, conversions;
  } cases[] = {{1002, 3, 3, 7, 0},
               {1002, 1, 3, 7, 1},
               {1001, 3, 3, 0, 0},
               {1001, 16, 3, 0, 1},
               {1000, 1, 1, 0, 0}};
  // The two earlier forms come back with kind 0. Version 3 is current for the later two forms,
  // while a 1000 chunk keeps its own version and never reaches the callback.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chunk << " version " << c.version);
    test::ContainerBytes stored = kStored;
    stored.chunk = c.chunk;
    stored.version = c.version;
    Bytes bytes = stored.Chunk();
    // Two bytes of id, four bytes of length and one byte of data. The length of 7 includes the six
    // header bytes, and the loader has to step over all of it.
    bytes.insert(bytes.begin(), {0x99, 0, 7, 0, 0, 0, 0xFF});  // A foreign chunk.

    conversions = 0;
    const Ref<ParamBlock> block = new ParamBlock([](ParamBlock& converted, ILoad&) {
      ++conversions;
      // The labels must already be loaded when the callback runs, because a conversion works on
      // them.
      EXPECT_EQ(converted.ParamLabels().back().dim, Dim::Bool);
    });
    ASSERT_EQ(Load(*block, bytes), IOResult::Ok);
    EXPECT_EQ(conversions, c.conversions);
    EXPECT_EQ(block->fresh, c.conversions > 0);

    // Whatever form was read, the block is saved in the 1002 form.
    stored.chunk = 1002;
    stored.version = c.keptVersion;
    stored.kind = c.kind;
    EXPECT_EQ(Saved(*block), stored.Chunk());
  }
}

TEST(ParamBlock, RefusesAnInconsistentChunkAndStaysAsItWas) {
  // Byte offsets into the chunk. The length follows the two-byte id, and the three counts and
  // indices lie at fixed places before the names.
  constexpr int kLength = 2, kChildren = 14, kParams = 18, kHostIndex = 22;
  const int size = static_cast<int>(kStored.Chunk().size());
  const std::pair<int, std::int32_t> patches[] = {
      {kLength, size - 1}, {kLength, 10},    {kChildren, -1}, {kChildren, 0x7FFFFFFF},
      {kChildren, 3},      {kParams, -1},    {kParams, 3},    {kParams, 0x7FFFFFFF},
      {kHostIndex, 2},     {kHostIndex, -1}, {kHostIndex, -2}};
  // Two children and two parameters are stored, so a count of 3 runs past the data and a host
  // index of 2 is one past the last child. The largest counts must be refused as well, without
  // being taken at their word.
  for (const auto& [offset, value] : patches) {
    Bytes bytes = kStored.Chunk();
    // The offsets are not multiples of four, so the value is copied bytewise instead of written
    // through an int pointer.
    std::memcpy(&bytes[offset], &value, sizeof value);
    const Ref<ParamBlock> block = BuildStored();
    EXPECT_EQ(Load(*block, bytes), IOResult::Error) << offset << " = " << value;
    EXPECT_EQ(Saved(*block), kStored.Chunk());
    EXPECT_TRUE(block->IsIntact());
  }
}

TEST(ParamBlock, SurvivesDamageToEachOfItsForms) {
  for (const int chunk : {1000, 1001, 1002}) {
    test::ContainerBytes stored = kStored;
    stored.chunk = chunk;
    test::ExpectSurvivesDamage(stored.Chunk(), [](const Bytes& bytes) {
      const Ref<ParamBlock> block = new ParamBlock;
      if (Load(*block, bytes) != IOResult::Ok) return false;
      // Whatever was accepted must also survive cloning, saving and loading again, so a damaged
      // chunk cannot leave a block that its own loader refuses.
      EXPECT_EQ(Load(*block, Saved(*Ref(CloneAlone(*block)))), IOResult::Ok);
      return true;
    });
  }
}

TEST(ParamBlock, AnswersOnlyItsHostBlockAndMakesSenseOfAnyStoredLabel) {
  // The first name is one character longer than the 63 that are kept, and the last two dimension
  // numbers match no known dimension.
  const test::ContainerBytes stored{.hostIndex = 1,
                                    .children = {"Inner", "Parameter"},
                                    .params = {std::string(64, 'x'), "High", "Negative"},
                                    .dims = {2, 16, -1}};
  const Ref<ParamBlock> block = new ParamBlock;
  ASSERT_EQ(Load(*block, stored.Chunk()), IOResult::Ok);
  EXPECT_FALSE(block->IsIntact()) << "the host block is still a placeholder";
  // The new host block has four parameters but only three labels exist, so the query for index 3
  // below finds no answer.
  block->ReplaceReference(1, NewHostBlock(4));
  EXPECT_TRUE(block->IsIntact());

  IParamBlock& host = *block->GetHostBlock();
  EXPECT_EQ(host.GetParameterName(0), std::string(63, 'x'));
  EXPECT_EQ(AskDimension(host, 0), stdAngleDim);
  EXPECT_EQ(AskDimension(host, 1), defaultDim);
  EXPECT_EQ(AskDimension(host, 2), defaultDim);
  EXPECT_EQ(AskDimension(host, 3), nullptr);
  EXPECT_EQ(AskDimension(*block->GetChild(0), 0), nullptr);
}

TEST(ParamBlock, ClonesItsWholeTree) {
  const Ref<ParamBlock> block = BuildStored();
  block->GetHostBlock()->SetValue(0, 0, 2.f);
  block->fresh = true;
  const Ref<ParamBlock> clone = CloneAlone(*block);
  // Changing the original after cloning shows that the two host blocks are separate.
  block->GetHostBlock()->SetValue(0, 0, 5.f);

  EXPECT_EQ(Saved(*clone), kStored.Chunk());
  EXPECT_EQ(clone->GetHostBlock()->GetFloat(0), 2);
  EXPECT_NE(clone->GetChild(0), block->GetChild(0));
  EXPECT_FALSE(clone->fresh);
}

TEST(ParamBlock, EditsItsChildrenWithinRangeAndFreesARemovedOne) {
  const Ref<ParamBlock> block = BuildStored();
  for (const int outside : {-1, 2}) {
    EXPECT_FALSE(block->RenameChild(outside, "x"));
    EXPECT_FALSE(block->RemoveChild(outside));
  }
  // The block already holds this child, so adding it there would close a cycle of references.
  EXPECT_FALSE(block->GetChild(0)->AddChild(block.get(), "Loop"));
  EXPECT_EQ(block->GetChild(0)->NumChildren(), 0);

  const Weak<ParamBlock> inner = block->GetChild(0);
  EXPECT_TRUE(block->RemoveChild(0));
  EXPECT_FALSE(inner);
  // The host block moves down to index 0. The block can only stay intact if its host index
  // follows.
  EXPECT_EQ(block->GetChildName(0), "Parameter");
  EXPECT_TRUE(block->IsIntact());
}

}  // namespace
}  // namespace norvik
