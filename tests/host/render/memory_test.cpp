/*
 * Checks the memory guard's limits and messages, the figure for available memory under a process
 * limit, and the bytes a bitmap needs for each pixel.
 */
#include "host/render/memory.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "host/sdk/bitmap.h"

namespace host {
namespace {

using testing::ThrowsMessage;

// Both shifts are done in int, where 1 << 30 still fits but a shift by 31 would not.
constexpr std::uint64_t kMB = 1 << 20, kGB = 1 << 30;

TEST(Memory, RefusesWhatPassesWhatIsAvailableAndNamesTheFigures) {
  // Needing exactly what is available is allowed.
  EXPECT_NO_THROW(RequireMemory("a picture", 2 * kGB, 2 * kGB));
  EXPECT_THAT([] { RequireMemory("a picture of 16384 x 16384", 12 * kGB, 2 * kGB + 700 * kMB); },
              ThrowsMessage<MemoryShortage>(
                  "a picture of 16384 x 16384 would take 12.0 GB of memory, more than the 2.7 GB "
                  "available"));
  // An amount that is still growing is left out of the message, and below one GB the figure is
  // given in MB.
  EXPECT_THAT([] { RequireMemory("the meshes of the scene", kGB, 340 * kMB, Needed::SoFar); },
              ThrowsMessage<MemoryShortage>(
                  "the meshes of the scene would take more than the 340 MB of memory available"));
}

TEST(Memory, IsHeldToTheProcesssLimitOnItsAddressSpace) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers need all of the address space";
#endif
  const std::uint64_t unlimited = AvailableMemory();
  ASSERT_GT(unlimited, 0u);
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
  const rlimit before = limit;
  // Only the soft limit is lowered, since a process may raise that again up to its hard limit.
  limit.rlim_cur = 0;
  ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
  const std::uint64_t limited = AvailableMemory();
  // The limit is put back before the result is checked, because a failing check would need memory
  // for its message.
  ASSERT_EQ(setrlimit(RLIMIT_AS, &before), 0);
  EXPECT_EQ(limited, 0u);
}

TEST(Bitmap, CountsThePictureAndItsChannelsInBytesAPixel) {
  EXPECT_EQ(Bitmap::BytesPerPixel(0), 8u);
  EXPECT_EQ(Bitmap::BytesPerPixel(kChannelZ | kChannelRealPixel), 8u + 4 + 12);
  // z, effects id, object id, normal, colour, coverage, colour behind and render id.
  EXPECT_EQ(Bitmap::BytesPerPixel(~0u), 8u + 4 + 1 + 2 + 12 + 12 + 1 + 3 + 2);
}

}  // namespace
}  // namespace host
