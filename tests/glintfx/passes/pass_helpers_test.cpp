// The helpers of the distance blur, the glow edges and the motion blur, in files and clones.
#include <gtest/gtest.h>

#include <functional>

#include "glintfx/passes/blur/blur_object.h"
#include "glintfx/passes/edges/edges_object.h"
#include "glintfx/passes/glow/glow_object.h"
#include "glintfx/passes/motion/motion_object.h"
#include "host/core/scene_file.h"
#include "tests/glintfx/passes/pass_picture.h"

namespace glintfx {
namespace {

// One kind of helper for the round trip test. `change` has to store values that differ from a new
// helper's, or `check` would pass on a helper that lost them. `check` runs on the loaded helper
// and again on its clone, so it may only read.
struct Case {
  const char* name;
  std::function<Helper*()> make;
  std::function<void(Helper&)> change;
  std::function<void(Helper&)> check;
};

// The static casts in a row hold because its `make` creates the very class that its `change` and
// `check` cast to. Keep the three in step.
const Case kCases[] = {
    {"distance blur", [] { return new DistBlurObject; },
     [](Helper& helper) {
       helper.selectable = 0;
       // A new distance blur has 1 here, so 3.5 can only come from what was stored. It is exact as
       // a float, which lets the check compare with EXPECT_EQ.
       static_cast<DistBlurObject&>(helper).Block()->SetValue(Index(BlurParam::Blur), 0, 3.5f);
     },
     [](Helper& helper) {
       EXPECT_EQ(helper.selectable, 0);
       EXPECT_EQ(static_cast<DistBlurObject&>(helper).Block()->GetFloat(Index(BlurParam::Blur)),
                 3.5f);
     }},
    {"glow edges", [] { return new EdgesGlowObject; },
     [](Helper& helper) {
       auto& edges = static_cast<EdgesGlowObject&>(helper);
       // The two switches differ and so do the two numbers, so a pair that came back swapped would
       // not compare equal.
       edges.channels = {.useObject = 0, .useMaterial = 1, .object = 7, .material = 9};
       edges.GlobalsBlock()->SetValue(Index(EdgesParam::OutSize), 0, 0.7f);
       // The edges keep two parameter blocks. A value in each shows that both come back, and each
       // in its own place.
       edges.FractalBlock()->SetValue(3, 0, 5.f);
     },
     [](Helper& helper) {
       auto& edges = static_cast<EdgesGlowObject&>(helper);
       EXPECT_EQ(edges.channels, (Channels{0, 1, 7, 9}));
       EXPECT_EQ(edges.GlobalsBlock()->GetFloat(Index(EdgesParam::OutSize)), 0.7f);
       EXPECT_EQ(edges.FractalBlock()->GetFloat(3), 5);
     }},
    {"motion blur", [] { return new MotionBlurObject; },
     [](Helper& helper) {
       auto& motion = static_cast<MotionBlurObject&>(helper);
       // The channel is a field of the helper and not part of its block, so it is set through the
       // helper's own parameter interface, which returns whether it serves the id.
       EXPECT_TRUE(motion.SetValue(kMotionObjectChannelId, 0, 12));
       motion.Params()->SetValue(Index(MotionParam::BlurFactor), 0, 4.f);
     },
     [](Helper& helper) {
       auto& motion = static_cast<MotionBlurObject&>(helper);
       int channel = 0;
       Interval valid;
       EXPECT_TRUE(motion.GetValue(kMotionObjectChannelId, 0, channel, valid));
       EXPECT_EQ(channel, 12);
       EXPECT_EQ(motion.Params()->GetFloat(Index(MotionParam::BlurFactor)), 4);
     }},
};

TEST(PassHelpers, KeepWhatTheyHoldWhenSavedLoadedAndCloned) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    test::PassScene scene;
    Helper* helper = c.make();
    scene.core.AddNode(helper, "Helper");
    c.change(*helper);
    // Read before the load, after which the test no longer touches `helper` but finds the object
    // again by the name of its node.
    const Class_ID id = helper->ClassID();
    LoadScene(scene.core, SaveScene(scene.core));
    auto& loaded = dynamic_cast<Helper&>(*scene.core.GetINodeByName("Helper")->GetObjectRef());
    EXPECT_EQ(loaded.ClassID(), id);
    c.check(loaded);

    Helper* clone = CloneAlone(loaded);
    ASSERT_NE(clone, nullptr);
    // The clone needs parameters of its own. With a shared block, an edit of one helper would
    // change the other.
    EXPECT_NE(clone->GetReference(0), loaded.GetReference(0));
    c.check(*clone);
    // Neither a node nor a Ref holds the clone here, so the test deletes it by hand after the last
    // check.
    clone->DeleteThis();
  }
}

// A chunk of little-endian int32 values, laid out by hand.
Bytes IntChunk(ChunkID id, std::initializer_list<std::int32_t> values) {
  // The length counts the header as well as the values, so {7, 9} gives the header's size plus 8.
  const auto length = static_cast<std::uint32_t>(kChunkHeaderSize + 4 * values.size());
  // The id takes two bytes, the low one first: 1011 is 0x3F3 and becomes F3 03. The length follows
  // in four bytes, in the same order.
  Bytes bytes{static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8)};
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(length >> shift));
  for (const std::int32_t value : values) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(value >> shift));
  }
  return bytes;
}

// The chunks follow each other with nothing between or around them. Their order counts, since the
// result is compared byte by byte.
Bytes Joined(std::initializer_list<Bytes> chunks) {
  Bytes joined;
  for (const Bytes& chunk : chunks) joined.insert(joined.end(), chunk.begin(), chunk.end());
  return joined;
}

// Files of other programs hold these bytes: the channels' numbers, object first, then their
// switches; the distance blur only whether it can be picked; the motion blur only its object.
TEST(PassHelpers, StoreTheirOwnSettingsInChunksOfFixedLayout) {
  constexpr Channels kChannels{.useObject = 0, .useMaterial = 1, .object = 7, .material = 9};
  // `stored` serves twice, as the bytes that saving must give and as the input for loading. A
  // mistake made alike in Save and Load therefore still shows.
  const struct {
    const char* name;
    std::function<Helper*()> make;
    Bytes stored;
    std::function<void(const Helper&)> check;
  } cases[] = {
      {"distance blur", [] { return new DistBlurObject; }, IntChunk(1016, {0}),
       [](const Helper& helper) { EXPECT_EQ(helper.selectable, 0); }},
      {"glow", [] { return new Glow; }, Joined({IntChunk(1011, {7, 9}), IntChunk(1012, {0, 1})}),
       [&](const Helper& helper) { EXPECT_EQ(helper.channels, kChannels); }},
      {"glow edges", [] { return new EdgesGlowObject; },
       Joined({IntChunk(1011, {7, 9}), IntChunk(1012, {0, 1})}),
       [&](const Helper& helper) { EXPECT_EQ(helper.channels, kChannels); }},
      {"motion blur", [] { return new MotionBlurObject; }, IntChunk(1011, {7}),
       [](const Helper& helper) { EXPECT_EQ(helper.channels.object, 7); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Ref<Helper> saved = c.make();
    // Each helper gets all the settings, even those that its class does not store, so the
    // comparison of bytes also shows that it leaves those out.
    saved->channels = kChannels;
    saved->selectable = 0;
    AppSave save;
    ASSERT_EQ(saved->Save(save), IOResult::Ok);
    EXPECT_EQ(save.Data(), c.stored);

    const Ref<Helper> loaded = c.make();
    AppLoad load(c.stored);
    ASSERT_EQ(loaded->Load(load), IOResult::Ok);
    c.check(*loaded);
  }
}

// A file whose distance blur refers to something else for its parameters gets the defaults.
TEST(PassHelpers, TheDistanceBlurTakesTheDefaultsForParametersOfAnotherKind) {
  const Ref<DistBlurObject> blur = new DistBlurObject;
  IParamBlock* block = blur->Block();
  block->SetValue(Index(BlurParam::Blur), 0, 3.5f);
  const Ref<Glow> other = new Glow;
  // A block of the wrong kind is not taken over: the blur keeps the block it has, and the 3.5 in
  // it goes back to 1.
  blur->SetReference(0, other->Params());
  EXPECT_EQ(blur->Block(), block);
  EXPECT_EQ(block->GetFloat(Index(BlurParam::Blur)), 1);

  // Null is accepted and leaves the blur without a block. The foreign block that comes next must
  // then make it create one, again with the defaults.
  blur->SetReference(0, nullptr);
  EXPECT_EQ(blur->GetReference(0), nullptr);
  blur->SetReference(0, other->Params());
  ASSERT_NE(blur->Block(), nullptr);
  EXPECT_EQ(blur->Block()->GetFloat(Index(BlurParam::BackgroundBlur)), 0.5f);
}

TEST(PassHelpers, TheMotionBlurServesOnlyItsObjectChannel) {
  MotionBlurObject motion;
  int value = 0;
  Interval valid;
  for (const int id : {0, 2, 102}) {
    EXPECT_FALSE(motion.SetValue(id, 0, 5)) << id;
    EXPECT_FALSE(motion.GetValue(id, 0, value, valid)) << id;
  }
  // The refused writes of 5 have not reached the channel, which still has its first value.
  EXPECT_EQ(motion.channels.object, 1);
}

}  // namespace
}  // namespace glintfx
