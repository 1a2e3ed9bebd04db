/*
 * Feeds a reader one damaged copy of a good file after another and counts the refusals. The first
 * failure ends the walk over the offsets, so one fault does not bury the log, and the traces name
 * the damage behind it.
 */
#include "tests/support/damage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace test {
namespace {

constexpr std::uint8_t kFlips[] = {0x01, 0xFF};
// As counts: none, -1 and three that are far too large. As floats: zero, two NaNs, infinity, 1e30.
constexpr std::uint32_t kAbsurdWords[] = {0, 0xFFFFFFFF, 0x7FFFFFFF, 0x7F800000, 0x7149F2CA};

}  // namespace

void ExpectSurvivesDamage(const host::Bytes& good, const DamageReader& read,
                          DamageOptions options) {
  ASSERT_TRUE(read(good)) << "the undamaged file is refused";
  int refused = 0;
  for (std::size_t at = 0; at < good.size() && !testing::Test::HasFailure(); at += options.stride) {
    const auto accepts = [&](const host::Bytes& bytes, const char* damage, std::uint32_t value) {
      SCOPED_TRACE(testing::Message() << damage << value << " at offset " << at);
      const bool accepted = read(bytes);
      refused += !accepted;
      return accepted;
    };

    // At offset 0 this is an empty file.
    const bool cutAccepted = accepts({good.begin(), good.begin() + at}, "cut, leaving ", at);
    EXPECT_FALSE(cutAccepted && options.refusesEveryCut) << "accepted when cut to " << at;
    for (const std::uint8_t bits : kFlips) {
      host::Bytes bytes = good;
      bytes[at] ^= bits;
      accepts(bytes, "flipped the bits ", bits);
    }
    for (const std::uint32_t word : kAbsurdWords) {
      // A word must fit whole, so the last three offsets get only cuts and flips.
      if (at + sizeof word > good.size()) break;
      host::Bytes bytes = good;
      std::memcpy(&bytes[at], &word, sizeof word);
      // Where the file already holds this word, nothing would be damaged.
      if (bytes != good) accepts(bytes, "wrote ", word);
    }
  }
  EXPECT_GT(refused, 0) << "no damage is noticed";
}

}  // namespace test
