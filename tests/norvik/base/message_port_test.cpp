/*
 * Checks the message port: a queue that is read from the old end, can be found by name and takes
 * messages from several threads.
 */
#include "norvik/base/message_port.h"

#include <gtest/gtest.h>

#include <thread>

namespace norvik {
namespace {

TEST(MessagePort, ShowsTheNewestMessageAndGivesTheOldest) {
  const OwnedPort port(CreateMsgPort());
  EXPECT_EQ(GetMsg(*port), nullptr);
  PutMsg(*port, AllocMsg(1, -5));
  PutMsg(*port, AllocMsg(2, 0, std::vector<std::byte>(9)));
  // Waiting returns the newest message and leaves it queued, so the oldest is still there to get.
  EXPECT_EQ(WaitPort(*port).code, 2u);
  EXPECT_EQ(GetMsg(*port)->value, -5);
  EXPECT_EQ(WaitPort(*port).data.size(), 9u);
}

TEST(MessagePort, IsFoundByItsExactNameWhileItExists) {
  OwnedPort first(CreateMsgPort("Send"));
  const OwnedPort second(CreateMsgPort());
  EXPECT_EQ(PortId(*second), PortId(*first) + 1);
  EXPECT_EQ(FindPort("Send"), first.get());
  // A port made without a name is found under this one.
  EXPECT_EQ(FindPort("MsgPort"), second.get());
  EXPECT_EQ(FindPort("send"), nullptr);
  first.reset();
  EXPECT_EQ(FindPort("Send"), nullptr);
}

TEST(MessagePortThreads, DeliverEveryMessageInEachSendersOrderHoweverManyAreQueued) {
  constexpr int kEach = 35000;
  const OwnedPort port(CreateMsgPort());
  const auto send = [&](std::uint32_t sender) {
    for (int i = 0; i < kEach; ++i) PutMsg(*port, AllocMsg(sender, i));
  };
  // One full load is queued before anything is read. The other two senders then run against the
  // reader, and their threads join before the port goes.
  send(0);
  const std::jthread one(send, 1), two(send, 2);

  int next[3] = {};
  for (int i = 0; i < 3 * kEach; ++i) {
    WaitPort(*port);
    MessagePtr message = GetMsg(*port);
    // Senders may interleave, but each one's values must count up without a gap.
    ASSERT_EQ(message->value, next[message->code]++);
    ReplyMsg(std::move(message));
  }
  EXPECT_EQ(GetMsg(*port), nullptr);
}

}  // namespace
}  // namespace norvik
