// Damages a good file in every small way, to show that its reader answers each with an error or a
// usable object. Under the sanitizers that also rules out a crash, a leak and a huge allocation.
//
//   test::ExpectSurvivesDamage(goodBytes, [](const host::Bytes& bytes) {
//     Thing thing;
//     if (!thing.Load(bytes)) return false;  // Check here that it is as it was.
//     Use(thing);
//     return true;
//   });
#pragma once

#include <cstddef>
#include <functional>

#include "host/sdk/chunks.h"

namespace test {

// Answers whether it accepted the bytes. A failed expectation in it names the damage.
using DamageReader = std::function<bool(const host::Bytes&)>;

struct DamageOptions {
  // Only every n-th offset is damaged; for files of more than a few kilobytes. Choose an odd one.
  std::size_t stride = 1;
  // For a form in which no shorter file is a whole one.
  bool refusesEveryCut = false;
};

// At each offset: cuts the file short, flips the byte's bits, and writes absurd counts and floats.
// The good file must be accepted, and some of the damage refused.
void ExpectSurvivesDamage(const host::Bytes& good, const DamageReader& read,
                          DamageOptions options = {});

}  // namespace test
