/*
 * Covers the links between reference makers and their targets, and the chunk format used for
 * saving. A maker takes a target with MakeRefByID, which fills a slot through SetReference, and
 * the target later reaches its makers through NotifyRefChanged. The tests read Link's slots and
 * heard messages to see who holds what and who was told. Weak pointers show whether a target has
 * been destroyed without keeping it alive.
 */
#include "host/sdk/reference.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>

namespace host {
namespace {

struct Link : ReferenceTarget {
  std::array<Link*, 2> slots{};
  std::vector<RefMessage> heard;
  std::function<RefResult()> answer = [] { return RefResult::Succeed; };

  Class_ID ClassID() const override { return {}; }
  int NumRefs() const override { return 2; }
  ReferenceTarget* GetReference(int i) const override { return slots[i]; }
  // StoreIfA leaves the slot as it was when the target isn't a Link, which the test with a
  // Stranger relies on.
  void SetReference(int i, ReferenceTarget* target) override { StoreIfA(slots[i], target); }
  RefResult NotifyRefChanged(Interval, ReferenceTarget*, PartID&, RefMessage message) override {
    heard.push_back(message);
    return answer();
  }
};

struct Stranger : ReferenceTarget {
  Class_ID ClassID() const override { return {}; }
};

TEST(References, ATargetLivesUntilItsLastHolderLetsGo) {
  Link owner;
  const Weak<Link> shared = new Link;
  owner.MakeRefByID(0, shared.get());
  owner.MakeRefByID(1, shared.get());
  // The same owner holds the target through two slots, and each counts on its own, so emptying one
  // must not destroy it.
  owner.DeleteReference(0);
  ASSERT_TRUE(shared);
  {
    const Ref<Link> pinned = shared.get();
    owner.DeleteReference(1);
    EXPECT_TRUE(shared);
  }
  EXPECT_FALSE(shared);
}

TEST(References, DeletingATargetTellsItsMakersAndEmptiesTheirSlots) {
  Link owner;
  const Ref<Link> target = new Link;
  owner.MakeRefByID(1, target.get());
  target->DeleteThis();
  EXPECT_FALSE(target);
  EXPECT_EQ(owner.slots[1], nullptr);
  EXPECT_EQ(owner.heard, std::vector{kRefTargetDeleted});
}

TEST(References, ALoopOrAWrongClassIsRefusedAndTheOldTargetStays) {
  const Ref<Link> top = new Link;
  top->MakeRefByID(0, new Link);
  Link* middle = top->slots[0];
  middle->MakeRefByID(0, new Link);
  EXPECT_EQ(middle->slots[0]->MakeRefByID(0, top.get()), RefResult::Fail);

  const Ref<Stranger> stranger = new Stranger;
  EXPECT_EQ(top->ReplaceReference(0, stranger.get()), RefResult::Fail);
  EXPECT_EQ(top->slots[0], middle);
  // A refused target must not be left believing that somebody holds it.
  EXPECT_FALSE(stranger->HasDependents());
}

TEST(References, AChangeTravelsUpUntilSomebodyStopsIt) {
  Link top;
  top.MakeRefByID(0, new Link);
  Link& middle = *top.slots[0];
  middle.MakeRefByID(0, new Link);
  // The bottom link now sits in both slots of middle, yet middle hears a change once, not once per
  // slot.
  middle.MakeRefByID(1, middle.slots[0]);

  middle.slots[0]->NotifyChanged();
  middle.slots[0]->NotifyDependents(kForever, 0, kRefNodeNameChange);
  middle.answer = [] { return RefResult::Stop; };
  middle.slots[0]->NotifyChanged();
  EXPECT_EQ(middle.heard, (std::vector{kRefChange, kRefNodeNameChange, kRefChange}));
  // Top hears the first change alone: the name change goes no further than middle, and the last
  // change is stopped there.
  EXPECT_EQ(top.heard, std::vector{kRefChange});
}

TEST(References, AMakerMayDestroyTheSenderWhileItIsBeingTold) {
  Link owner;
  const Weak<Link> sender = new Link;
  owner.MakeRefByID(0, sender.get());
  // Letting go of the last reference destroys the sender inside its own NotifyChanged, which must
  // not touch itself afterwards.
  owner.answer = [&] { return owner.DeleteReference(0); };
  sender->NotifyChanged();
  EXPECT_FALSE(sender);

  // One that lets go before its turn is not told.
  const Ref<Link> target = new Link;
  Link first, second;
  first.MakeRefByID(0, target.get());
  second.MakeRefByID(0, target.get());
  first.answer = [&] { return second.DeleteReference(0); };
  target->NotifyChanged();
  EXPECT_EQ(first.heard, std::vector{kRefChange});
  EXPECT_TRUE(second.heard.empty());
}

TEST(References, ATargetTellsAndLetsGoOfManyMakersInTimeLinearInTheirNumber) {
  struct Listener : ReferenceMaker {
    ReferenceTarget* slot = nullptr;
    int told = 0;
    Class_ID ClassID() const override { return {}; }
    SClass_ID SuperClassID() const override { return kRefTargetSuperClass; }
    int NumRefs() const override { return 1; }
    ReferenceTarget* GetReference(int) const override { return slot; }
    void SetReference(int, ReferenceTarget* target) override { slot = target; }
    RefResult NotifyRefChanged(Interval, ReferenceTarget*, PartID&, RefMessage) override {
      ++told;
      // Stop ends the climb above this listener but not the round among its siblings: each still
      // hears the change and then the deletion, hence the count of 2.
      return RefResult::Stop;
    }
  };
  // Searching the list of makers for each one took minutes here.
  constexpr int kMakers = 300'000;
  const auto started = std::chrono::steady_clock::now();
  std::vector<Listener> listeners(kMakers);
  const Weak<Link> target = new Link;
  for (Listener& listener : listeners) listener.MakeRefByID(0, target.get());
  target->NotifyChanged();
  target->DeleteThis();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  EXPECT_FALSE(target);
  for (const Listener& listener : listeners) {
    ASSERT_EQ(listener.told, 2);
    ASSERT_EQ(listener.slot, nullptr);
  }
}

TEST(Chunks, AreStoredWithTheirHeaderCountedAndReadWithinTheirBounds) {
  AppSave save;
  save.BeginChunk(0x0102);
  save.WriteChunk(7, std::int16_t{-2});
  save.EndChunk();
  // A chunk is a two-byte id and a four-byte length, low byte first, then the contents. The length
  // includes the six bytes of header: 6 + 2 = 8 inside, 6 + 8 = 14 outside.
  const Bytes expected = {2, 1, 14, 0, 0, 0, 7, 0, 8, 0, 0, 0, 0xFE, 0xFF};
  ASSERT_EQ(save.Data(), expected);

  AppLoad load(expected);
  ASSERT_EQ(load.OpenChunk(), IOResult::Ok);
  ASSERT_EQ(load.OpenChunk(), IOResult::Ok);
  std::int32_t tooWide = 0;
  // A read that doesn't fit consumes nothing, so the two bytes are still there.
  EXPECT_EQ(load.Read(&tooWide, sizeof tooWide), IOResult::End);
  EXPECT_EQ(load.CurChunkRemaining(), 2u);

  // The inner length must lie between its own header and the room in the outer chunk: 5 is less
  // than the header's 6, and 9 is more than the 8 bytes available.
  for (const std::uint8_t badLength : {5, 9}) {
    Bytes damaged = expected;
    damaged[8] = badLength;
    AppLoad bad(damaged);
    bad.OpenChunk();
    EXPECT_EQ(bad.OpenChunk(), IOResult::Error);
  }
}

}  // namespace
}  // namespace host
